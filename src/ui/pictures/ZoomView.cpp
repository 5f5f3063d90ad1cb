/*
 * Shows one image at the scale in m_scale, with the scroll bars as the only record of the scroll
 * position. A new picture, a new scale or a resize runs updateBars(), which fits the bar ranges to
 * the scaled size, and paintEvent() then reads the bar values to place the image. Mouse and wheel
 * input goes back into the bars or through setScale().
 */
#include "ui/pictures/ZoomView.h"

#include "core/pictures/ViewerZoom.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <cmath>

ZoomView::ZoomView(QWidget* parent) : QAbstractScrollArea(parent) {
    setObjectName(QStringLiteral("zoomView"));
    // A scroll area's view fills with the Base colour, white in most styles.
    viewport()->setAutoFillBackground(true);
    QPalette black = viewport()->palette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base})
        black.setColor(role, Qt::black);
    viewport()->setPalette(black);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    const QString thinBars =
        QStringLiteral("QScrollBar:vertical { width: 16px; } QScrollBar:horizontal { height: 16px; }");
    verticalScrollBar()->setStyleSheet(thinBars);
    horizontalScrollBar()->setStyleSheet(thinBars);
}

void ZoomView::setPicture(const QImage& picture) {
    m_picture = picture;
    updateBars();
    viewport()->update();
}

// Emits even when the scale is unchanged, so a listener that calls back in here has to end the
// loop itself.
void ZoomView::setScale(double scale) {
    m_scale = scale;
    updateBars();
    viewport()->update();
    emit scaleChanged(scale);
}

QSize ZoomView::scaledSize() const {
    return {static_cast<int>(std::lround(m_picture.width() * m_scale)),
            static_cast<int>(std::lround(m_picture.height() * m_scale))};
}

void ZoomView::updateBars() {
    // An empty QSize is -1 by -1; the max below turns that into a range of 0.
    const QSize content = m_picture.isNull() ? QSize() : scaledSize();
    const QSize room = viewport()->size();
    // Content 1000 wide in a view of 800 scrolls from 0 to 200.
    horizontalScrollBar()->setRange(0, std::max(0, content.width() - room.width()));
    verticalScrollBar()->setRange(0, std::max(0, content.height() - room.height()));
    horizontalScrollBar()->setPageStep(room.width());
    verticalScrollBar()->setPageStep(room.height());
}

void ZoomView::paintEvent(QPaintEvent*) {
    if (m_picture.isNull())
        return;
    QPainter painter(viewport());
    const QSize content = scaledSize();
    const QSize room = viewport()->size();
    // A picture smaller than the view stands in its middle.
    const int x =
        content.width() < room.width() ? (room.width() - content.width()) / 2 : -horizontalScrollBar()->value();
    const int y =
        content.height() < room.height() ? (room.height() - content.height()) / 2 : -verticalScrollBar()->value();
    // Only a shrunken picture is smoothed; an enlarged one keeps its hard pixel edges.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, m_scale < 1.0);
    // Translating before scaling keeps x and y in view pixels.
    painter.translate(x, y);
    painter.scale(m_scale, m_scale);
    painter.drawImage(0, 0, m_picture);
}

void ZoomView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateBars();
}

void ZoomView::mousePressEvent(QMouseEvent* event) {
    m_last = event->position().toPoint();
}

void ZoomView::mouseMoveEvent(QMouseEvent* event) {
    if (m_picture.isNull())
        return;
    const QPoint now = event->position().toPoint();
    if (event->buttons() & Qt::LeftButton) {
        // The picture follows the pointer: 10 pixels to the right takes the bar from 100 to 90.
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (now.x() - m_last.x()));
        verticalScrollBar()->setValue(verticalScrollBar()->value() - (now.y() - m_last.y()));
        viewport()->update();
    } else if (event->buttons() & Qt::RightButton) {
        if (const std::optional<double> next = ViewerZoom::dragged(m_scale, m_last.y(), now.y()))
            setScale(*next);
    }
    m_last = now;
}

void ZoomView::wheelEvent(QWheelEvent* event) {
    if (m_picture.isNull())
        return;
    // A wheel notch is 120 units, so 240 zooms in twice and -120 zooms out once.
    const int steps = event->angleDelta().y() / 120;
    double scale = m_scale;
    for (int i = 0; i < std::abs(steps); ++i)
        scale = steps > 0 ? ViewerZoom::zoomedIn(scale) : ViewerZoom::zoomedOut(scale);
    if (scale != m_scale)
        setScale(scale);
    event->accept();
}
