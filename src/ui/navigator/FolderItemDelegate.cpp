#include "ui/navigator/FolderItemDelegate.h"

#include "ui/navigator/FolderTreeModel.h"
#include "ui/resources/Icons.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>

const QColor FolderItemDelegate::kCountColour(0, 0, 128);
const QColor FolderItemDelegate::kDropFolderColour(0, 128, 0);
const QColor FolderItemDelegate::kInactiveSelectionFill(179, 175, 199);
const QColor FolderItemDelegate::kInactiveSelectionFrame(156, 151, 183);

namespace {

constexpr int kIconSize = 16;
constexpr int kGap = 4;

} // namespace

bool FolderItemDelegate::isFocusedWithKeyboard(const QStyleOptionViewItem& option, const QModelIndex& index) {
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    return view && view->hasFocus() && view->currentIndex() == index;
}

QColor FolderItemDelegate::captionColour(const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (isFocusedWithKeyboard(option, index))
        return option.palette.color(QPalette::Active, QPalette::HighlightedText);
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    const bool focused = view && view->currentIndex() == index;
    if (!focused && index.data(FolderTreeModel::IsLastDropRole).toBool())
        return kDropFolderColour;
    const QVariant own = index.data(Qt::ForegroundRole);
    return own.isValid() ? own.value<QColor>() : option.palette.color(QPalette::Text);
}

QColor FolderItemDelegate::countColour(const QStyleOptionViewItem& option, const QModelIndex& index) {
    return isFocusedWithKeyboard(option, index) ? option.palette.color(QPalette::Active, QPalette::HighlightedText)
                                                : kCountColour;
}

QString FolderItemDelegate::countText(const QModelIndex& index) {
    return index.data(FolderTreeModel::CountTextRole).toString();
}

void FolderItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    painter->save();
    const bool selected = opt.state & QStyle::State_Selected;
    const auto* view = qobject_cast<const QAbstractItemView*>(opt.widget);
    const bool viewHasFocus = view && view->hasFocus();
    if (selected && !viewHasFocus) {
        painter->setPen(kInactiveSelectionFrame);
        painter->setBrush(kInactiveSelectionFill);
        painter->drawRect(opt.rect.adjusted(0, 0, -1, -1));
    } else if (selected) {
        painter->fillRect(opt.rect, opt.palette.brush(QPalette::Active, QPalette::Highlight));
    }
    int x = opt.rect.left() + 2;
    const int iconTop = opt.rect.top() + (opt.rect.height() - kIconSize) / 2;
    const QIcon folderIcon = Icons::folder(index.data(FolderTreeModel::IconIndexRole).toInt());
    folderIcon.paint(painter, QRect(x, iconTop, kIconSize, kIconSize));
    x += kIconSize + kGap;
    const int flag = index.data(FolderTreeModel::FlagPictureRole).toInt();
    if (flag >= 0) {
        Icons::flag(flag).paint(painter, QRect(x, iconTop, kIconSize, kIconSize));
        x += kIconSize + kGap;
    }
    const QString caption = index.data(Qt::DisplayRole).toString();
    const QFontMetrics metrics(opt.font);
    painter->setFont(opt.font);
    QRect textRect(x, opt.rect.top(), opt.rect.right() - x, opt.rect.height());
    painter->setPen(captionColour(opt, index));
    painter->drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, caption);
    const QString count = countText(index);
    if (!count.isEmpty()) {
        textRect.setLeft(x + metrics.horizontalAdvance(caption) + kGap);
        painter->setPen(countColour(opt, index));
        painter->drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, count);
    }
    painter->restore();
}

QSize FolderItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QFontMetrics metrics(option.font);
    int width = 2 + kIconSize + kGap + metrics.horizontalAdvance(index.data(Qt::DisplayRole).toString());
    if (index.data(FolderTreeModel::FlagPictureRole).toInt() >= 0)
        width += kIconSize + kGap;
    const QString count = countText(index);
    if (!count.isEmpty())
        width += kGap + metrics.horizontalAdvance(count);
    return {width + 4, qMax(kIconSize + 4, metrics.height() + 4)};
}
