/*
 * Keeps the contact list in step with the navigator's focused folder. Leaving a folder packs the
 * rows back into its block; entering one clears the list, unpacks the new folder's block and
 * focuses a row, or asks for a placeholder or the welcome panel. Clearing never packs, so a caller
 * that wants to keep changed rows has to pack first. listFolder_ names the folder whose contacts
 * the list stands for and is null for a home folder or none, and the shared bulk flag holds the
 * handlers back while rows are exchanged.
 */
#include "ui/contacts/FolderFocusController.h"

#include "core/model/FolderTree.h"
#include "core/navigator/FolderCommands.h"
#include "core/shell/HelpTopics.h"
#include "ui/common/MessagePresenter.h"
#include "ui/common/WaitCursor.h"
#include "ui/contacts/ContactListModel.h"
#include "ui/contacts/ContactListView.h"
#include "ui/navigator/FolderTreeModel.h"

#include <QApplication>

namespace {

// Holds back the list's repainting while its rows are rebuilt, also on an early return.
class FrozenList {
public:
    // Remembers the earlier state instead of simply enabling again at the end, so scopes can nest:
    // an inner one restores "disabled" and only the outermost lets the list repaint.
    explicit FrozenList(QWidget& list) : list_(list), wasEnabled_(list.updatesEnabled()) {
        list_.setUpdatesEnabled(false);
    }
    ~FrozenList() { list_.setUpdatesEnabled(wasEnabled_); }
    FrozenList(const FrozenList&) = delete;
    FrozenList& operator=(const FrozenList&) = delete;

private:
    QWidget& list_;
    bool wasEnabled_;
};

// Asked in this order, and each needs a Yes, so the length of this list is the number of
// confirmations.
const QStringList& removeAllQuestions() {
    static const QStringList questions = {
        QStringLiteral("Are you sure you want to remove all Addresses?\r\n\r\n"
                       "This will clear ALL the Addresses from this Quorvin file."),
        QStringLiteral("Are you REALLY sure you want to completely remove all Addresses?"),
        QStringLiteral("FINAL WARNING: Do you realise, this will empty all Addresses from this current Quorvin file "
                       "not to be mixed with deleting individual or selected Addresses?")};
    return questions;
}

} // namespace

FolderFocusController::FolderFocusController(FolderTree& tree, ContactListView& list, BulkUpdateFlag& bulk,
                                             MessagePresenter& messages, QObject* parent)
    : QObject(parent), tree_(tree), list_(list), bulk_(bulk), messages_(messages) {
    // With one flag for both, a quiet scope opened here also silences the list's focus and change
    // handlers.
    list_.setBulkUpdateFlag(bulk_);
    connect(&list_, &ContactListView::contactsDeleted, this, &FolderFocusController::lowerCount);
}

void FolderFocusController::followNavigator(FolderTreeModel& navigator) {
    navigator_ = &navigator;
    connect(&navigator, &FolderTreeModel::focusLeaving, this, &FolderFocusController::folderFocusLeaving);
    connect(&navigator, &FolderTreeModel::focusEntered, this, &FolderFocusController::folderFocusEntered);
    connect(&navigator, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            &FolderFocusController::foldersAboutToBeRemoved);
    connect(&navigator, &QAbstractItemModel::modelAboutToBeReset, this, &FolderFocusController::dropList);
}

void FolderFocusController::folderFocusLeaving(Folder* oldFolder) {
    // Only the folder whose contacts are in the list is packed: a home folder's block never went
    // into the list, and packing the empty list into it would lose what it holds.
    if (bulk_.isSet() || !oldFolder || oldFolder != listFolder_)
        return;
    pack(*oldFolder);
    oldFolder->unreadableRest.clear(); // now at the end of its block again
}

void FolderFocusController::folderFocusEntered(Folder* newFolder) {
    if (bulk_.isSet())
        return;
    if (navigator_ && newFolder && navigator_->lastDropFolder() == newFolder)
        navigator_->setLastDropFolder(nullptr);
    // The old folder's rows are discarded here; folderFocusLeaving() has to have packed them by
    // now.
    dropList();
    if (!newFolder) {
        // No folder keeps the focus (its folder was deleted): nothing to show.
        emit welcomePanelShown(false);
        emit cardPlaceholderRequested(ContactListView::noRecordsSelectedText());
    } else if (newFolder->record.isHome()) {
        emit welcomePanelShown(true);
    } else {
        emit welcomePanelShown(false);
        // Set for an empty folder too, so that contacts added to it later are recognised as
        // belonging in the list.
        listFolder_ = newFolder;
        if (newFolder->contactsSize() == 0)
            emit cardPlaceholderRequested(emptyFolderText());
        else
            unpackInto(*newFolder);
    }
    emit contactsListed();
    emit commandStateChanged();
}

