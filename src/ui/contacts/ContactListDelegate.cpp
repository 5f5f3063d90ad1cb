/*
 * Draws a cell in layers: the standard item without its focus state, then the filter marks over
 * the text, then the grid lines. initStyleOption() serves both the standard painting and the
 * marks, so both work with the same text. The marks come from the model through kFilterMarksRole.
 */
#include "ui/contacts/ContactListDelegate.h"

#include "core/contacts/ContactListColumns.h"

#include "ui/contacts/ContactListModel.h"

#include <QApplication>
#include <QPainter>

void ContactListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem cell(option);
    cell.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, cell, index);

    paintFilterMarks(painter, option, index);
    painter->save();
    const QRect r = option.rect;
    const bool framed = (option.state & QStyle::State_Selected) && !(option.state & QStyle::State_Active);
    painter->setPen(framed ? inactiveSelectionFrame() : option.palette.color(QPalette::Midlight));
    // Only the right and bottom edges, as the neighbouring cells draw the other two.
    painter->drawLine(r.topRight(), r.bottomRight());
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    if (framed) // the row's top edge, so every selected row has its own frame
        painter->drawLine(r.topLeft(), r.topRight());
    painter->restore();
}

void ContactListDelegate::paintFilterMarks(QPainter* painter, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
    const QList<int> marks = index.data(ContactListModel::kFilterMarksRole).value<QList<int>>();
    // A flat list of start and length pairs; fewer than two numbers make no pair.
    if (marks.size() < 2)
        return;
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget);
    // The margin the style itself leaves beside the text; without it the marks would stand off the
    // letters.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    text.adjust(margin, 0, -margin, 0);
    const QFontMetrics metrics(cell.font);
    const int height = std::min(text.height(), metrics.height());
    painter->save();
    painter->setClipRect(text);
    painter->setPen(Qt::NoPen);
    painter->setBrush(filterMark());
    for (qsizetype i = 0; i + 1 < marks.size(); i += 2) {
        // Measured in the cell's font: in "Anna Berg" the pair 5, 4 starts after the width of
        // "Anna " and is as wide as "Berg".
        const int left = text.left() + metrics.horizontalAdvance(cell.text.left(marks[i]));
        const int width = metrics.horizontalAdvance(cell.text.mid(marks[i], marks[i + 1]));
        painter->drawRoundedRect(QRect(left, text.center().y() - height / 2, width, height), 2, 2);
    }
    painter->restore();
}

void ContactListDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.column() == ContactListColumns::kNum) {
        option->text = ContactListColumns::positionText(index.row());
        // The base class sets this flag only for cells with display data; without it the style
        // would draw no number.
        option->features |= QStyleOptionViewItem::HasDisplay;
    }
}

QSize ContactListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    return {QStyledItemDelegate::sizeHint(option, index).width(), ContactListColumns::kRowHeight};
}
