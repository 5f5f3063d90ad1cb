/*
 * Paints a strip row straight from the pixmap the model gives for DecorationRole, and asks for a
 * height that holds the same pixmap.
 */
#include "ui/pictures/ThumbnailStripDelegate.h"

#include <QPainter>
#include <QPixmap>

void ThumbnailStripDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    painter->fillRect(option.rect, option.palette.window());
    const QPixmap thumbnail = index.data(Qt::DecorationRole).value<QPixmap>();
    if (!thumbnail.isNull())
        painter->drawPixmap(option.rect.left() + (option.rect.width() - thumbnail.width()) / 2, option.rect.top() + 2,
                            thumbnail);
    if (option.state & QStyle::State_Selected) {
        painter->setPen(QPen(Qt::red, 2));
        // The 2 pixel pen straddles its line, so the inset of 1 keeps the frame inside the row.
        painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
    }
}

QSize ThumbnailStripDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QPixmap thumbnail = index.data(Qt::DecorationRole).value<QPixmap>();
    const int plain = QStyledItemDelegate::sizeHint(option, index).height();
    // The 5 leaves 2 pixels above and 3 below.
    return {option.rect.width(), std::max(plain, thumbnail.height() + 5)};
}
