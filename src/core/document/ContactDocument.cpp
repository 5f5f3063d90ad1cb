/*
 * Runs the life of one open contact file: reading, editing, saving and undoing all pass through
 * here and leave the tree, name, key, disk fingerprint, sync state and history in step. Undo works
 * by comparison: a baseline snapshot of the tree is kept, and recording a change stores the
 * difference between it and the tree as it stands, then takes a new baseline. Contacts held
 * outside the tree are therefore collected by signal before a comparison or a write. Saving goes
 * from `save` or `saveAs` through `writeTo`, which sees to the writer lock, to `writeLocked`,
 * which does the checks and the writing. `undo` and `redo` share `travel`, which lets go of the
 * baseline while a step is applied and takes it again afterwards.
 */
#include "core/document/ContactDocument.h"

#include "core/log/LogCategories.h"
#include "core/model/FolderContactBlock.h"
#include "core/pictures/PictureKey.h"
#include "core/pictures/PictureSealing.h"
#include "core/search/SearchWarmup.h"
#include "core/settings/AppPaths.h"
#include "core/storage/AutoSaveClock.h"
#include "core/storage/WriterLock.h"
#include "core/undo/PictureHold.h"
#include "core/undo/TreeSnapshot.h"

#include <QDir>
#include <QFileInfo>

#include <new>

namespace {

const QString kNoMemory = QStringLiteral("There is not enough memory for it; close other programs and try again.");

} // namespace

// A baseline is taken at once, so that `recordChange` has something to compare with before a file
// is opened or made.
ContactDocument::ContactDocument(QObject* parent) : QObject(parent), m_fileName(AutoSaveClock::untitledFileName()) {
    takeBaseline();
}

// The key for pictures is set through static calls and is not a member, so it would outlast the
// document if it were not cleared here.
ContactDocument::~ContactDocument() {
    PictureKey::open(nullptr);
}

bool ContactDocument::isUntitled() const {
    return AutoSaveClock::isUntitled(m_fileName);
}

