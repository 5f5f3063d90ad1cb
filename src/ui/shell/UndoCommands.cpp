/*
 * Connects the Undo and Redo actions to the document's history. Both go through travel(), which
 * makes the step and reports the outcome. The actions' texts and enabled states follow separately,
 * through historyChanged and showHistory().
 */
#include "ui/shell/UndoCommands.h"

#include "core/document/ContactDocument.h"
#include "ui/common/CommandHost.h"
#include "ui/common/EditActions.h"
#include "ui/common/MessagePresenter.h"
#include "ui/common/WaitCursor.h"

#include <QAction>

UndoCommands::UndoCommands(CommandHost& host, const EditActions& actions)
    : QObject(host.window()), m_host(host), m_actions(actions) {
    setObjectName(QStringLiteral("undoCommands"));
    connect(actions.undo, &QAction::triggered, this, &UndoCommands::undo);
    connect(actions.redo, &QAction::triggered, this, &UndoCommands::redo);
    connect(&host.document(), &ContactDocument::historyChanged, this, &UndoCommands::showHistory);
    // Sets the texts and states for the history as it is now, before any change is signalled.
    showHistory();
}

void UndoCommands::undo() {
    travel(true);
}

void UndoCommands::redo() {
    travel(false);
}

void UndoCommands::travel(bool back) {
    ContactDocument& document = m_host.document();
    // Nothing to undo or redo: leave without a wait cursor or a message.
    if (back ? !document.canUndo() : !document.canRedo())
        return;
    ContactDocument::UndoResult result;
    {
        // The inner block ends the wait cursor before a message can open.
        const WaitCursor wait;
        result = back ? document.undo() : document.redo();
    }
    m_host.refreshCommandState();
    // A problem does not always mean failure: a step with ok set and a problem gives a warning and
    // still shows its status text, while a failed one gives an error and no status.
    if (!result.problem.isEmpty())
        m_host.messages().notice(result.ok ? MessageKind::Warning : MessageKind::Error, result.problem);
    // After the command states.
    if (result.ok)
        m_host.setStatusText((back ? QStringLiteral(" Undone: ") : QStringLiteral(" Redone: ")) + result.what);
}

void UndoCommands::showHistory() {
    const ContactDocument& document = m_host.document();
    // An empty text stands for no step to take: it gives the bare caption and disables the action
    // below. A step named "R&D" becomes "&Undo R&&D", which shows as "Undo R&D".
    const QString undo = document.undoText();
    const QString redo = document.redoText();
    // "&&" keeps an ampersand in a step's name from becoming an accelerator.
    m_actions.undo->setText(undo.isEmpty()
                                ? QStringLiteral("&Undo")
                                : QStringLiteral("&Undo ") + QString(undo).replace(u'&', QStringLiteral("&&")));
    m_actions.redo->setText(redo.isEmpty()
                                ? QStringLiteral("&Redo")
                                : QStringLiteral("&Redo ") + QString(redo).replace(u'&', QStringLiteral("&&")));
    m_actions.undo->setEnabled(!undo.isEmpty());
    m_actions.redo->setEnabled(!redo.isEmpty());
}
