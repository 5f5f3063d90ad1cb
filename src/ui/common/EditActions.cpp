/*
 * Creates the five Edit actions as children of the given widget and stores them in the struct. The
 * pointers are null until create() has run, so it must come before any use of them. What the
 * actions do is connected elsewhere.
 */
#include "ui/common/EditActions.h"

#include "ui/common/ActionMaking.h"

#include <QAction>
#include <QIcon>

using namespace ActionMaking;
using Icons::Name;

void EditActions::create(QWidget* o) {
    undo = makePlain(o, "actionUndo", QStringLiteral("&Undo"), QKeySequence(QStringLiteral("Ctrl+Z")));
    redo = makePlain(o, "actionRedo", QStringLiteral("&Redo"), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    undo->setIcon(QIcon::fromTheme(QStringLiteral("edit-undo")));
    redo->setIcon(QIcon::fromTheme(QStringLiteral("edit-redo")));
    // Replaces the single key set above, so Ctrl+Shift+Z is listed again; being first, it is the
    // one menus show.
    redo->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    // Undo and Redo start disabled, while Cut, Copy and Paste start enabled.
    undo->setEnabled(false);
    redo->setEnabled(false);
    cut = make(o, "actionCut", QStringLiteral("Cu&t"), Name::Cut, QStringLiteral("Cut"),
               QKeySequence(QStringLiteral("Ctrl+X")));
    copy = make(o, "actionCopy", QStringLiteral("&Copy"), Name::Copy, QStringLiteral("Copy"),
                QKeySequence(QStringLiteral("Ctrl+C")));
    paste = make(o, "actionPaste", QStringLiteral("&Paste"), Name::Paste, QStringLiteral("Paste"),
                 QKeySequence(QStringLiteral("Ctrl+V")));
}
