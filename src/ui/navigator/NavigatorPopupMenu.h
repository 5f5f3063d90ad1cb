#pragma once

#include <QObject>
#include <QPoint>

class CommandHost;
struct EditActions;
struct FolderActions;
class FolderTreeModel;
class QMenu;

// The navigator's popup menu. A right-click first makes the folder under the pointer the focused
// and only selected folder, so the commands act on it.
class NavigatorPopupMenu : public QObject {
    Q_OBJECT
public:
    NavigatorPopupMenu(CommandHost& host, FolderTreeModel& model, const FolderActions& folders,
                       const EditActions& edit);

    QMenu* menu() const { return m_menu; }

    // `position` in the navigator's viewport.
    void popUp(const QPoint& position);

private:
    void selectFolderAt(const QPoint& position);

    CommandHost& m_host;
    FolderTreeModel& m_model;
    QMenu* m_menu;
};
