#pragma once

#include <QTimer>

// Stops a running timer while a command shows a dialog and starts it again afterwards, however the
// command ends. A timer that was not running stays stopped.
class TimerPause {
public:
    explicit TimerPause(QTimer* timer) : m_timer(timer), m_wasActive(timer->isActive()) { m_timer->stop(); }
    ~TimerPause() {
        if (m_wasActive)
            m_timer->start();
    }
    TimerPause(const TimerPause&) = delete;
    TimerPause& operator=(const TimerPause&) = delete;

private:
    QTimer* m_timer;
    bool m_wasActive;
};
