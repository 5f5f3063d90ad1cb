#pragma once

#include <QObject>

class CommandHost;
struct EditActions;

// Edit > Undo and Redo: their captions name the step they take back or make again ("Undo Delete 3
// contacts"), they are enabled only when there is one, and the status bar tells what was done.
// The open document keeps the history and shows the folder and contacts each step changed.
class UndoCommands : public QObject {
    Q_OBJECT
public:
    UndoCommands(CommandHost& host, const EditActions& actions);

    void undo();
    void redo();

private:
    void showHistory();
    void travel(bool back);

    CommandHost& m_host;
    const EditActions& m_actions;
};
