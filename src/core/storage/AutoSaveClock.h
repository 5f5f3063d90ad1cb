#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

// The timed auto-save, asked on every tick of the main window's one-second timer. It counts whole
// seconds of a running-time clock from the last save; tests give it their own clock.
class AutoSaveClock {
public:
    using Clock = std::function<qint64()>; // whole seconds, never going back

    // What the main window holds when the timer ticks.
    struct Conditions {
        bool enabled = false;  // "EnableAutoSave"
        int minutes = 0;       // "AutoSaveMinutes"
        bool modified = false; // the file's modified flag
        bool saving = false;   // a write is running: wait for it
        QString fileName;      // the current file name
    };

    enum class Action { Nothing, ShowCountDown, Save };
    struct Step {
        Action action = Action::Nothing;
        int secondsLeft = 0;
        QString message; // for the status bar's message panel; empty with Nothing
    };

    static qint64 runningSeconds();
    explicit AutoSaveClock(Clock clock = runningSeconds);

    // The last-save time becomes now: when a write starts, when a file has been read and after an
    // auto-save has run.
    void restart() { lastSave_ = clock_(); }

    // Nothing unless auto-save is on, the file is modified and named, and no write runs. Within the
    // last 60 seconds the count-down; once the interval has passed, Save: the caller shows its
    // message, saves, calls restart() and shows savedText().
    Step tick(const Conditions& now) const;

    // The name of a file that was never saved, which is never saved automatically.
    static QString untitledFileName() { return QStringLiteral("untitled.qrv"); }
    static bool isUntitled(const QString& fileName);
    static QString countDownText(int secondsLeft);
    static QString savingText() { return QStringLiteral(" Autosaving..."); }
    static QString savedText() { return QStringLiteral(" Autosaved"); }

private:
    Clock clock_;
    qint64 lastSave_;
};
