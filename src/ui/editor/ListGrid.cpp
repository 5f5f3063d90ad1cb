/*
 * Builds a list widget from a ListDescription, with a caption, toolbar, context menu and grid, and
 * turns its commands into changes of one EntryListState. The model and view are laid over that
 * state, so it must exist before them and outlast them. Adding, editing, deleting and moving first
 * commit the open cell editor and then work through the model and view; the two default commands
 * change the state directly and tell the model afterwards. Changes of rows, selection or focus
 * lead back to updateStates(), which enables the commands that fit. store() commits the last edit
 * and has the state store itself.
 */
#include "ui/editor/ListGrid.h"

#include "core/settings/SettingsStore.h"
#include "core/shell/HelpTopics.h"
#include "ui/common/MessagePresenter.h"
#include "ui/editor/CellEditorDelegate.h"
#include "ui/editor/EditorPage.h"
#include "ui/editor/ListGridModel.h"
#include "ui/editor/ListGridView.h"
#include "ui/resources/Icons.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QVBoxLayout>
#include <qdrawutil.h>

namespace {

constexpr int kNumWidth = 34;
constexpr int kDefWidth = 28;

// The "Num" cell: its band colour, a raised edge and the position counted from 1, never highlighted.
// The number is painted, not held by the model, since it belongs to the place and not to the entry.
class NumCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The base sets HasDisplay only when the model supplies a text, so it is added by hand for the
    // painted number. Row 0 shows "1", and a moved entry takes the number of its new place.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text = QString::number(index.row() + 1);
        option->features |= QStyleOptionViewItem::HasDisplay;
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The option is const, so the selection and focus flags are cleared on a copy. The base
        // paint() then calls initStyleOption() above, which puts the number in.
        QStyleOptionViewItem plain(option);
        plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        QStyledItemDelegate::paint(painter, plain, index);
        // Drawn after the base, whose background would otherwise cover the edge. The rectangle is
        // one pixel larger to the right and below.
        qDrawShadePanel(painter, option.rect.adjusted(0, 0, 1, 1), option.palette, false, 1);
    }
};

// One command's texts, icon number and shortcut. A null caption means that the wording comes from
// the list's description, as for Edit and ClearDefault.
struct CommandText {
    const char* objectName;
    const char* caption;
    const char* hint;
    int image;
    QKeySequence keys;
};

// The text a new entry of the list starts with in `field`; empty when none.
QString startTextOf(const ListDescription& description, std::string_view field) {
    // The first entry with a matching field wins.
    for (const auto& [named, text] : description.newTexts)
        if (named == field)
            return text;
    return {};
}

// Chooses the cell editor by the column's kind. The two label kinds share the same choices and
// differ only in the flag; a text column also takes its capacity from the record layout. A
// computed column leaves the switch and gets a default CellColumn.
CellColumn editorOf(const ListColumn& column, const ListDescription& description, const QStringList& labels) {
    switch (column.kind) {
    case ListColumnKind::Label:
        return CellColumn::combo(labels, false);
    case ListColumnKind::FixedLabel:
        return CellColumn::combo(labels, true);
    case ListColumnKind::Text:
        return CellColumn::text(description.layout().field(column.field).capacity(),
                                startTextOf(description, column.field));
    case ListColumnKind::Date:
        return CellColumn::date();
    case ListColumnKind::Number:
        return CellColumn::number(0, 0, 1, 2);
    case ListColumnKind::Computed:
        break;
    }
    return {};
}

} // namespace

