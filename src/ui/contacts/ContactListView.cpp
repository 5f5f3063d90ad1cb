/*
 * Shows the model's contacts as a flat list and turns keys, clicks, menus and drags into changes
 * of the model and signals to the outside. The current row is the focused contact and drives
 * focusedContactChanged, while deleting works on the selection. Removals and moves go through
 * model_ first and are reported with contactsModified afterwards. sort_ holds the sort that
 * counts, and the header's mark is set from it. Column widths pass from applySettings() to
 * storeSettings() through settingWidths_, givenWidths_ and hiddenWidths_, so that a width adjusted
 * only for display is not stored as a choice.
 */
#include "ui/contacts/ContactListView.h"

#include "core/contacts/ContactListColumns.h"
#include "core/settings/SettingsStore.h"
#include "core/shell/DeleteQuestions.h"
#include "core/shell/HelpTopics.h"
#include "core/util/AddressLauncher.h"
#include "ui/common/HelpWindow.h"
#include "ui/common/MessagePresenter.h"
#include "ui/contacts/ContactListDelegate.h"
#include "ui/contacts/ContactListModel.h"
#include "ui/resources/Icons.h"

#include <QContextMenuEvent>
#include <QDrag>
#include <QHeaderView>
#include <QMenu>
#include <QToolButton>
#include <QUrl>

#include <algorithm>
#include <numeric>

namespace {

using ContactListOrder::DropPlace;

// The header of the contact list: 19 pixels high whatever the style would take.
class ContactListHeader : public QHeaderView {
public:
    explicit ContactListHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}
    QSize sizeHint() const override { return {QHeaderView::sizeHint().width(), ContactListColumns::kHeaderHeight}; }
    // The width that shows the caption and the sort mark, also for a hidden column.
    int captionWidth(int column) const { return sectionSizeFromContents(column).width(); }
};

constexpr int kChangeDelayMs = 100;

} // namespace

ContactListView::ContactListView(QWidget* parent)
    : QTreeView(parent), model_(new ContactListModel(this)), messages_(&MessagePresenter::dialogs()),
      opener_(&AddressLauncher::desktopOpener()) {
    setObjectName(QStringLiteral("vdt"));
    setHeader(new ContactListHeader(this));
    // Has to come before setUpHeader() and the connects below: the header has no sections to size
    // until there is a model, and setModel() gives the view a new selection model, which an
    // earlier connect would miss.
    setModel(model_);
    setItemDelegate(new ContactListDelegate(this));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true); // keeps scrolling through thousands of rows cheap
    setAllColumnsShowFocus(true);
    setSelectionMode(ExtendedSelection);
    setSelectionBehavior(SelectRows);
    setEditTriggers(NoEditTriggers);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setDropIndicatorShown(true);

    // In a window that is not active, selected rows take the delegate's background with the
    // ordinary text colour instead of the highlighted one.
    QPalette colours = palette();
    colours.setColor(QPalette::Inactive, QPalette::Highlight, ContactListDelegate::inactiveSelection());
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText, colours.color(QPalette::Active, QPalette::Text));
    setPalette(colours);

    setUpHeader();
    setUpColumnChooser();

    changeTimer_.setSingleShot(true);
    changeTimer_.setInterval(kChangeDelayMs);
    connect(&changeTimer_, &QTimer::timeout, this, &ContactListView::selectionSettled);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { currentRowChanged(current); });
    // Every change restarts the timer, so sweeping the selection over many rows ends in one
    // selectionSettled(), 100 ms after the last change.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { changeTimer_.start(); });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            emit editRequested();
    });
}

ContactListView::~ContactListView() = default;

