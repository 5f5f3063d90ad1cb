#pragma once

#include "core/contacts/BulkUpdateFlag.h"
#include "core/contacts/ContactListOrder.h"
#include "core/model/FolderTree.h"
#include "core/storage/ContactFile.h"
#include "core/storage/FileFingerprint.h"
#include "core/sync/SyncState.h"
#include "core/undo/UndoHistory.h"
#include "core/util/OperationResult.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class PictureHold;
class SearchWarmup;
class TreeSnapshot;
class WriterLock;

// The open contact file: its folder tree, its name (the untitled name until it is first saved), the
// modified flag and the password in force. Every command that reads, changes or writes the open file
// goes through it. A refused read leaves everything as it was; a failed save leaves the file on disk
// as it was and the document modified. A file is read whole, so whatever happens to it on disk
// afterwards costs no contact; a save first makes sure it does not write over another program's
// changes.
class ContactDocument final : public QObject {
    Q_OBJECT
public:
    struct SaveResult {
        // ChangedOnDisk: another program changed the file since it was read or last saved.
        // ReadOnly: the file's permissions let nobody write it. Busy: another program is changing it.
        // TextsShortened: some texts do not fit their fields in the form the file is written in (a
        // file moving to the Unicode form); the error lists them.
        enum class Status { Saved, Failed, ChangedOnDisk, ReadOnly, Busy, TextsShortened };
        Status status = Status::Failed;
        QString error; // what went wrong, in the system's words; when saved, pictures left unconverted
        bool ok() const { return status == Status::Saved; }
    };
    // What the user has agreed to for one save; {} agrees to nothing.
    struct SaveConsent {
        bool overwriteChangedFile;
        bool replaceReadOnlyFile;
        bool shortenTexts; // write texts that do not fit, shortened
    };
    // How the file on disk stands against what was read or last written.
    enum class DiskState { Same, Changed, Missing, Untitled };

    explicit ContactDocument(QObject* parent = nullptr);
    ~ContactDocument() override;

    FolderTree& tree() { return m_tree; }
    const FolderTree& tree() const { return m_tree; }
    // Set while the tree is rebuilt (a file read, a folder unpacked, every contact removed): the
    // views' focus and change handlers wait.
    BulkUpdateFlag& bulkUpdate() { return m_bulk; }

    QString fileName() const { return m_fileName; } // the untitled name while untitled
    bool isUntitled() const;
    bool isModified() const { return m_modified; }
    void setModified(bool modified);
    // The key of a protected file, which every save seals it with; nullptr for an unprotected file.
    const std::shared_ptr<const FileKey>& fileKey() const { return m_fileKey; }
    bool isProtected() const { return m_fileKey != nullptr; }
    void setFileKey(std::shared_ptr<const FileKey> key); // the file is modified
    // Asks whoever holds contacts outside the tree (the contact list) to pack them (aboutToSave), so
    // the tree is current for a reader such as an export; every save does it first.
    void collectHeldContacts();

    // At start: a new file's tree under the untitled name, not modified, no password.
    void reset();
    // File New: a new file's tree under the untitled name, modified; the password in force stays.
    void newFile();
    // Reads a file and, only when it is read, takes its folders, password and name.
    [[nodiscard]] ContactFile::ReadResult open(const QString& path, const ContactFile::PasswordPrompt& prompt);
    // After each open, fold the file's texts for the search on a thread of its own (the window's
    // choice; a one-off command searches at once and gains nothing from it).
    void setWarmsSearchAfterOpen(bool warms) { m_warmsSearch = warms; }
    // The contact list's order, in which the large folders are laid out ahead along with the folding.
    void setListOrderToPrepare(const ContactListOrder::SortState& sort) { m_listOrder = sort; }
    // Waits until the folding begun by the last open is done; at once when none was begun.
    void waitForSearchWarmup();
    // Reads the file again from disk with the password prompt; the same as open().
    [[nodiscard]] ContactFile::ReadResult reload(const ContactFile::PasswordPrompt& prompt);
    // Writes to the file's name, or to `path`, which becomes the file's name once written. Refused
    // without consent when another program changed the file since it was read or written, or when
    // the file is read-only; refused when another program holds the writer lock.
    [[nodiscard]] SaveResult save(bool makeBak, SaveConsent consent = {});
    [[nodiscard]] SaveResult saveAs(const QString& path, bool makeBak, SaveConsent consent = {});
    DiskState diskState();

    // The folders' bindings to address books, read from the file's side file when it is opened and
    // written beside it with every save (see SyncState).
    const SyncState& syncState() const { return m_syncState; }
    SyncState& syncState() { return m_syncState; }

    // Gives a folder a whole new set of contacts (a sync brought them in line with an address book),
    // recorded as one undo step named `what`. Refused, changing nothing, when the folder's contacts
    // cannot all be read.
    OperationResult replaceContacts(Folder& folder, const QByteArray& block, int count, const QString& what);

