/*
 * Shows the start-up picture before the event loop runs and keeps it up for its minimum time.
 * showNow() starts the clock and begins watching the application's events; finish() waits for the
 * rest of the time. Either finish() or an opening dialog ends in stepAside(), and the invalidated
 * clock tells a waiting finish() to stop.
 */
#include "ui/shell/SplashForm.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QThread>

SplashForm::SplashForm(const QString& pictureFile)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("SplashForm"));
    setAttribute(Qt::WA_OpaquePaintEvent); // paints every pixel itself: no flicker
    m_picture.load(pictureFile);
    // A failed load leaves the picture null and gives the fallback size. Otherwise the size allows
    // for the pixel ratio: 756 x 732 pixels at ratio 2 give 378 x 366.
    setFixedSize(m_picture.isNull() ? QSize(378, 366) : m_picture.deviceIndependentSize().toSize());
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void SplashForm::showNow() {
    show();
    raise();
    // Paints at once, since no event loop is running yet to deliver an ordinary update.
    repaint();
    QCoreApplication::processEvents();
    m_shown.start();
    QCoreApplication::instance()->installEventFilter(this);
}

void SplashForm::finish() {
    // The clock is tested on each round because a dialog shown from within processEvents() may
    // invalidate it.
    while (m_shown.isValid() && m_shown.elapsed() < kMinimumMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    stepAside();
}

// The dialog is told to show before it reaches the screen: the splash is gone by then.
bool SplashForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched != this) {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->isWindow() && (qobject_cast<const QDialog*>(widget) || widget->isModal()))
            stepAside();
    }
    return QWidget::eventFilter(watched, event);
}

// May run twice, first for a dialog and then from finish(); removing an absent filter and closing
// a closed window do nothing.
void SplashForm::stepAside() {
    QCoreApplication::instance()->removeEventFilter(this);
    m_shown.invalidate();
    close();
}

void SplashForm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (!m_picture.isNull())
        p.drawPixmap(0, 0, m_picture);
}