void ContactListView::setUpHeader() {
    QHeaderView* h = header();
    h->setStretchLastSection(true); // no blank half of a wide list
    h->setSectionsMovable(true);
    h->setSectionsClickable(true);
    h->setSortIndicatorShown(true);
    h->setHighlightSections(false);
    // This is one floor for the whole header; each column's own minimum is held by the
    // sectionResized handler below.
    h->setMinimumSectionSize(ContactListColumns::column(ContactListColumns::kNum).minimumWidth);
    for (int c = 0; c < ContactListColumns::kCount; ++c)
        h->resizeSection(c, ContactListColumns::column(c).width);
    h->setSectionResizeMode(ContactListColumns::kNotes, QHeaderView::Fixed);
    connect(h, &QHeaderView::sectionResized, this, [h](int column, int, int width) {
        const int minimum = ContactListColumns::column(column).minimumWidth;
        // Resizing here calls the handler again, but with a width equal to the minimum, so it ends
        // there. With a minimum of 40, a drag to 25 is answered by 40, which is no longer below
        // it.
        if (width < minimum)
            h->resizeSection(column, minimum);
    });
    connect(h, &QHeaderView::sectionClicked, this, &ContactListView::headerClicked);
    h->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(h, &QHeaderView::customContextMenuRequested, this,
            [this, h](const QPoint& at) { chooser_->popup(h->mapToGlobal(at)); });
    showSortMark();
}

void ContactListView::setUpColumnChooser() {
    chooser_ = new QMenu(this);
    chooser_->setObjectName(QStringLiteral("columnChooser"));
    for (int c = ContactListColumns::kNotes; c < ContactListColumns::kCount; ++c) {
        QAction* item = chooser_->addAction(QString::fromLatin1(ContactListColumns::column(c).chooserItem));
        item->setCheckable(true);
        item->setData(c);
        // triggered is sent for a user's choice and not for setChecked(), so syncChooserChecks()
        // can set the checks without coming back into setColumnShown().
        connect(item, &QAction::triggered, this, [this, c](bool checked) { setColumnShown(c, checked); });
    }
    chooser_->addSeparator();
    connect(chooser_->addAction(tr("Help")), &QAction::triggered, this,
            [] { HelpWindow::showTopic(HelpTopics::contacts()); });
    connect(chooser_, &QMenu::aboutToShow, this, &ContactListView::syncChooserChecks);
    syncChooserChecks();

    chooserButton_ = new QToolButton(this);
    chooserButton_->setObjectName(QStringLiteral("columnChooserButton"));
    chooserButton_->setIcon(Icons::icon(Icons::Name::Columns));
    chooserButton_->setAutoRaise(true);
    chooserButton_->setToolTip(QStringLiteral("Show or Hide selective columns"));
    connect(chooserButton_, &QToolButton::clicked, this,
            [this] { chooser_->popup(chooserButton_->mapToGlobal(QPoint(0, 0))); });
}

void ContactListView::syncChooserChecks() {
    // The separator and the help item are not checkable and carry no column number, so they are
    // passed over.
    for (QAction* item : chooser_->actions())
        if (item->isCheckable())
            item->setChecked(!isColumnHidden(item->data().toInt()));
}

void ContactListView::setColumnShown(int column, bool shown) {
    if (column > ContactListColumns::kNum && column < ContactListColumns::kCount) {
        // A hidden section reports a width of 0, so the width is kept before hiding, for
        // storeSettings() to write. Hiding a column that is hidden already must not replace the
        // kept width by that 0.
        if (!shown && !isColumnHidden(column))
            hiddenWidths_[column] = header()->sectionSize(column);
        setColumnHidden(column, !shown);
    }
    // Done even when the column was refused, so that the chooser shows what the header really
    // does.
    syncChooserChecks();
}

void ContactListView::updateGeometries() {
    QTreeView::updateGeometries();
    // The column chooser's button sits at the right end of the header. The bar is measured from the
    // viewport, not from the header: a nested call would otherwise narrow the header once more.
    const int side = header()->isHidden() ? 0 : header()->geometry().height();
    const QRect area = viewport()->geometry();
    // The header gives up a square at its right end for the button. With a viewport 300 wide at x
    // 0, y 19 and a header 19 high, the header spans x 0 to 280 at y 0 and the button starts at x
    // 281. A view narrower than the button leaves the header a width of 0, not a negative one.
    QRect bar(area.left(), area.top() - side, std::max(0, area.width() - side), side);
    header()->setGeometry(bar);
    chooserButton_->setGeometry(bar.right() + 1, bar.top(), side, side);
}

