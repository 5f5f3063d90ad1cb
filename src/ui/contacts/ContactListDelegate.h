#pragma once

#include <QStyledItemDelegate>

// Paints the contact list's cells: 20-pixel rows, grid lines on both axes, no focus rectangle, and
// a frame around selected rows while the list does not have the keyboard focus.
class ContactListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static QColor inactiveSelection() { return {179, 175, 199}; }
    static QColor inactiveSelectionFrame() { return {156, 151, 183}; }

protected:
    // The "Num" column shows the row's position.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