// The model and the view's callback hold on to m_state, which is complete by the time this body
// runs. The view needs its model before the editors are set up and the signals connected.
ListGrid::ListGrid(const ListDescription& description, const EditorPageContext& context, QWidget* parent)
    : QWidget(parent), m_state(description, context.copy), m_messages(context.messages), m_settings(context.settings) {
    setObjectName(description.objectName + QStringLiteral("Grid"));
    m_model = new ListGridModel(m_state, this);
    // Made with its parent at once: a view that joins the focus chain only when laid out keeps Tab
    // going round inside itself.
    m_view = new ListGridView([state = &m_state](int column) { return state->description().isEditable(column); }, this);
    m_view->setObjectName(description.objectName);
    m_view->setModel(m_model);
    m_view->setItemDelegateForColumn(0, new NumCellDelegate(m_view));
    setUpEditors();

    m_caption = new QLabel(description.caption, this);
    m_caption->setObjectName(QStringLiteral("Caption"));
    // The caption's Alt letter, if it has one, moves the focus to the grid.
    m_caption->setBuddy(m_view);
    QFont bold = m_caption->font();
    bold.setBold(true);
    m_caption->setFont(bold);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(m_caption);
    top->addStretch(1);
    top->addWidget(buildCommands());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(top);
    layout->addWidget(m_view, 1);
    setFocusProxy(m_view);

    connect(m_model, &ListGridModel::rowsChanged, this, &ListGrid::rowsWereChanged);
    // Connected after setModel(), which gives the view the selection model used here.
    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& now) {
        // The focused row is always the selected one, however the focus came there.
        if (now.isValid() && !m_view->selectionModel()->isRowSelected(now.row()))
            m_view->selectionModel()->select(now, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        updateStates();
    });
    // Needed besides the row signal, because the selection can be cleared while the current row
    // stays the same.
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this, &ListGrid::updateStates);
    connect(m_view, &ListGridView::editRequested, this, &ListGrid::edit);
    // A click opens the cell's editor at once, so a value still being typed in another cell is
    // committed first.
    connect(m_view, &ListGridView::cellClicked, this, [this](const QModelIndex& index) {
        commitActiveEdit();
        m_view->edit(index);
    });
    connect(m_view, &ListGridView::menuRequested, this, [this](const QPoint& at) { m_menu->popup(at); });
    // No signal has been sent yet, so the starting states of the commands are set by hand.
    updateStates();
}

ListGrid::~ListGrid() {
    // The view and the model read the state, which goes before the base class frees the children.
    delete m_view;
    // Deleted after the view, which still refers to it.
    delete m_model;
}

// Sizes the columns and gives each data column its editor. Column 0 is the number and column 1 the
// default mark if the list has one; the data columns start after them.
void ListGrid::setUpEditors() {
    const ListDescription& description = m_state.description();
    m_delegate = new CellEditorDelegate(m_view);
    QHeaderView* header = m_view->header();
    header->setStretchLastSection(true);
    header->setSectionsMovable(false);
    header->resizeSection(0, kNumWidth);
    if (description.hasDefaultColumn())
        header->resizeSection(1, kDefWidth);
    for (int column = description.firstDataColumn(); column < description.columnCount(); ++column) {
        // The result is dereferenced unchecked, so the description must supply a column for every
        // number from firstDataColumn() up to columnCount().
        const ListColumn& data = *description.column(column);
        header->resizeSection(column, data.width);
        m_delegate->setColumn(column, editorOf(data, description, m_state.labelChoices()));
    }
}

