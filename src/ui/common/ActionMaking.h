#pragma once

#include "ui/resources/Icons.h"

#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;
class QObject;
class QWidget;

// How the main window's actions are made, shared by every area that owns some of them.
namespace ActionMaking {
QAction* make(QObject* owner, const char* objectName, const QString& text, Icons::Name icon, const QString& hint = {},
              const QKeySequence& shortcut = {});
QAction* makePlain(QObject* owner, const char* objectName, const QString& text, const QKeySequence& shortcut = {});
QAction* checkable(QAction* action, bool checked = true);
QAction* tagged(QAction* action, int tag);
QMenu* makeMenu(QWidget* owner, const char* objectName, const QString& title);
QMenu* makeMenu(QWidget* owner, const char* objectName, const QString& title, Icons::Name icon);
// A key shown beside a menu item whose view handles the key itself: the shortcut is live only while
// the menu itself has the focus, so it never takes the key from the view.
void showKeyOnly(QAction* action, const QKeySequence& key);
} // namespace ActionMaking
