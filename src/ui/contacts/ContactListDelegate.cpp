#include "ui/contacts/ContactListDelegate.h"

#include "core/contacts/ContactListColumns.h"

#include <QPainter>

void ContactListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem cell(option);
    cell.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, cell, index);

    painter->save();
    const QRect r = option.rect;
    const bool framed = (option.state & QStyle::State_Selected) && !(option.state & QStyle::State_Active);
    painter->setPen(framed ? inactiveSelectionFrame() : option.palette.color(QPalette::Midlight));
    painter->drawLine(r.topRight(), r.bottomRight());
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    if (framed) // the row's top edge, so every selected row has its own frame
        painter->drawLine(r.topLeft(), r.topRight());
    painter->restore();
}

void ContactListDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.column() == ContactListColumns::kNum) {
        option->text = ContactListColumns::positionText(index.row());
        option->features |= QStyleOptionViewItem::HasDisplay;
    }
}

QSize ContactListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    return {QStyledItemDelegate::sizeHint(option, index).width(), ContactListColumns::kRowHeight};
}
