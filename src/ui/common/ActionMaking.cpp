/*
 * Builds QAction and QMenu objects with their object name, text, key and icon already set. make()
 * adds an icon and hint to what makePlain() returns, and the icon form of makeMenu() builds on the
 * plain one in the same way. The owner passed in becomes the Qt parent and deletes the object.
 * checkable() and tagged() return the action they were given, so calls can be nested.
 */
#include "ui/common/ActionMaking.h"

#include <QAction>
#include <QMenu>

namespace ActionMaking {

QAction* make(QObject* owner, const char* objectName, const QString& text, Icons::Name icon, const QString& hint,
              const QKeySequence& shortcut) {
    QAction* action = makePlain(owner, objectName, text, shortcut);
    action->setIcon(Icons::icon(icon));
    // Without a hint no tooltip is set, and Qt then shows the action's text as its tip.
    if (!hint.isEmpty())
        action->setToolTip(hint);
    return action;
}

QAction* makePlain(QObject* owner, const char* objectName, const QString& text, const QKeySequence& shortcut) {
    auto* action = new QAction(text, owner);
    action->setObjectName(QLatin1String(objectName));
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

QAction* checkable(QAction* action, bool checked) {
    // Checkable comes first, since a checked state has no effect on an action that can't be
    // checked. Setting it emits toggled(), which a slot connected before this call would receive.
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

QAction* tagged(QAction* action, int tag) {
    action->setData(tag);
    return action;
}

QMenu* makeMenu(QWidget* owner, const char* objectName, const QString& title) {
    auto* menu = new QMenu(title, owner);
    menu->setObjectName(QLatin1String(objectName));
    return menu;
}

QMenu* makeMenu(QWidget* owner, const char* objectName, const QString& title, Icons::Name icon) {
    QMenu* menu = makeMenu(owner, objectName, title);
    menu->setIcon(Icons::icon(icon));
    return menu;
}

void showKeyOnly(QAction* action, const QKeySequence& key) {
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetShortcut);
}

} // namespace ActionMaking