void ContactListView::headerClicked(int column) {
    if (sort_.clickHeader(column))
        sortContacts();
    showSortMark(); // the header flips its own mark on every click; ours is the one that counts
}

void ContactListView::showSortMark() {
    header()->setSortIndicator(sort_.column, sort_.order);
}

// Takes over column and direction and shows the mark, but leaves the rows in their present order.
// A column number outside the list, as a settings file may hold, becomes kNoSortColumn.
void ContactListView::setSortState(const ContactListOrder::SortState& sort) {
    const TextOrder text = sort_.text; // a setting of its own, not part of the header's state
    sort_ = sort;
    sort_.text = text;
    if (sort_.column < ContactListOrder::kNoSortColumn || sort_.column >= ContactListColumns::kCount)
        sort_.column = ContactListOrder::kNoSortColumn;
    showSortMark();
}

void ContactListView::setTextOrder(TextOrder text) {
    if (sort_.text == text)
        return;
    sort_.text = text;
    sortContacts();
}

void ContactListView::sortContacts() {
    model_->sortBy(sort_);
}

// Goes through the model's contact(), which hands the record out for changing, so the row is
// written from its record at the next pack; contactView() reads without that. Null when no row is
// current.
ContactRecord* ContactListView::focusedContact() const {
    return model_->contact(currentIndex());
}

bool ContactListView::hasSelectedContact() const {
    return selectionModel()->hasSelection();
}

// One flag per shown row, the form ContactListModel::pack() takes. With five rows and the ranges 1
// to 2 and 4 selected, the flags are 0, 1, 1, 0, 1.
std::vector<bool> ContactListView::selectedRows() const {
    std::vector<bool> selected(model_->contactCount(), false);
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom() && row < model_->contactCount(); ++row)
            selected[row] = true;
    return selected;
}

// Replaces the selection by the rows marked in the model and returns the first of them, or -1 when
// none is marked. Marks on rows 2, 3, 4 and 7 give the ranges 2 to 4 and 7 to 7, and the result 2.
int ContactListView::selectRowsMarkedInRecords() {
    QItemSelection marked;
    int first = -1;
    for (int row = 0; row < model_->contactCount(); ++row) {
        if (!model_->isMarked(row))
            continue;
        const int top = row;
        // Neighbouring marked rows are joined into one range, which keeps the selection small when
        // a large folder is wholly marked.
        while (row + 1 < model_->contactCount() && model_->isMarked(row + 1))
            ++row;
        marked.select(model_->index(top, 0), model_->index(row, ContactListColumns::kCount - 1));
        if (first < 0)
            first = top;
    }
    selectionModel()->select(marked, QItemSelectionModel::ClearAndSelect);
    return first;
}

// Makes the row current and adds it to the selection without clearing the rest, so a selection
// restored from the marks survives. Nothing happens when the model has no index for the row.
void ContactListView::focusRow(int row, ScrollHint hint) {
    const QModelIndex index = model_->index(row, 0);
    if (!index.isValid())
        return;
    scrollTo(index, hint);
    // Read before setCurrentIndex(), after which the comparison would hold for every row.
    const bool alreadyCurrent = currentIndex().row() == row;
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    if (alreadyCurrent) // no change is reported, yet the details must follow the row
        currentRowChanged(index);
}

// While bulk_ is set the signal is dropped, not postponed, so the code that set it has to report
// the focused row afterwards, as removeSelectedRows() does. An invalid index sends a null contact.
void ContactListView::currentRowChanged(const QModelIndex& current) {
    if (!bulk_->isSet())
        emit focusedContactChanged(model_->contact(current));
}

void ContactListView::selectionSettled() {
    if (bulk_->isSet())
        return;
    emit commandStateChanged();
    if (!hasSelectedContact())
        emit noRecordSelected();
}

void ContactListView::selectAllContacts() {
    selectAll();
}

void ContactListView::deselectAllContacts() {
    clearSelection();
    viewport()->update();
}

