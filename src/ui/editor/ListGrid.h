#pragma once

#include "core/editor/EntryListState.h"

#include <QWidget>

class CellEditorDelegate;
class ContactWorkCopy;
class ListGridModel;
class ListGridView;
class MessagePresenter;
class QAction;
class QLabel;
class QMenu;
struct EditorPageContext;
class SettingsStore;
class QToolBar;
class QTreeView;

// One editable list of an editor page: its caption, toolbar, popup menu and grid with in-place
// editing, over an EntryListState that holds the rows and rules.
//
// A page declares a list by giving one of the ListDescriptions and keeps the grid for its lifetime:
//     m_tel = new ListGrid(ListDescriptions::telephone(), context(), this);
// and, in store(), calls m_tel->store(). Page-specific behaviour goes through these hooks:
//   - a column's own commit rule, which may rewrite or refuse the value and change other fields of
//     the row:  grid->state().setCommitRule(column, [](ListEntry& row, QVariant& value) { ...; return true; });
//   - a computed column's text, or a number shown otherwise (e.g. as money):
//     grid->state().setDisplayRule(column, [](const ListEntry& row) { return ...; });
//     grid->state().showAsCurrency(column, currencyText);
//   - rowsChanged(), emitted after any change of the rows or their values (totals);
//   - addRowCommand(), a further command on the toolbar and the popup menu, enabled like Edit; it acts
//     on focusedRow() and writes through setCell() so that the list's rules apply.
// Install rules before the page is shown; refresh() repaints after a page changed something itself.
class ListGrid : public QWidget {
    Q_OBJECT
public:
    enum class Command { Add, Edit, Delete, SetDefault, ClearDefault, MoveUp, MoveDown };

    ListGrid(const ListDescription& description, const EditorPageContext& context, QWidget* parent = nullptr);
    ~ListGrid() override;

    EntryListState& state() { return m_state; }
    QTreeView* view() const;
    // The command's action (toolbar and popup share it); nullptr for default commands of a list
    // without a default.
    QAction* action(Command command) const;
    QMenu* popupMenu() const { return m_menu; }
    // The caption above the grid, with its Alt letter, which moves the focus into the grid.
    void setCaption(const QString& caption);

    // A page's own command acting on the focused row: first on the toolbar (then a separator), and
    // after Delete in the popup menu. The grid enables it like Edit; the page connects triggered().
    QAction* addRowCommand(const QString& objectName, const QString& caption, const QString& hint, const QIcon& icon);

    // The focused row, -1 for none.
    int focusedRow() const;
    // Commits a value into a cell as if it had been typed (the list's rules apply) and repaints.
    bool setCell(int row, int column, const QVariant& value);
    // Repaints every row after the page changed values behind the grid.
    void refresh();
    // Ends a running in-place edit, keeping its value.
    void commitActiveEdit();
    // Ends any edit and writes the rows back into the working copy (page close).
    void store();

    // The commands, as the toolbar, popup menu and keys run them.
    void add();
    void edit();
    // Asks first unless the editor's "WarnIfDeleting" is off.
    void remove();
    void move(int step);
    void setDefault();
    void clearDefault();

signals:
    void rowsChanged();

private:
    QToolBar* buildCommands();
    void setUpEditors();
    void focusRow(int row, int column);
    void rowsWereChanged();
    void updateStates();
    bool asksBeforeDeleting() const;

    EntryListState m_state;
    MessagePresenter& m_messages;
    const SettingsStore& m_settings;
    ListGridModel* m_model = nullptr;
    ListGridView* m_view = nullptr;
    CellEditorDelegate* m_delegate = nullptr;
    QLabel* m_caption = nullptr;
    QToolBar* m_toolbar = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_actions[7] = {};
    QAction* m_afterDelete = nullptr; // the popup's separator after Delete
    QList<QAction*> m_rowCommands;
};
