#pragma once

#include <QStyledItemDelegate>

// Paints the contact list's cells: 20-pixel rows, grid lines on both axes, no focus rectangle, and
// a frame around selected rows while the list does not have the keyboard focus, and the filter's
// words marked where they stand in a cell.
class ContactListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static QColor inactiveSelection() { return {179, 175, 199}; }
    static QColor inactiveSelectionFrame() { return {156, 151, 183}; }
    // See-through, so that the text under it, selected or not, stays readable.
    static QColor filterMark() { return {255, 196, 0, 110}; }

protected:
    void paintFilterMarks(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // The "Num" column shows the row's position.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