void ContactListView::deleteSelectedContacts() {
    const std::vector<bool> selected = selectedRows();
    const int count = static_cast<int>(std::count(selected.begin(), selected.end(), true));
    if (count == 0)
        return;
    // count is not 0 here, so find() stops at a selected row and contactView() gets a row that
    // exists.
    const auto first = std::find(selected.begin(), selected.end(), true) - selected.begin();
    const QString firstName = contacts()->contactView(static_cast<int>(first))->text("Name");
    if (warnIfDeleting_ && messages_->askYesNo(MessageKind::Warning, DeleteQuestions::contacts(count, firstName),
                                               HelpTopics::deleting()) != MessageResult::Yes)
        return;
    removeSelectedRows();
}

// `what` names the change for contactsModified. When it is empty the name is made from the count,
// "Delete contact" for 1 and "Delete 3 contacts" for 3, and contactsDeletedForGood follows; with a
// name given, that signal is not sent.
void ContactListView::removeSelectedRows(const QString& what) {
    const std::vector<bool> selected = selectedRows();
    const int count = static_cast<int>(std::count(selected.begin(), selected.end(), true));
    if (count == 0)
        return;
    // Worked out while the flags still match the rows, but used as a row number after the removal.
    // A negative result means there is no row to focus.
    const int focus = ContactListOrder::focusAfterDelete(selected);
    std::vector<int> rows;
    rows.reserve(count);
    for (int row = 0; row < static_cast<int>(selected.size()); ++row)
        if (selected[row])
            rows.push_back(row);
    {
        // Rows vanishing one run after another must not load the details of each passing row.
        BulkUpdateFlag::Scope quiet(*bulk_);
        model_->removeContacts(std::move(rows));
    }
    emit contactsDeleted(count);
    // Has to stand after the quiet scope, since currentRowChanged() sends nothing while bulk_ is
    // set. With no row to focus, the listeners are told so by a null contact.
    if (focus >= 0)
        focusRow(focus);
    else
        currentRowChanged({});
    emit contactsModified(what.isEmpty() ? (count == 1 ? QStringLiteral("Delete contact")
                                                       : QStringLiteral("Delete %1 contacts").arg(count))
                                         : what);
    if (what.isEmpty())
        emit contactsDeletedForGood(count);
}

// The records are in list order and belong to the model. They go with their rows, so the pointers
// must not be kept across removeContacts() or a new unpack().
std::vector<const ContactRecord*> ContactListView::selectedContacts() const {
    const std::vector<bool> selected = selectedRows();
    std::vector<const ContactRecord*> records;
    for (int row = 0; row < static_cast<int>(selected.size()); ++row)
        if (selected[row])
            records.push_back(model_->contactView(row));
    return records;
}

void ContactListView::moveFocusedUp() {
    moveFocused(-1);
}

void ContactListView::moveFocusedDown() {
    moveFocused(+1);
}

void ContactListView::moveFocused(int step) {
    const QModelIndex focused = currentIndex();
    if (!focused.isValid() || model_->isFiltered()) // among filtered rows a place is no place in the folder
        return;
    // A row placed by hand breaks the sorted order, so the list stops counting as sorted and the
    // mark goes.
    sort_.column = ContactListOrder::kNoSortColumn;
    showSortMark();
    const int to = focused.row() + step;
    if (to >= 0 && to < model_->contactCount())
        model_->moveContact(focused.row(), to);
    scrollTo(currentIndex(), PositionAtCenter);
    emit contactsModified(step < 0 ? QStringLiteral("Move contact up") : QStringLiteral("Move contact down"));
}

void ContactListView::composeEmail() {
    const ContactRecord* contact = focusedContact();
    const QString address = contact ? contact->text("DefEMailAddress") : QString();
    // Covers both cases, no focused row and a contact without an address.
    if (address.isEmpty())
        return;
    // Encoded, so that an address read from a file cannot add headers, a body or attachments.
    AddressLauncher::open(QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(address, "@")),
                          *opener_);
}

