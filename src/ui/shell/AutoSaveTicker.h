#pragma once

#include "core/storage/AutoSaveClock.h"

#include <QObject>
#include <QTimer>

#include <functional>

class CommandHost;

// The timed auto-save on a one-second timer that runs once the window is first shown: the
// count-down in the message panel during the last minute, then the Save command. Nothing happens
// while any modal question or dialog is open, so a save never starts inside one. With
// "SaveFileOnMinimize" the window going down to the taskbar or the tray saves as well, under the
// same rules.
class AutoSaveTicker : public QObject {
    Q_OBJECT
public:
    using Save = std::function<bool()>;

    AutoSaveTicker(CommandHost& host, Save save, QObject* parent = nullptr);

    // Tests drive the count-down with their own clock; the last-save time becomes its now.
    void setClock(AutoSaveClock::Clock clock);
    // The last-save time becomes now.
    void restart() { m_clock.restart(); }
    // While a write runs the ticks wait.
    void setSaving(bool on) { m_saving = on; }
    bool isSaving() const { return m_saving; }
    QTimer* timer() { return &m_timer; }

public slots:
    void tick();
    // A save due at once: a named, modified file, no question open, no write running.
    void saveNow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void run(bool enabled, int minutes);

    CommandHost& m_host;
    Save m_save;
    AutoSaveClock m_clock;
    QTimer m_timer;
    bool m_saving = false;
};