void FolderFocusController::unpackInto(Folder& folder) {
    OperationResult read = OperationResult::done();
    int first = -1;
    {
        // Rows are replaced and selected under the flag, so the list does not report each
        // intermediate state. The scope ends before focusRow() below, whose focus change must be
        // reported for the card to load the contact.
        BulkUpdateFlag::Scope quiet(bulk_);
        FrozenList frozen(list_);
        read = list_.contacts()->unpack(folder, list_.sortState());
        listFolderUnread_ = folder.contactsLost(); // a block that was read is in the list now
        first = list_.selectRowsMarkedInRecords();
    }
    tree_.notifyChanged(&folder); // its count
    // Damage does not end the method: the contacts that could be read are still listed and
    // focused.
    if (!read.ok())
        emit blockDamaged(folder.record.name(), read.why());
    // With three contacts and none marked, first goes from -1 to 0 and the top row takes the
    // focus; with no contacts it stays -1 and the placeholder is requested.
    if (first < 0 && list_.contacts()->contactCount() > 0)
        first = 0;
    if (first < 0) {
        emit cardPlaceholderRequested(emptyFolderText());
        return;
    }
    FrozenList frozen(list_);
    list_.focusRow(first);
}

void FolderFocusController::dropList() {
    BulkUpdateFlag::Scope quiet(bulk_);
    list_.contacts()->clear();
    listFolder_ = nullptr;
    listFolderUnread_ = false;
}

void FolderFocusController::foldersAboutToBeRemoved(const QModelIndex& parent, int first, int last) {
    if (!navigator_ || !listFolder_)
        return;
    // The rows still exist at this point, so their indexes still lead to folders. Removing a
    // parent takes the listed folder along, hence the isInside() test. The list is dropped without
    // packing, as the block goes away with its folder.
    for (int row = first; row <= last; ++row)
        if (Folder* removed = navigator_->folder(navigator_->index(row, 0, parent));
            removed && listFolder_->isInside(removed)) {
            dropList();
            return;
        }
}

void FolderFocusController::pack(Folder& folder) {
    // The list does not hold what such a block contains, so packing would replace the stored
    // contacts with the list's rows.
    if (&folder == listFolder_ && listFolderUnread_)
        return;
    const WaitCursor wait;
    FrozenList frozen(list_);
    list_.contacts()->pack(folder, list_.selectedRows());
}

void FolderFocusController::packFocusedFolder() {
    // Does nothing if the listed folder no longer has the tree's focus.
    if (listFolder_ && listFolder_ == tree_.focused())
        pack(*listFolder_);
}

void FolderFocusController::lowerCount(int deleted) {
    if (!listFolder_)
        return;
    // Stops at zero: a stored count of 2 with 3 rows deleted gives 0, not -1.
    listFolder_->record.setContactCount(std::max(0, listFolder_->record.contactCount() - deleted));
    tree_.notifyChanged(listFolder_);
}

void FolderFocusController::raiseCount() {
    if (!listFolder_)
        return;
    listFolder_->record.setContactCount(listFolder_->record.contactCount() + 1);
    tree_.notifyChanged(listFolder_);
}

void FolderFocusController::selectStoredPlaces(Folder* folder, const std::vector<int>& places) {
    ContactListModel& contacts = *list_.contacts();
    const int count = contacts.contactCount();
    if (folder != listFolder_ || !listTakesContacts() || count == 0 || places.empty())
        return;
    // Old marks go first, because selectRowsMarkedInRecords() selects whatever is marked, not just
    // the places given here.
    for (int row = 0; row < count; ++row)
        contacts.setMarked(row, false);
    int focus = -1;
    for (const int place : places) {
        // Places count in stored order, rows in the sorted order on screen. A place past the end
        // is taken as the last one: with 5 contacts, place 7 becomes 4. The first place that has a
        // row gets the focus, even if another marked row is higher up.
        const int row = contacts.rowOfStoredPlace(std::min(place, count - 1));
        if (row < 0)
            continue;
        contacts.setMarked(row, true);
        if (focus < 0)
            focus = row;
    }
    list_.selectRowsMarkedInRecords();
    if (focus >= 0)
        list_.focusRow(focus, QAbstractItemView::PositionAtCenter);
}

void FolderFocusController::removeAllContacts() {
    // An answer other than Yes returns before anything has been changed.
    for (const QString& question : removeAllQuestions())
        if (messages_.askYesNo(MessageKind::Warning, question, HelpTopics::deletingAllContacts()) != MessageResult::Yes)
            return;
    list_.contacts()->clear();
    // The blocks are about to be emptied, so there is nothing unread left to protect and later
    // packing is allowed again.
    listFolderUnread_ = false;
    {
        BulkUpdateFlag::Scope quiet(bulk_);
        FolderCommands::removeAllContacts(tree_);
    }
    if (listFolder_)
        emit cardPlaceholderRequested(emptyFolderText());
    // Sent last, so whoever records the change finds the folders already emptied.
    emit contactsModified(QStringLiteral("Remove all contacts"));
}
