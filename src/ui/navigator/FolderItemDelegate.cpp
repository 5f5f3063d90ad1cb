/*
 * Draws navigator rows from the model's roles: background, drop mark, folder icon, optional flag,
 * caption and count, from left to right. The colour functions work out the background that paint()
 * has laid down and choose text colours to suit it. fitTexts() decides what is shortened, both for
 * painting and for the tooltip. paint(), helpEvent() and sizeHint() each add up the same offsets,
 * so a change to the row's layout has to be made in all three.
 */
#include "ui/navigator/FolderItemDelegate.h"

#include "core/model/FolderRecord.h"
#include "core/navigator/FolderMoves.h"
#include "core/util/ReadableColour.h"
#include "ui/common/StoredLengthValidator.h"
#include "ui/navigator/FolderTreeModel.h"
#include "ui/resources/Icons.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPainter>
#include <QToolTip>

const QColor FolderItemDelegate::kCountColour(0, 0, 128);

QWidget* FolderItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // Editors that are not line edits are left as the base class made them. The validator is a
    // child of the line edit and is deleted with it.
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setValidator(new StoredLengthValidator(FolderRecord::kNameCapacity, line));
    return editor;
}
const QColor FolderItemDelegate::kDropFolderColour(0, 128, 0);
const QColor FolderItemDelegate::kInactiveSelectionFill(179, 175, 199);
const QColor FolderItemDelegate::kInactiveSelectionFrame(156, 151, 183);
const QColor FolderItemDelegate::kDropTargetFill(0, 170, 85);
const QColor FolderItemDelegate::kDropTargetFrame(0, 91, 46);

namespace {

constexpr int kIconSize = 16;
constexpr int kGap = 4;

} // namespace

// The row must be current as well as selected, in a view that has the focus. Only then do the
// texts take the highlighted text colour.
bool FolderItemDelegate::isFocusedWithKeyboard(const QStyleOptionViewItem& option, const QModelIndex& index) {
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    return view && view->hasFocus() && view->currentIndex() == index && (option.state & QStyle::State_Selected);
}

QColor FolderItemDelegate::rowBackground(const QStyleOptionViewItem& option, const QModelIndex& index) {
    // The drop fill is tested first because paint() draws it over the selection.
    if (index.data(FolderTreeModel::DropMarkRole).toInt() == static_cast<int>(FolderMoves::DropPlace::On))
        return kDropTargetFill;
    if (!(option.state & QStyle::State_Selected))
        return option.palette.color(QPalette::Active, QPalette::Base);
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    return view && view->hasFocus() ? option.palette.color(QPalette::Active, QPalette::Highlight)
                                    : kInactiveSelectionFill;
}

// The order of the tests is the rule. A red folder that last received contacts shows its caption
// in green, and in red again once it is the current row of a view without the focus. With the
// focus and selected, it takes the highlighted text colour unadjusted.
QColor FolderItemDelegate::captionColour(const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (isFocusedWithKeyboard(option, index))
        return option.palette.color(QPalette::Active, QPalette::HighlightedText);
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    const bool focused = view && view->currentIndex() == index;
    QColor wanted = option.palette.color(QPalette::Text);
    if (!focused && index.data(FolderTreeModel::IsLastDropRole).toBool())
        wanted = kDropFolderColour;
    else if (const QVariant own = index.data(Qt::ForegroundRole); own.isValid())
        wanted = own.value<QColor>();
    // The wanted colour is adjusted to the background the row really has, so the result can differ
    // from the constant or the folder's own colour.
    return ReadableColour::on(rowBackground(option, index), wanted);
}

