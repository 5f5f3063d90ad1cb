#include "core/undo/UndoStep.h"

#include "core/model/FolderTree.h"

namespace {

// Whether a folder opened or closed in the navigator is all that tells the records apart.
bool sameRecord(FolderRecord a, const FolderRecord& b) {
    a.setExpanded(b.expanded());
    return a == b;
}

// The folder that shows what a change of the tree's shape did: the first, in pre-order, that is not
// the folder that stood in its place before (a folder brought back, or the one after a folder taken
// away); nullptr when every place holds the same folder.
Folder* firstChangedFolder(const TreeSnapshot& before, const FolderTree& after) {
    const std::vector<TreeSnapshot::Entry>& was = before.entries();
    size_t i = 0;
    Folder* last = nullptr;
    for (Folder* f = after.first(); f; f = after.next(f), ++i) {
        if (i >= was.size() || was[i].record.folderId() != f->record.folderId() || was[i].depth != f->depth())
            return f;
        last = f;
    }
    return i < was.size() ? last : nullptr;
}

} // namespace

UndoStep UndoStep::between(const TreeSnapshot& before, const TreeSnapshot& now, QString what) {
    UndoStep step;
    step.what_ = std::move(what);
    const bool sameShape = before.sameShape(now) && before.lastFolderId() == now.lastFolderId();
    std::vector<FolderChange> changes;
    for (size_t i = 0; sameShape && i < before.entries().size(); ++i) {
        const TreeSnapshot::Entry& was = before.entries()[i];
        const TreeSnapshot::Entry& is = now.entries()[i];
        FolderChange change{static_cast<int>(i), std::nullopt, std::nullopt};
        if (!sameRecord(was.record, is.record))
            change.record = was.record;
        if (was.block.version() != is.block.version()) {
            const std::optional<QByteArray> from = was.block.view();
            const std::optional<QByteArray> to = is.block.view();
            if (!from || !to) { // a block no longer readable: keep the whole tree
                changes.clear();
                step.tree_ = before;
                return step;
            }
            change.contacts = ContactBlockChange::between(*from, *to);
        }
        if (change.record || change.contacts)
            changes.push_back(std::move(change));
    }
    if (sameShape)
        step.folders_ = std::move(changes);
    else
        step.tree_ = before;
    return step;
}

void UndoStep::keepKey(std::shared_ptr<const FileKey> other) {
    keyChanged_ = true;
    key_ = std::move(other);
}

void UndoStep::swapKey(std::shared_ptr<const FileKey>& key) {
    if (keyChanged_)
        std::swap(key, key_);
}

bool UndoStep::apply(FolderTree& tree, Shown* shown) {
    if (!tree_)
        return applyToFolders(tree, shown);
    TreeSnapshot current = TreeSnapshot::of(tree);
    FolderTree fresh;
    tree_->buildInto(fresh);
    if (Folder* changed = firstChangedFolder(current, fresh)) {
        fresh.clearSelection();
        fresh.setSelected(changed, true);
        fresh.setFocused(changed);
    }
    const bool hasExtensions = fresh.sourceHasExtensions();
    tree.takeContentFrom(fresh);
    tree.setSourceHasExtensions(hasExtensions);
    tree_ = std::move(current);
    shown->folder = tree.focused();
    return true;
}

// Every folder's contacts are checked, and the memory for their change taken, before any is
// changed: a step that does not fit, or finds no memory, leaves the tree as it was.
bool UndoStep::applyToFolders(FolderTree& tree, Shown* shown) {
    std::vector<Folder*> folders;
    for (Folder* f = tree.first(); f; f = tree.next(f))
        folders.push_back(f);
    for (const FolderChange& change : folders_) {
        if (change.place >= static_cast<int>(folders.size()))
            return false;
        if (!change.contacts)
            continue;
        const std::optional<QByteArray> current = folders[change.place]->viewContacts();
        if (!current || !change.contacts->fits(*current))
            return false;
    }
    std::vector<ContactBlockChange::Prepared> prepared(folders_.size());
    std::vector<QByteArray> blocks(folders_.size());
    std::vector<quint64> versions(folders_.size());
    size_t done = 0;
    try {
        for (; done < folders_.size(); ++done) {
            if (!folders_[done].contacts)
                continue;
            Folder* folder = folders[folders_[done].place];
            versions[done] = folder->contactsVersion();
            blocks[done] = *folder->viewContacts();
            folder->setContacts({}); // the block is the change's alone to edit
            prepared[done] = folders_[done].contacts->prepare(blocks[done]);
        }
    } catch (const std::bad_alloc&) {
        // Every folder gets back its block untouched.
        for (size_t i = 0; i <= done && i < folders_.size(); ++i) {
            if (!folders_[i].contacts)
                continue;
            QByteArray& block = prepared[i].tookBlock ? prepared[i].block : blocks[i];
            folders[folders_[i].place]->restoreHeld(HeldBlock(versions[i], block));
        }
        throw;
    }
    for (size_t i = 0; i < folders_.size(); ++i) {
        FolderChange& change = folders_[i];
        Folder* folder = folders[change.place];
        if (change.contacts) {
            if (!shown->folder) {
                shown->folder = folder;
                shown->places = change.contacts->changedPlaces();
            }
            folder->setContacts(change.contacts->commit(std::move(prepared[i])));
        }
        if (change.record) {
            FolderRecord other = *change.record;
            other.setExpanded(folder->record.expanded());
            change.record = folder->record;
            folder->record = other;
        }
        tree.notifyChanged(folder);
    }
    if (!shown->folder && !folders_.empty())
        shown->folder = folders[folders_.front().place];
    return true;
}

qsizetype UndoStep::memoryBytes(const FolderTree& tree) const {
    qsizetype bytes = static_cast<qsizetype>(sizeof(*this)) + what_.size() * 2;
    if (tree_)
        bytes += tree_->bytesBeyond(tree);
    for (const FolderChange& change : folders_)
        bytes += static_cast<qsizetype>(sizeof(FolderChange)) + (change.contacts ? change.contacts->memoryBytes() : 0);
    return bytes;
}