// Makes one action per command and puts it in both the toolbar and the menu, so enabling or
// disabling it acts on the two together.
QToolBar* ListGrid::buildCommands() {
    const ListDescription& description = m_state.description();
    // The rows stand in the order of Command, as the loop below casts its index to that type. A
    // new command needs its row here, the larger count in both loops and a place in the list in
    // updateStates().
    const CommandText texts[] = {
        {"Add", "Add", "Add a new item", 48, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"Edit", nullptr, "Edit selected item", 63, QKeySequence(Qt::Key_F2)},
        {"Delete", "Delete", "Delete selected item", 49, QKeySequence(Qt::CTRL | Qt::Key_D)},
        {"SetAsDefault", "Set as default", "Set as default", 60, QKeySequence(Qt::CTRL | Qt::Key_Space)},
        {"ClearDefault", nullptr, "Clear the default item", 64, QKeySequence()},
        {"MoveUp", "Move the selected item Up", "Move the selected item Up", 61,
         QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Up)},
        {"MoveDown", "Move the selected item Down", "Move the selected item Down", 62,
         QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Down)},
    };
    m_toolbar = new QToolBar;
    m_toolbar->setObjectName(QStringLiteral("ListToolbar"));
    m_toolbar->setIconSize(QSize(16, 16));
    m_menu = new QMenu(this);
    for (int at = 0; at < 7; ++at) {
        const auto command = Command(at);
        // Without a default column these two get no action, which is why updateStates() tests each
        // slot before using it.
        if (!description.hasDefaultColumn() && (command == Command::SetDefault || command == Command::ClearDefault))
            continue;
        const CommandText& text = texts[at];
        QString caption = text.caption ? QLatin1String(text.caption) : QString();
        if (command == Command::Edit)
            caption = description.editCaption;
        else if (command == Command::ClearDefault)
            caption = description.clearDefaultCaption;
        auto* action = new QAction(Icons::listImage(text.image), caption, this);
        action->setObjectName(QLatin1String(text.objectName));
        action->setToolTip(QLatin1String(text.hint));
        action->setStatusTip(QLatin1String(text.hint));
        action->setShortcut(text.keys);
        // Two grids on one page each answer only while the focus is inside them.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // Adding the action to the grid itself lets its shortcut work while the focus is in the
        // view, which is neither the toolbar nor the menu.
        addAction(action);
        m_actions[at] = action;
        if (command == Command::SetDefault || command == Command::MoveUp) {
            m_toolbar->addSeparator();
            QAction* separator = m_menu->addSeparator();
            // Keeps the first separator, the one that follows Delete: it stands before "Set as
            // default", or before "Move Up" when the list has no default column. addRowCommand()
            // inserts its menu entries there.
            if (!m_afterDelete)
                m_afterDelete = separator;
        }
        m_toolbar->addAction(action);
        m_menu->addAction(action);
    }
    connect(m_actions[int(Command::Add)], &QAction::triggered, this, &ListGrid::add);
    connect(m_actions[int(Command::Edit)], &QAction::triggered, this, &ListGrid::edit);
    connect(m_actions[int(Command::Delete)], &QAction::triggered, this, &ListGrid::remove);
    connect(m_actions[int(Command::MoveUp)], &QAction::triggered, this, [this] { move(-1); });
    connect(m_actions[int(Command::MoveDown)], &QAction::triggered, this, [this] { move(1); });
    // The two actions exist only under this same condition.
    if (description.hasDefaultColumn()) {
        connect(m_actions[int(Command::SetDefault)], &QAction::triggered, this, &ListGrid::setDefault);
        connect(m_actions[int(Command::ClearDefault)], &QAction::triggered, this, &ListGrid::clearDefault);
    }
    return m_toolbar;
}

QTreeView* ListGrid::view() const {
    return m_view;
}

QAction* ListGrid::action(Command command) const {
    return m_actions[int(command)];
}

void ListGrid::setCaption(const QString& caption) {
    m_caption->setText(caption);
}

// Adds a page's own command that acts on the focused row; it is enabled and disabled together with
// Edit.
QAction* ListGrid::addRowCommand(const QString& objectName, const QString& caption, const QString& hint,
                                 const QIcon& icon) {
    auto* action = new QAction(icon, caption, this);
    action->setObjectName(objectName);
    action->setToolTip(hint);
    action->setStatusTip(hint);
    // The command goes to the front of the toolbar with a separator behind it, so after adding A
    // and then B the toolbar starts with B, A, Add. The menu inserts before a fixed separator and
    // keeps the order Delete, A, B.
    QAction* first = m_toolbar->actions().value(0);
    m_toolbar->insertAction(first, action);
    m_toolbar->insertSeparator(first);
    m_menu->insertAction(m_afterDelete, action);
    m_rowCommands << action;
    updateStates();
    return action;
}