QColor FolderItemDelegate::countColour(const QStyleOptionViewItem& option, const QModelIndex& index) {
    return isFocusedWithKeyboard(option, index) ? option.palette.color(QPalette::Active, QPalette::HighlightedText)
                                                : ReadableColour::on(rowBackground(option, index), kCountColour);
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
    // A one-pixel outline reaches one pixel past the rectangle given to drawRect(), so the
    // rectangle is made smaller to keep the frame inside the row.
    if (selected && !viewHasFocus) {
        painter->setPen(kInactiveSelectionFrame);
        painter->setBrush(kInactiveSelectionFill);
        painter->drawRect(opt.rect.adjusted(0, 0, -1, -1));
    } else if (selected) {
        painter->fillRect(opt.rect, opt.palette.brush(QPalette::Active, QPalette::Highlight));
    }
    // Drawn after the selection so that the mark covers it, and before the icons and texts so that
    // they stay visible.
    paintDropMark(painter, opt.rect, index.data(FolderTreeModel::DropMarkRole).toInt());
    // In a row starting at 0 the folder icon stands at 2 and the next item at 2 + 16 + 4 = 22.
    // That is the flag if there is one, which moves the caption to 42.
    int x = opt.rect.left() + 2;
    const int iconTop = opt.rect.top() + (opt.rect.height() - kIconSize) / 2;
    const QIcon folderIcon = Icons::folder(index.data(FolderTreeModel::IconIndexRole).toInt());
    folderIcon.paint(painter, QRect(x, iconTop, kIconSize, kIconSize));
    x += kIconSize + kGap;
    const int flag = index.data(FolderTreeModel::FlagPictureRole).toInt();
    // A negative number means that the folder has no flag, and no room is kept for one.
    if (flag >= 0) {
        Icons::flag(flag).paint(painter, QRect(x, iconTop, kIconSize, kIconSize));
        x += kIconSize + kGap;
    }
    const QFontMetrics metrics(opt.font);
    painter->setFont(opt.font);
    const ShownTexts shown = fitTexts(metrics, index, opt.rect.right() - x);
    QRect textRect(x, opt.rect.top(), opt.rect.right() - x, opt.rect.height());
    painter->setPen(captionColour(opt, index));
    painter->drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, shown.caption);
    if (!shown.count.isEmpty()) {
        // The count follows the caption as shown, not the full one, so it sits directly after the
        // "…" of a shortened caption.
        textRect.setLeft(x + metrics.horizontalAdvance(shown.caption) + kGap);
        painter->setPen(countColour(opt, index));
        painter->drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, shown.count);
    }
    painter->restore();
}

// A negative place means no mark. On fills and frames the whole row; Above draws a line along the
// top edge, and the remaining case one along the bottom.
void FolderItemDelegate::paintDropMark(QPainter* painter, const QRect& rect, int place) {
    if (place < 0)
        return;
    if (place == static_cast<int>(FolderMoves::DropPlace::On)) {
        painter->setPen(kDropTargetFrame);
        painter->setBrush(kDropTargetFill);
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
        return;
    }
    // The line is two pixels high, so it starts one above the bottom: in a row from 20 to 39 it
    // covers 38 and 39.
    const int y = place == static_cast<int>(FolderMoves::DropPlace::Above) ? rect.top() : rect.bottom() - 1;
    painter->fillRect(QRect(rect.left(), y, rect.width(), 2), kDropTargetFrame);
}

// The caption gives way before the count: "Nachbarn und Bek… (7)".
FolderItemDelegate::ShownTexts FolderItemDelegate::fitTexts(const QFontMetrics& metrics, const QModelIndex& index,
                                                            int width) {
    ShownTexts shown{index.data(Qt::DisplayRole).toString(), countText(index), false};
    // The gap is counted only when there is a count. With a caption of 90, a count of 20 and a
    // width of 100, 90 + 24 does not fit, so the caption is elided to 76.
    const int countWidth = shown.count.isEmpty() ? 0 : kGap + metrics.horizontalAdvance(shown.count);
    if (metrics.horizontalAdvance(shown.caption) + countWidth <= width)
        return shown;
    shown.cut = true;
    // The count keeps its place only while a wide letter and the "…" still fit beside it. In a
    // narrower row both are joined and elided as one text, and the empty count tells paint() to
    // draw nothing more.
    if (countWidth + metrics.horizontalAdvance(QStringLiteral("W…")) <= width) {
        shown.caption = metrics.elidedText(shown.caption, Qt::ElideRight, width - countWidth);
    } else {
        shown.caption = metrics.elidedText(shown.caption + QLatin1Char(' ') + shown.count, Qt::ElideRight, width);
        shown.count.clear();
    }
    return shown;
}

bool FolderItemDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QRect rect = view->visualRect(index);
    // This must give the same x at which paint() starts the caption; otherwise the tooltip would
    // appear for captions that fit, or be missing for ones that were cut.
    const int textLeft = rect.left() + 2 + kIconSize + kGap +
                         (index.data(FolderTreeModel::FlagPictureRole).toInt() >= 0 ? kIconSize + kGap : 0);
    const ShownTexts shown = fitTexts(QFontMetrics(option.font), index, rect.right() - textLeft);
    if (!shown.cut) {
        // Hides a tooltip that may still be showing for another row.
        QToolTip::hideText();
        return true;
    }
    const QString count = countText(index);
    // The text is read from the model again because the one in shown is already shortened. Passing
    // the row's rectangle makes the tooltip disappear when the mouse leaves the row.
    QToolTip::showText(
        event->globalPos(),
        index.data(Qt::DisplayRole).toString() + (count.isEmpty() ? QString() : QLatin1Char(' ') + count), view, rect);
    return true;
}

// A flagged row with a caption of 60 and a count of 20 needs 2 + 20 + 20 + 60 + 24 = 126, and gets
// 130. The spare 4 matter because paint() measures to right(), one less than the width: fitTexts()
// then has 130 - 1 - 42 = 87 for the 84 it needs.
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
