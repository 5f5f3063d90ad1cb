/*
 * Paints an image centred on black at its own size, scaled down in proportion when either side is
 * too large.
 */
#include "ui/editor/LogoView.h"

#include <QPainter>

LogoView::LogoView(QWidget* parent) : QWidget(parent) {}

void LogoView::setLogo(const QImage& logo) {
    m_logo = logo;
    update();
}

void LogoView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (m_logo.isNull())
        return;
    // A 400x100 logo in a 200x200 area becomes 200x50; a smaller one is not enlarged.
    QSize size = m_logo.size();
    if (size.width() > width() || size.height() > height())
        size.scale(this->size(), Qt::KeepAspectRatio);
    QRect target(QPoint(), size);
    target.moveCenter(rect().center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_logo);
}
