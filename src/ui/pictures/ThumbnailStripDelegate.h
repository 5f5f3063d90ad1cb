#pragma once

#include <QStyledItemDelegate>

// A strip row: its thumbnail centred, 2 pixels below the top, on the window colour; the selected row
// framed in red.
class ThumbnailStripDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
