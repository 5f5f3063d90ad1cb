/*
 * Ties a QTreeView to a FolderTree in both directions. Signals of the view write the current row,
 * selection and expansion into the tree, while signals of the model lead to the show methods,
 * which copy the tree's state back. Both directions share m_showing: whoever holds it makes the
 * handlers of the other side return at once, so a change does not echo back. showTree walks down
 * through showSubTree to showFolder and ends with showFocus.
 */
#include "ui/navigator/NavigatorSync.h"

#include "core/navigator/FolderCommands.h"
#include "ui/navigator/FolderItemDelegate.h"
#include "ui/navigator/FolderTreeModel.h"

#include <QScopedValueRollback>
#include <QTreeView>

NavigatorSync::NavigatorSync(QTreeView* view, FolderTreeModel* model) : QObject(view), m_view(view), m_model(model) {
    // The model goes in first because setModel gives the view the selection model that the
    // connections below attach to.
    view->setModel(model);
    // The view does not take ownership of a delegate, so the delegate is made its child.
    view->setItemDelegate(new FolderItemDelegate(view));
    // The row's indentation is painted by the view: the same grey as the row once the focus is elsewhere.
    QPalette palette = view->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, FolderItemDelegate::kInactiveSelectionFill);
    view->setPalette(palette);
    view->setHeaderHidden(true);
    view->setIndentation(14);
    view->setRootIsDecorated(true);
    // The view measures one row and uses that height for the rest, so the delegate must not vary
    // its row height.
    view->setUniformRowHeights(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setExpandsOnDoubleClick(true);
    view->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { userChangedCurrent(current); });
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection& deselected) {
                if (m_showing)
                    return;
                QScopedValueRollback<bool> guard(m_showing, true);
                // Deselection is passed on first: moving from A to B clears A and then sets B, so
                // the tree does not see both selected in between.
                for (const QModelIndex& i : deselected.indexes())
                    m_model->tree().setSelected(m_model->folder(i), false);
                for (const QModelIndex& i : selected.indexes())
                    m_model->tree().setSelected(m_model->folder(i), true);
            });
    connect(view, &QTreeView::expanded, this, [this](const QModelIndex& i) {
        if (!m_showing)
            m_model->tree().setExpanded(m_model->folder(i), true);
    });
    connect(view, &QTreeView::collapsed, this, [this](const QModelIndex& i) { userCollapsed(i); });
    connect(model, &FolderTreeModel::focusEntered, this, [this] { showFocus(); });
    connect(model, &FolderTreeModel::folderStateChanged, this, [this](Folder* f) { showFolder(f); });
    connect(model, &FolderTreeModel::treeWasReset, this, &NavigatorSync::showTree);
    // The view moves its selection off removed rows on its own; the tree says which folder is selected.
    connect(model, &QAbstractItemModel::rowsRemoved, this, &NavigatorSync::showTree);
    // The range is inclusive: first 2 and last 4 cover three rows. An inserted folder may bring
    // children with it, hence the whole subtree.
    connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& parent, int first, int last) {
        for (int row = first; row <= last; ++row)
            showSubTree(m_model->folder(m_model->index(row, 0, parent)));
    });
}

void NavigatorSync::userChangedCurrent(const QModelIndex& current) {
    if (m_showing)
        return;
    // A focusEntered raised during this call finds the flag set, so a click does not make
    // showFocus scroll the view.
    QScopedValueRollback<bool> guard(m_showing, true);
    m_model->tree().setFocused(m_model->folder(current));
}

// The flag is tested but not set, so changes the tree reports while collapsing can still reach
// showFolder and showFocus.
void NavigatorSync::userCollapsed(const QModelIndex& index) {
    if (m_showing)
        return;
    Folder* folder = m_model->folder(index);
    m_model->tree().setExpanded(folder, false);
    FolderCommands::collapse(m_model->tree(), folder);
}

void NavigatorSync::showFolder(Folder* folder) {
    if (!folder || m_showing)
        return;
    QScopedValueRollback<bool> guard(m_showing, true);
    const QModelIndex i = m_model->indexOf(folder);
    if (m_view->isExpanded(i) != folder->isExpanded())
        m_view->setExpanded(i, folder->isExpanded());
    const bool selected = m_view->selectionModel()->isSelected(i);
    if (selected != folder->isSelected())
        m_view->selectionModel()->select(i, folder->isSelected() ? QItemSelectionModel::Select
                                                                 : QItemSelectionModel::Deselect);
}

// Must be called with m_showing clear, since showFolder takes the guard itself and would skip the
// folder otherwise.
void NavigatorSync::showSubTree(Folder* folder) {
    if (!folder)
        return;
    showFolder(folder);
    for (int c = 0; c < folder->childCount(); ++c)
        showSubTree(folder->child(c));
}

void NavigatorSync::showFocus() {
    if (m_showing)
        return;
    QScopedValueRollback<bool> guard(m_showing, true);
    const QModelIndex focused = m_model->indexOf(m_model->tree().focused());
    // NoUpdate moves the current row and leaves the selection as it is, because the tree keeps
    // focus and selection separately.
    m_view->selectionModel()->setCurrentIndex(focused, QItemSelectionModel::NoUpdate);
    if (focused.isValid())
        m_view->scrollTo(focused);
}

// Holds no guard of its own, as the methods it calls would then do nothing. Focus comes last, so
// scrolling works with rows already expanded.
void NavigatorSync::showTree() {
    FolderTree& tree = m_model->tree();
    for (int i = 0; i < tree.topLevelCount(); ++i)
        showSubTree(tree.topLevel(i));
    showFocus();
}