    // Takes the writer lock of `path` until the document is destroyed or another lock is taken,
    // for a read-change-write that nobody may interleave with (the command line). Waits up to
    // `waitMs`; on failure gives the reason.
    [[nodiscard]] bool holdWriterLock(const QString& path, int waitMs, QString* why);

    // Adds contacts at the end of a folder's stored contacts: `append` writes them packed at the end
    // of the block it is given and returns how many it wrote. The folder's count follows and the file
    // is modified. Refused, changing nothing, when the folder's contacts cannot all be read.
    OperationResult addContacts(Folder& folder, const std::function<int(QByteArray& block)>& append);

    // A command that changes the stored contacts of several folders at once (a merge): whoever holds
    // contacts outside the tree packs them and lets go of them (aboutToRestore), `change` edits the
    // tree and says which contact to show, and what it changed is recorded as one step `what`; the
    // contact is then shown as after an undo (changeShown). A refused change shows the contacts again
    // as they were.
    struct Shown {
        Folder* folder = nullptr;
        int place = 0;
    };
    OperationResult changeStoredContacts(const QString& what, const std::function<OperationResult(Shown&)>& change);

    // The undo history. Each command that changes the file ends by recording the change, named for
    // the menu ("Delete 3 contacts"), as one step: whatever changed since the last step, so a
    // change that is not recorded is taken into the next one. Nothing changed, no step. Pictures
    // the command took away from the pictures folder come with it. The file is modified.
    void recordChange(const QString& what, std::shared_ptr<PictureHold> pictures = {});
    // A one-off command keeps no history: recording only marks the file modified.
    void setKeepsHistory(bool keeps);
    bool canUndo() const { return m_history.canUndo(); }
    bool canRedo() const { return m_history.canRedo(); }
    QString undoText() const; // what Undo would take back; empty when nothing
    QString redoText() const;
    const UndoHistory& history() const { return m_history; }
    struct UndoResult {
        bool ok = false;
        QString what;             // the step undone or redone
        QString problem;          // why nothing happened, when something should have
        Folder* folder = nullptr; // the folder shown after it
        std::vector<int> places;  // the contacts it changed there (stored order, from 0)
    };
    // Takes the last step back, or makes the next one again. The file is modified unless it now
    // stands where it was saved. The tree's focus moves to the folder the step changed.
    UndoResult undo();
    UndoResult redo();
    // Focuses the folder and asks whoever shows its contacts to show the one at `place` (stored
    // order, from 0), as after an undo.
    void showContact(Folder* folder, int place);

signals:
    // Before every write: whoever holds contacts outside the tree (the contact list) packs them.
    void aboutToSave();
    // The tree's content was replaced (a file read, a new file).
    void contentReplaced();
    // Around addContacts: whoever holds the folder's contacts outside the tree (the contact list)
    // packs them before and reads them again after.
    void contactsAboutToBeAdded(Folder* folder);
    void contactsAdded(Folder* folder);
    // An undo, a redo or a change of the stored contacts (changeStoredContacts) is about to change
    // the tree: whoever holds contacts outside it (collected already) lets go of them.
    void aboutToRestore();
    // After an undo, a redo or a change of the stored contacts: the folder it shows (focused) and the places of the
    // contacts it changed there; whoever let go of contacts at aboutToRestore shows that folder's again.
    void changeShown(Folder* folder, const std::vector<int>& places);
    void historyChanged();
    void modifiedChanged(bool modified);
    void fileNameChanged(const QString& fileName);

private:
    SaveResult writeTo(const QString& path, bool makeBak, SaveConsent consent);
    SaveResult writeLocked(const QString& path, bool makeBak, SaveConsent consent);
    void setFileName(const QString& name);
    UndoResult travel(bool back);
    void showUnchanged();
    void forgetHistory();
    void takeBaseline();
    void recordPendingChange();
    void pushStep(const QString& what, std::shared_ptr<PictureHold> pictures);

    FolderTree m_tree;
    BulkUpdateFlag m_bulk;
    QString m_fileName;
    std::shared_ptr<const FileKey> m_fileKey;
    bool m_modified = false;
    FileFingerprint m_onDisk; // what the file held when last read or written here
    std::unique_ptr<WriterLock> m_heldLock;
    bool m_warmsSearch = false;
    ContactListOrder::SortState m_listOrder;
    std::unique_ptr<SearchWarmup> m_searchWarmup;
    UndoHistory m_history;
    bool m_keepsHistory = true;
    std::unique_ptr<TreeSnapshot> m_baseline; // the tree as the last step left it
    std::shared_ptr<const FileKey> m_baselineKey;
    SyncState m_syncState;
};
