#pragma once

#include <QObject>

class SettingsStore;

// What the main window tells the parts attached to it about its own life.
class ShellEvents final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void settingsRead();                        // the store was read at start: parts take their values
    void settingsStoring(SettingsStore& store); // before the store is written: parts put in their values
    void settingsApplied();                     // the settings dialog stored new values
    void startedUp();                           // the start-up order is done
    void firstShown();                          // the window is on the screen for the first time
    void tipsRequested();
    void aboutRequested();
};