// Gives the row of the current cell, or -1 when there is none; the row need not be selected.
int ListGrid::focusedRow() const {
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// Passes the value to the model under the edit role, so it is handled there as an edit and not
// written to the state behind the model's back.
bool ListGrid::setCell(int row, int column, const QVariant& value) {
    return m_model->setData(m_model->index(row, column), value, Qt::EditRole);
}

// For changes made on the state directly, which the model cannot notice, such as rules set by a
// page after the grid was built.
void ListGrid::refresh() {
    m_model->valuesChanged();
}

void ListGrid::commitActiveEdit() {
    m_delegate->commitActiveEdit();
}

void ListGrid::store() {
    // Without this, text still in an open cell editor would be missing from what is stored.
    commitActiveEdit();
    m_state.store();
}

void ListGrid::focusRow(int row, int column) {
    const QModelIndex index = m_model->index(row, column);
    // Selects the whole row while the given column becomes the current cell, which edit() later
    // starts from.
    m_view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void ListGrid::add() {
    // The open edit is finished before the rows change under it.
    commitActiveEdit();
    const int row = m_model->addEntry(QDate::currentDate());
    const QModelIndex cell = m_model->index(row, m_state.description().addColumn);
    m_view->selectionModel()->clearSelection();
    focusRow(row, cell.column());
    // The new cell is scrolled into view and the view focused before editing starts, so the editor
    // opens where the user can see it and type at once.
    m_view->scrollTo(cell, QAbstractItemView::PositionAtCenter);
    m_view->setFocus();
    m_view->edit(cell);
    updateStates();
}

void ListGrid::edit() {
    const int row = focusedRow();
    if (row < 0)
        return;
    commitActiveEdit();
    int column = m_view->currentIndex().column();
    // When the current cell cannot be edited, the description's editColumn is opened in the same
    // row instead, so the command still does something useful from there.
    if (!m_state.description().isEditable(column))
        column = m_state.description().editColumn;
    const QModelIndex cell = m_model->index(row, column);
    m_view->setCurrentIndex(cell);
    m_view->edit(cell);
}

void ListGrid::remove() {
    const int row = focusedRow();
    if (row < 0)
        return;
    commitActiveEdit();
    // With the setting off the question is skipped and the entry goes at once.
    if (asksBeforeDeleting() &&
        m_messages.askYesNo(MessageKind::Warning, QStringLiteral("Are you sure you want to delete the selected item?"),
                            HelpTopics::deleting()) != MessageResult::Yes)
        return;
    // Read before the removal, while the current cell still belongs to the old row, so the focus
    // stays in the same column. A negative result from removeEntry() means that there is no row to
    // focus.
    const int column = m_view->currentIndex().column();
    const int next = m_model->removeEntry(row);
    if (next >= 0)
        focusRow(next, column);
    updateStates();
}

bool ListGrid::asksBeforeDeleting() const {
    return m_settings.warnIfDeleting;
}

// The step is -1 for up and 1 for down. When the model makes the move, the focus follows the
// entry: moving row 2 up focuses row 1 in the same column. When it refuses, the focus stays.
void ListGrid::move(int step) {
    const int row = focusedRow();
    if (row < 0)
        return;
    commitActiveEdit();
    const int column = m_view->currentIndex().column();
    if (m_model->moveEntry(row, step))
        focusRow(row + step, column);
    updateStates();
}

void ListGrid::setDefault() {
    const int row = focusedRow();
    if (row < 0)
        return;
    m_state.setDefault(row);
    // The state was changed past the model, so the view has to be told to show the new mark.
    m_model->valuesChanged();
}

void ListGrid::clearDefault() {
    // Asked each time, whatever the setting about deleting says, and without needing a focused
    // row.
    const QString question = QStringLiteral(
        "If you clear the default then the main window Contact listing will not display any item. Are you sure "
        "you want to clear the default item?");
    if (m_messages.askYesNo(MessageKind::Warning, question, HelpTopics::clearDefaultItem()) != MessageResult::Yes)
        return;
    m_state.clearDefault();
    m_model->valuesChanged();
}

void ListGrid::rowsWereChanged() {
    // The editor got its label choices when the columns were set up, so they are handed over
    // afresh after each change of rows. A negative number means that the list has no label column.
    const int labels = m_state.description().labelColumn();
    if (labels >= 0)
        m_delegate->setChoices(labels, m_state.labelChoices());
    updateStates();
    // Sent last, so listeners find the choices and command states already up to date.
    emit rowsChanged();
}

void ListGrid::updateStates() {
    const bool selected = m_view->selectionModel() && m_view->selectionModel()->hasSelection();
    const ListCommandStates states = m_state.commandStates(focusedRow(), selected);
    // In the order of Command: Add is enabled in every state, while Edit, Delete and "Set as
    // default" share one condition.
    const bool enabled[] = {true,          states.edit,    states.edit, states.edit, states.clearDefault,
                            states.moveUp, states.moveDown};
    for (int at = 0; at < 7; ++at)
        if (m_actions[at])
            m_actions[at]->setEnabled(enabled[at]);
    for (QAction* command : m_rowCommands)
        command->setEnabled(states.edit);
}
