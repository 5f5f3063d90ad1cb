#pragma once

#include <QObject>

class Folder;
class FolderTreeModel;
class QModelIndex;
class QTreeView;

// Keeps the navigator view `vst` and the core folder tree in step: the user's clicks, expanding and
// collapsing go to the tree; the tree's focus, selection and expanded states show in the view.
class NavigatorSync : public QObject {
    Q_OBJECT
public:
    NavigatorSync(QTreeView* view, FolderTreeModel* model);

    // Shows the whole tree's states in the view (after a reset).
    void showTree();

private:
    void showFolder(Folder* folder);
    void showSubTree(Folder* folder);
    void showFocus();
    void userChangedCurrent(const QModelIndex& current);
    void userCollapsed(const QModelIndex& index);

    QTreeView* m_view;
    FolderTreeModel* m_model;
    bool m_showing = false; // set while the view is made to follow the tree
};