// The signal is sent for a real change of the flag alone, so callers may set it again freely.
void ContactDocument::setModified(bool modified) {
    if (m_modified == modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

// The baseline keeps the old key, so the next recorded step sees the difference and can take the
// password change back too. `PictureKey::change` is for a new key on the same content;
// `PictureKey::open` goes with content that is replaced.
void ContactDocument::setFileKey(std::shared_ptr<const FileKey> key) {
    m_fileKey = std::move(key);
    PictureKey::change(m_fileKey);
    setModified(true);
}

void ContactDocument::collectHeldContacts() {
    emit aboutToSave();
}

void ContactDocument::setFileName(const QString& name) {
    if (m_fileName == name)
        return;
    m_fileName = name;
    emit fileNameChanged(name);
}

void ContactDocument::reset() {
    // The warm-up was built over this tree, so it goes before the tree is emptied.
    m_searchWarmup.reset();
    {
        BulkUpdateFlag::Scope bulk(m_bulk);
        m_tree.clear();
        m_tree.setLastFolderId(100);
        m_tree.buildNewFile();
    }
    m_fileKey.reset();
    PictureKey::open(nullptr);
    m_onDisk = {};
    m_syncState = {};
    setFileName(AutoSaveClock::untitledFileName());
    setModified(false);
    // Comes after the tree and the key have their final values, because the new baseline is taken
    // from both.
    forgetHistory();
    emit contentReplaced();
}

void ContactDocument::newFile() {
    m_searchWarmup.reset();
    {
        BulkUpdateFlag::Scope bulk(m_bulk);
        m_tree.buildNewFile();
    }
    m_onDisk = {};
    m_syncState = {};
    setFileName(AutoSaveClock::untitledFileName());
    setModified(true);
    forgetHistory();
    // `travel` sets the modified flag from the history's saved place. A new file has never been
    // saved, so that place is given up; otherwise undoing back to the start would show the file as
    // unmodified.
    m_history.forgetSavedState();
    emit contentReplaced();
}

// The file is read into a tree of its own, and the members are touched only after the read
// succeeded. A wrong password, damage or lack of memory therefore leaves the open file, its key
// and its history in place.
ContactFile::ReadResult ContactDocument::open(const QString& path, const ContactFile::PasswordPrompt& prompt) {
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    ContactFile::ReadResult result;
    {
        BulkUpdateFlag::Scope bulk(m_bulk);
        FolderTree fresh;
        try {
            result = ContactFile::read(fullPath, fresh, prompt);
        } catch (const std::bad_alloc&) {
            result = {ContactFile::ReadStatus::Unreadable, kNoMemory, {}, {}};
        }
        if (!result.ok()) {
            // Cancelling the password prompt is the user's choice, so it is returned without a
            // warning in the log.
            if (result.status != ContactFile::ReadStatus::Cancelled)
                qCWarning(lcFile) << "not opened:" << QDir::toNativeSeparators(fullPath)
                                  << ContactFile::statusName(result.status) << result.message;
            return result;
        }
        m_tree.takeContentFrom(fresh);
        if (Folder* first = m_tree.first(); first && !m_tree.focused()) {
            // Something must be shown, but that is no choice of a focus: the file goes on naming none.
            const std::optional<qint32> named = m_tree.focusedIdAsRead();
            m_tree.setSelected(first, true);
            m_tree.setFocused(first);
            m_tree.setFocusedIdAsRead(named);
        }
    }
    m_fileKey = result.fileKey;
    PictureKey::open(m_fileKey);
    // The fingerprint comes with the read and is not taken afresh here, so it describes the
    // content now in the tree even if the file has changed on disk since.
    m_onDisk = result.fingerprint;
    // The side file is read with the same key as the contact file. Damage in it is logged and does
    // not stop the opening.
    m_syncState = SyncState::read(fullPath, m_fileKey.get());
    if (!m_syncState.damage().isEmpty())
        qCWarning(lcSync) << m_syncState.damage();
    setFileName(fullPath);
    setModified(false);
    m_searchWarmup = m_warmsSearch ? std::make_unique<SearchWarmup>(m_tree, m_listOrder) : nullptr;
    forgetHistory();
    emit contentReplaced();
    return result;
}

void ContactDocument::waitForSearchWarmup() {
    if (m_searchWarmup)
        m_searchWarmup->wait();
}

ContactFile::ReadResult ContactDocument::reload(const ContactFile::PasswordPrompt& prompt) {
    return open(m_fileName, prompt);
}

ContactDocument::SaveResult ContactDocument::save(bool makeBak, SaveConsent consent) {
    if (isUntitled())
        return {SaveResult::Status::Failed, QStringLiteral("The file has no name yet.")};
    return writeTo(m_fileName, makeBak, consent);
}

// The new name is taken after the write succeeded. Until then `m_fileName` is still the old one,
// so the check for another program's changes in `writeLocked` applies only when both names lead to
// the same file.
ContactDocument::SaveResult ContactDocument::saveAs(const QString& path, bool makeBak, SaveConsent consent) {
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    SaveResult result = writeTo(fullPath, makeBak, consent);
    if (result.ok())
        setFileName(fullPath);
    return result;
}

ContactDocument::DiskState ContactDocument::diskState() {
    if (isUntitled())
        return DiskState::Untitled;
    // With no fingerprint there is nothing to compare, so an existing file counts as changed and a
    // save to it needs consent.
    if (!m_onDisk.isValid())
        return QFileInfo::exists(m_fileName) ? DiskState::Changed : DiskState::Missing;
    switch (m_onDisk.compareWith(m_fileName)) {
    case FileFingerprint::Change::None:
        return DiskState::Same;
    case FileFingerprint::Change::Missing:
        return DiskState::Missing;
    case FileFingerprint::Change::Changed:
        break;
    }
    return DiskState::Changed;
}

// The new lock is acquired in a local first, so a busy file leaves the lock held so far untouched.
// `why` is written only on failure and must not be null.
bool ContactDocument::holdWriterLock(const QString& path, int waitMs, QString* why) {
    auto lock = std::make_unique<WriterLock>(path);
    if (lock->acquire(waitMs) == WriterLock::Status::Busy) {
        *why = QStringLiteral("\"%1\" is being changed by %2; try again when it is done.")
                   .arg(QDir::toNativeSeparators(lock->contactFile()), lock->holder());
        return false;
    }
    m_heldLock = std::move(lock);
    return true;
}

// One writer at a time: the lock is taken for the save unless this document already holds it.
ContactDocument::SaveResult ContactDocument::writeTo(const QString& path, bool makeBak, SaveConsent consent) {
    // Targets are compared instead of the paths as given, so another spelling that leads to the
    // locked file still finds the lock held.
    if (m_heldLock && m_heldLock->contactFile() == SafeFileWriter::targetOf(path))
        return writeLocked(path, makeBak, consent);
    // Waits up to two seconds. The lock lives until `writeLocked` has returned, so it also covers
    // the pictures and the side file written after the contact file.
    WriterLock lock(path);
    if (lock.acquire(2000) == WriterLock::Status::Busy)
        return {SaveResult::Status::Busy,
                QStringLiteral("\"%1\" is being changed by %2, so it was not saved. Try again when it is done.")
                    .arg(QDir::toNativeSeparators(lock.contactFile()), lock.holder())};
    return writeLocked(path, makeBak, consent);
}

namespace {

// Lists at most twelve texts and counts the rest: 15 cuts give 12 lines and "... and 3 more.",
// while exactly 12 give no closing line.
QString shortenedTextsMessage(const std::vector<TextCut>& cuts) {
    constexpr std::size_t kListed = 12;
    QString text = QStringLiteral("These texts do not fit their fields in the Unicode form the file is saved in now, "
                                  "so they would be shortened:");
    for (std::size_t i = 0; i < std::min(cuts.size(), kListed); ++i)
        text += QStringLiteral("\r\n") + TextFormConversion::describe(cuts[i]);
    if (cuts.size() > kListed)
        text += QStringLiteral("\r\n... and %1 more.").arg(cuts.size() - kListed);
    return text;
}

} // namespace

// Expects the writer lock to be held. The refusals come before the write, so the caller can ask
// the user and call again with the consent that was missing.
ContactDocument::SaveResult ContactDocument::writeLocked(const QString& path, bool makeBak, SaveConsent consent) {
    // Another program's changes are never written over unasked; a file merely touched, or copied
    // back unchanged, is no change.
    if (!consent.overwriteChangedFile && !isUntitled() &&
        SafeFileWriter::targetOf(path) == SafeFileWriter::targetOf(m_fileName) && diskState() == DiskState::Changed)
        return {SaveResult::Status::ChangedOnDisk,
                QStringLiteral("\"%1\" was changed on disk by another program since it was opened or last saved here.")
                    .arg(QDir::toNativeSeparators(m_fileName))};
    // The order matters: contacts held outside reach the tree first, then unrecorded changes
    // become a step, and then the texts are checked. A refusal for shortened texts can thus leave
    // a new undo step behind, though nothing was written.
    collectHeldContacts();
    recordPendingChange();
    if (!consent.shortenTexts)
        if (const std::vector<TextCut> cuts = ContactFile::textCutsOnSave(m_tree); !cuts.empty())
            return {SaveResult::Status::TextsShortened, shortenedTextsMessage(cuts)};
    SafeFileWriter::Result written;
    try {
        BulkUpdateFlag::Scope bulk(m_bulk);
        written = ContactFile::save(path, m_tree, m_fileKey.get(),
                                    SafeFileWriter::Options{makeBak, consent.replaceReadOnlyFile, {}});
    } catch (const std::bad_alloc&) {
        written = {false, SafeFileWriter::Status::Failed, kNoMemory, {}};
    }
    if (!written.ok) {
        qCWarning(lcFile) << "save failed:" << written.error;
        // A read-only file is told apart from other failures because `replaceReadOnlyFile` can
        // answer it.
        return {written.status == SafeFileWriter::Status::ReadOnly ? SaveResult::Status::ReadOnly
                                                                   : SaveResult::Status::Failed,
                written.error};
    }
    // From here on the save counts as done. Trouble with pictures or the side file is added to the
    // notes and returned with the status Saved.
    m_onDisk = written.written;
    setModified(false);
    // Blocks now held as written are no change; the history's place is the saved one.
    takeBaseline();
    // Undoing or redoing back to this place later clears the modified flag again.
    m_history.markSaved();
    emit historyChanged();
    // The file is safe on disk; its pictures follow its form, and any left behind are only named.
    QString notes = PictureSealing::bringInLine(m_tree, AppPaths::imagesFolder(), m_fileKey.get());
    // The side file comes after the file: a side file behind its file only makes the next sync pair
    // contacts and cards again by their UIDs, while one ahead of it would take contacts for deleted.
    if (const QString why = m_syncState.write(path, m_fileKey.get()); !why.isEmpty()) {
        qCWarning(lcSync) << "sync state not written:" << why;
        notes += (notes.isEmpty() ? QString() : QStringLiteral("\n")) +
                 QStringLiteral("The folders' sync state was not written beside the file: %1").arg(why);
    }
    return {SaveResult::Status::Saved, notes};
}

// `count` is stored as given, so it must match the contacts packed in `block`.
OperationResult ContactDocument::replaceContacts(Folder& folder, const QByteArray& block, int count,
                                                 const QString& what) {
    collectHeldContacts();
    if (!folder.readContacts() || folder.contactsLost())
        return OperationResult::failed(
            QStringLiteral("The contacts of the folder \"%1\" cannot be read (%2), so they are left as they are.")
                .arg(folder.record.name(), folder.contactsProblem()));
    emit contactsAboutToBeAdded(&folder);
    folder.setContacts(block);
    folder.unreadableRest.clear();
    folder.record.setContactCount(count);
    m_tree.notifyChanged(&folder);
    // Must come before `recordChange`, which collects held contacts once more: whoever holds this
    // folder's contacts has to have read the new block by then, or the old ones could be packed
    // over it.
    emit contactsAdded(&folder);
    recordChange(what);
    return OperationResult::done();
}

OperationResult ContactDocument::addContacts(Folder& folder, const std::function<int(QByteArray& block)>& append) {
    // Whoever packs its contacts here waits for `contactsAdded` to read them again, so the
    // refusals below send it too.
    emit contactsAboutToBeAdded(&folder);
    std::optional<QByteArray> block = folder.readContacts();
    QByteArray unreadable;
    // Contacts written behind damaged bytes could never be read back.
    const QString damage = block ? FolderContactBlock::unpackEach(
                                       *block, [](ContactRecord&&) {}, &unreadable)
                                 : folder.contactsProblem();
    if (!damage.isEmpty()) {
        emit contactsAdded(&folder);
        return OperationResult::failed(
            QStringLiteral("The contacts of the folder \"%1\" cannot all be read (%2), so nothing is added to it.")
                .arg(folder.record.name(), damage));
    }
    folder.setContacts({}); // the block grows in place instead of being copied
    // Marks where the old contacts end. If the block held 5000 bytes and memory runs out after 300
    // more, cutting it back to 5000 drops the half-written addition.
    const qsizetype before = block->size();
    int added = 0;
    try {
        added = append(*block);
    } catch (const std::bad_alloc&) {
        // The folder gets back exactly what it held.
        block->truncate(before);
        folder.setContacts(std::move(*block));
        emit contactsAdded(&folder);
        return OperationResult::failed(
            QStringLiteral("Nothing was added to the folder \"%1\": %2").arg(folder.record.name(), kNoMemory));
    }
    folder.setContacts(std::move(*block));
    // The count grows by what `append` reports: 40 contacts and 3 added give 43. No step is
    // recorded here; the addition goes into the next one recorded.
    folder.record.setContactCount(folder.record.contactCount() + added);
    m_tree.notifyChanged(&folder);
    if (added > 0)
        setModified(true);
    emit contactsAdded(&folder);
    return OperationResult::done();
}

// A null baseline is how the rest of the class knows that no history is kept. The key is
// remembered beside it because it is not part of the snapshot.
void ContactDocument::takeBaseline() {
    m_baseline = m_keepsHistory ? std::make_unique<TreeSnapshot>(TreeSnapshot::of(m_tree)) : nullptr;
    m_baselineKey = m_fileKey;
}

void ContactDocument::forgetHistory() {
    m_history.clear();
    takeBaseline();
    emit historyChanged();
}

void ContactDocument::setKeepsHistory(bool keeps) {
    m_keepsHistory = keeps;
    forgetHistory();
}

// Without a baseline there is no step to carry the pictures, so the hold is simply let go.
void ContactDocument::recordChange(const QString& what, std::shared_ptr<PictureHold> pictures) {
    if (!m_baseline) {
        setModified(true);
        return;
    }
    collectHeldContacts();
    pushStep(what, std::move(pictures));
}

// Needs a baseline and a tree that is already current. Keys are compared by pointer, so a newly
// made key object counts as a change. A step left empty after key and pictures are added is
// dropped, and the modified flag stays as it was.
void ContactDocument::pushStep(const QString& what, std::shared_ptr<PictureHold> pictures) {
    UndoStep step = UndoStep::between(*m_baseline, TreeSnapshot::of(m_tree), what);
    if (m_fileKey != m_baselineKey)
        step.keepKey(m_baselineKey);
    if (pictures && !pictures->isEmpty())
        step.keepPictures(std::move(pictures));
    if (step.isEmpty())
        return;
    m_history.push(std::move(step), m_tree);
    takeBaseline();
    setModified(true);
    emit historyChanged();
}

// Changes made since the last step without being recorded become a step of their own, so that the
// history's steps always fit the tree they are applied to. The held contacts are collected already.
void ContactDocument::recordPendingChange() {
    // Does nothing without a baseline, not even marking the file modified, so a save by a one-off
    // command can call it freely.
    if (m_baseline)
        pushStep(QStringLiteral("Changes"), {});
}

QString ContactDocument::undoText() const {
    return m_history.canUndo() ? m_history.stepToUndo().what() : QString();
}

QString ContactDocument::redoText() const {
    return m_history.canRedo() ? m_history.stepToRedo().what() : QString();
}

ContactDocument::UndoResult ContactDocument::undo() {
    return travel(true);
}

ContactDocument::UndoResult ContactDocument::redo() {
    return travel(false);
}

// Nothing is rolled back here, so `change` must leave the tree as it found it when it refuses or
// runs out of memory.
OperationResult ContactDocument::changeStoredContacts(const QString& what,
                                                      const std::function<OperationResult(Shown&)>& change) {
    collectHeldContacts();
    recordPendingChange(); // the step holds this change alone
    emit aboutToRestore();
    Shown shown;
    OperationResult result = OperationResult::failed(kNoMemory);
    try {
        result = change(shown);
    } catch (const std::bad_alloc&) {
        result = OperationResult::failed(kNoMemory);
    }
    if (!result.ok()) {
        showUnchanged();
        return result;
    }
    // Recorded before the contact is shown, while the holders have still let go of their contacts
    // and cannot pack older ones over the change.
    recordChange(what);
    if (shown.folder)
        showContact(shown.folder, shown.place);
    else
        showUnchanged();
    return result;
}

void ContactDocument::showContact(Folder* folder, int place) {
    // The selection is narrowed to this folder only when the focus has to move; a folder already
    // focused keeps the selection around it.
    if (folder != m_tree.focused()) {
        m_tree.clearSelection();
        m_tree.setSelected(folder, true);
        m_tree.setFocused(folder);
    }
    emit changeShown(folder, {place});
}

// An undo that changed nothing: whoever let go of the contacts at aboutToRestore shows them again.
void ContactDocument::showUnchanged() {
    // An empty list of places means that no particular contact was changed.
    if (Folder* focused = m_tree.focused())
        emit changeShown(focused, {});
}

ContactDocument::UndoResult ContactDocument::travel(bool back) {
    UndoResult result;
    collectHeldContacts();
    // Runs before the step is chosen, because a pending change becomes a step itself: undo then
    // takes that one back first.
    recordPendingChange();
    // `ok` stays false and `problem` empty, which tells the caller there was nothing to do, as
    // opposed to a failure.
    if (back ? !m_history.canUndo() : !m_history.canRedo())
        return result;
    UndoStep& step = back ? m_history.stepToUndo() : m_history.stepToRedo();
    result.what = step.what();
    // Read now, because the history moves on before it is used.
    const bool replacesTree = step.changesShape();
    UndoStep::Shown shown;
    bool applied = false;
    // Whoever holds contacts outside the tree lets go of them (they are collected already), and so
    // does the baseline, so that a large folder's block can be changed where it lies.
    emit aboutToRestore();
    // Each way out below has to take a baseline again, directly or through `forgetHistory`;
    // without one, later changes would go unrecorded.
    m_baseline.reset();
    try {
        BulkUpdateFlag::Scope bulk(m_bulk);
        applied = step.apply(m_tree, &shown);
    } catch (const std::bad_alloc&) {
        takeBaseline();
        result.problem = kNoMemory;
        showUnchanged();
        return result;
    }
    if (!applied) {
        // Never apply a step to contacts it was not made for: the history is given up instead.
        qCWarning(lcFile) << "undo history no longer fits the file; forgotten";
        forgetHistory();
        m_history.forgetSavedState();
        result.problem = QStringLiteral("The contacts changed in a way the undo history cannot follow, so it was "
                                        "cleared. Nothing was changed.");
        showUnchanged();
        return result;
    }
    if (step.changesKey()) {
        // The keys are exchanged, so the same step holds the other key for the way back.
        step.swapKey(m_fileKey);
        PictureKey::change(m_fileKey);
    }
    if (PictureHold* pictures = step.pictures()) {
        // Pictures that cannot be moved do not stop the step: the contacts have changed already,
        // so the result is still ok and names the files in `problem`.
        const QStringList failed = back ? pictures->putBack() : pictures->takeAgain();
        if (!failed.isEmpty())
            result.problem =
                QStringLiteral("These pictures could not be moved: %1").arg(failed.join(QStringLiteral(", ")));
    }
    // The history moves before `atSavedState` is asked. After a save and one change, undo arrives
    // at the saved place and the file is unmodified; a second undo goes past it and marks it
    // modified.
    back ? m_history.undone(m_tree) : m_history.redone(m_tree);
    takeBaseline();
    setModified(!m_history.atSavedState());
    result.ok = true;
    result.folder = shown.folder;
    result.places = shown.places;
    // A step that changes the tree's shape makes the views load everything anew. Otherwise moving
    // the focus to the changed folder is enough.
    if (replacesTree) {
        emit contentReplaced();
    } else if (result.folder) {
        if (result.folder != m_tree.focused()) {
            m_tree.clearSelection();
            m_tree.setSelected(result.folder, true);
            m_tree.setFocused(result.folder);
        }
    }
    emit historyChanged();
    // Sent last, when tree, focus and history are settled, since the receivers read the folder's
    // contacts again.
    if (result.folder)
        emit changeShown(result.folder, result.places);
    return result;
}