// Moves the focused row alone, however many are selected. dropDestination() turns the target row
// and the side of it into the position where the row ends, which is what moveContact() expects.
void ContactListView::dropFocusedRowOn(int target, DropPlace place) {
    if (model_->isFiltered())
        return;
    sort_.column = ContactListOrder::kNoSortColumn;
    showSortMark();
    const int from = currentIndex().row();
    if (from >= 0 && target >= 0 && target < model_->contactCount() && target != from && hasSelectedContact())
        model_->moveContact(from, ContactListOrder::dropDestination(from, target, place));
    emit contactsModified(QStringLiteral("Move contact"));
}

void ContactListView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete) {
        event->accept(); // acted on when released
        return;
    }
    // With a modifier held, or without a current row, the key goes on to QTreeView.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid() &&
        event->modifiers() == Qt::NoModifier) {
        event->accept(); // Enter on a row edits it, as a double click does
        emit editRequested();
        return;
    }
    QTreeView::keyPressEvent(event);
}

void ContactListView::keyReleaseEvent(QKeyEvent* event) {
    // A key held down can send repeated releases; only the real one deletes, so holding Delete
    // does not delete again and again.
    if (event->key() == Qt::Key_Delete && !event->isAutoRepeat()) {
        event->accept();
        deleteSelectedContacts();
        return;
    }
    QTreeView::keyReleaseEvent(event);
}

void ContactListView::mouseReleaseEvent(QMouseEvent* event) {
    // Read first, because QTreeView's handler resets the state and the end of a drag would then
    // pass for a click on the notes column.
    const bool dragging = state() == DraggingState;
    QTreeView::mouseReleaseEvent(event);
    const QModelIndex at = indexAt(event->position().toPoint());
    if (!dragging && event->button() == Qt::LeftButton && at.isValid() && at.column() == ContactListColumns::kNotes)
        emit notesColumnClicked();
}

void ContactListView::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    emit rowMenuRequested(event->globalPos());
}

void ContactListView::startDrag(Qt::DropActions) {
    // The rows stay where they are whatever the drop does: a drop inside the list moves the focused
    // row, a drop on a folder moves the selected contacts through the navigator.
    const QModelIndexList rows = selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(model_->mimeData(rows));
    // The result of exec() removes nothing here, unlike in QAbstractItemView::startDrag(), which
    // takes the dragged rows out after a move.
    drag->exec(Qt::MoveAction);
    // exec() returns once the drag is over, wherever it ended, so a flag left by the last
    // dragMoveEvent() is cleared here.
    draggingContacts_ = false;
}

// The empty area below the rows and the focused row itself take no drop.
bool ContactListView::acceptsDrop(const QPoint& position) const {
    const QModelIndex target = indexAt(position);
    return target.isValid() && target.row() != currentIndex().row();
}

void ContactListView::dragEnterEvent(QDragEnterEvent* event) {
    if (event->source() != this) {
        event->ignore();
        return;
    }
    QTreeView::dragEnterEvent(event);
    // Comes after the base class, which may have ignored the event; without acceptance no move
    // events would follow.
    event->acceptProposedAction();
}

