/*
 * Watches a window's move events and corrects its place once they have stopped. Each move restarts
 * a single-shot timer; when that runs out, snapNow() asks for the rules afresh and moves the
 * window if they give another place.
 */
#include "ui/shell/WinMagnet.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

constexpr int kSettleMs = 150;

} // namespace

WinMagnet::WinMagnet(QWidget* window, RulesSource rules)
    : QObject(window), m_window(window), m_rules(std::move(rules)) {
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, &WinMagnet::snapNow);
    window->installEventFilter(this);
}

bool WinMagnet::windowSystemPlacesWindows() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool WinMagnet::eventFilter(QObject* watched, QEvent* event) {
    // Moves made by snapNow() itself are ignored through m_placing, or a correction could start
    // the timer again.
    if (watched == m_window && event->type() == QEvent::Move && !m_placing && m_window->isVisible())
        m_settle.start();
    return QObject::eventFilter(watched, event);
}

void WinMagnet::snapNow() {
    if (!windowSystemPlacesWindows() || !m_window->isVisible() || m_window->isMaximized() || m_window->isFullScreen())
        return;
    const QScreen* screen = m_window->screen();
    if (!screen)
        return;
    const QRect frame = m_window->frameGeometry();
    const QRect placed = WindowSnapping::place(frame, screen->availableGeometry(), m_rules());
    // Only the corner is compared, since the window is moved here and never resized.
    if (placed.topLeft() == frame.topLeft())
        return;
    m_placing = true;
    m_window->move(placed.topLeft());
    m_placing = false;
}
