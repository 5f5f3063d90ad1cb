#include "ui/editor/notes/ColourSwatch.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>

ColourSwatch::ColourSwatch(const QColor& colour, QWidget* parent) : QToolButton(parent), m_colour(colour) {
    setAutoRaise(true);
    setFixedSize(22, 20);
    if (!colour.isValid())
        setText(QStringLiteral("X"));
}

void ColourSwatch::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton && rect().contains(event->position().toPoint())) {
        event->accept();
        emit highlightRequested();
        return;
    }
    QToolButton::mouseReleaseEvent(event);
}

void ColourSwatch::contextMenuEvent(QContextMenuEvent* event) {
    // The mouse's right button acts on release (above); only the keyboard's menu key acts here.
    event->accept();
    if (event->reason() == QContextMenuEvent::Keyboard)
        emit highlightRequested();
}

void ColourSwatch::paintEvent(QPaintEvent* event) {
    if (!m_colour.isValid()) {
        QToolButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    const QRect box = rect().adjusted(4, 3, -4, -3);
    painter.setPen(palette().color(QPalette::Dark));
    painter.setBrush(m_colour);
    painter.drawRect(box.adjusted(0, 0, -1, -1));
}