void ContactListView::dragMoveEvent(QDragMoveEvent* event) {
    QTreeView::dragMoveEvent(event); // scrolls near the edges and draws the drop mark
    // Worked out anew at each move and after the base class, so this decision on the event is the
    // one that stands. dropEvent() relies on the value from the last move.
    draggingContacts_ = event->source() == this && acceptsDrop(event->position().toPoint());
    if (draggingContacts_) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void ContactListView::dragLeaveEvent(QDragLeaveEvent* event) {
    draggingContacts_ = false;
    QTreeView::dragLeaveEvent(event);
}

void ContactListView::dropEvent(QDropEvent* event) {
    // Taken before the flag is reset; a drop counts only if the last move was over a row that
    // accepts it.
    const bool ours = draggingContacts_ && event->source() == this;
    draggingContacts_ = false;
    // QTreeView::dropEvent() is not called, so the dragging state and the drop mark have to be
    // cleared here.
    setState(NoState);
    viewport()->update();
    if (!ours) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    const QPoint at = event->position().toPoint();
    const QModelIndex target = indexAt(at);
    const QRect rect = visualRect(target);
    // The lowest quarter of a row means below it, the rest above. For a row 20 high at y 40,
    // bottom() is 59, so y 54 and on is below and 40 to 53 above.
    const DropPlace place = at.y() >= rect.bottom() - rect.height() / 4 ? DropPlace::Below : DropPlace::Above;
    dropFocusedRowOn(target.row(), place);
}

// The cast holds because the constructor installs a ContactListHeader; another header class set on
// the view would break it.
int ContactListView::captionWidth(int column) const {
    return static_cast<const ContactListHeader*>(header())->captionWidth(column);
}

// Walks the places from the right, as the user sees them, and returns the column's own number, or
// -1 when all are hidden.
int ContactListView::lastShownColumn() const {
    for (int place = header()->count() - 1; place >= 0; --place)
        if (!header()->isSectionHidden(header()->logicalIndex(place)))
            return header()->logicalIndex(place);
    return -1;
}

void ContactListView::applySettings(const SettingsStore& settings) {
    const auto& columns = settings.contactListColumns;
    for (int c = 0; c < ContactListColumns::kCount; ++c) {
        // A stored width that is not positive leaves the section as it is, a too small one is
        // raised to the column's minimum, and the notes column ignores the stored width.
        const int width = columns[c].width > 0 && c != ContactListColumns::kNotes
                              ? std::max(columns[c].width, ContactListColumns::column(c).minimumWidth)
                              : header()->sectionSize(c);
        const bool atDefault = width == ContactListColumns::column(c).width && c != ContactListColumns::kNotes;
        settingWidths_[c] = width;
        // A column at its built-in width is widened until its caption fits. With a built-in width
        // of 60 and a caption needing 75, the section gets 75 while settingWidths_ keeps 60.
        givenWidths_[c] = atDefault ? std::max(width, captionWidth(c)) : width;
        header()->resizeSection(c, givenWidths_[c]);
        setColumnShown(c, columns[c].visible);
        // Has to follow setColumnShown(), which may have kept the widened size; the width from the
        // settings replaces it.
        if (!columns[c].visible)
            hiddenWidths_[c] = width;
    }
    // Places are applied only when they name every column once.
    std::vector<int> byPlace(ContactListColumns::kCount);
    std::iota(byPlace.begin(), byPlace.end(), 0);
    // Sorts the column numbers by their stored position. The positions 2, 0, 1 give 1, 2, 0, and
    // each place then finds its own number; with 0, 1, 1 the last place finds 1 instead of 2 and
    // the order is left alone.
    std::stable_sort(byPlace.begin(), byPlace.end(),
                     [&](int a, int b) { return columns[a].position < columns[b].position; });
    bool wholeSet = true;
    for (int place = 0; place < ContactListColumns::kCount; ++place)
        wholeSet = wholeSet && columns[byPlace[place]].position == place;
    // Filled from the left, so a later move takes its section from further right and does not
    // disturb the places already set.
    if (wholeSet)
        for (int place = 0; place < ContactListColumns::kCount; ++place)
            header()->moveSection(header()->visualIndex(byPlace[place]), place);
    // Any direction other than 1 counts as ascending.
    setSortState({settings.contactListSortColumn,
                  settings.contactListSortDirection == 1 ? Qt::DescendingOrder : Qt::AscendingOrder});
}

void ContactListView::storeSettings(SettingsStore& settings) const {
    for (int c = 0; c < ContactListColumns::kCount; ++c) {
        SettingsStore::ContactListColumn& column = settings.contactListColumns[c];
        column.visible = !isColumnHidden(c);
        const int shown = header()->sectionSize(c);
        // The last shown column is stretched to fill the view and a column still at its given
        // width was not resized, so neither width is the user's choice.
        const bool notChosen = givenWidths_[c] > 0 && (shown == givenWidths_[c] || c == lastShownColumn());
        // In the example of 60 widened to 75, a section still at 75 is stored as 60, and one
        // dragged to 90 as 90. A hidden column stores its kept width.
        column.width = !column.visible ? hiddenWidths_[c] : notChosen ? settingWidths_[c] : shown;
        column.position = header()->visualIndex(c);
    }
    settings.contactListSortColumn = sort_.column;
    settings.contactListSortDirection = sort_.order == Qt::DescendingOrder ? 1 : 0;
}
