/*
 * Records a folder tree as a flat pre-order list and rebuilds an equal tree from it. Depth alone
 * carries the nesting, so the order of the entries must not change. Blocks travel as held
 * versions, which also lets bytesBeyond tell what the live tree still shares.
 */
#include "core/undo/TreeSnapshot.h"

#include "core/model/FolderTree.h"

#include <unordered_set>

TreeSnapshot TreeSnapshot::of(const FolderTree& tree) {
    TreeSnapshot snapshot;
    for (Folder* f = tree.first(); f; f = tree.next(f)) {
        // The focus is kept as an index, because buildInto makes new folders and the old pointer
        // would not match them.
        if (f == tree.focused())
            snapshot.focused_ = static_cast<int>(snapshot.entries_.size());
        snapshot.entries_.push_back({f, f->depth(), f->record, f->isExpanded(), f->isSelected(), f->held()});
    }
    snapshot.focusedIdAsRead_ = tree.focusedIdAsRead();
    snapshot.lastFolderId_ = tree.lastFolderId();
    snapshot.fileForm_ = tree.fileForm();
    snapshot.sourceHasExtensions_ = tree.sourceHasExtensions();
    return snapshot;
}

bool TreeSnapshot::sameShape(const TreeSnapshot& other) const {
    if (entries_.size() != other.entries_.size())
        return false;
    // Pointers are compared but not followed, so entries whose folder is gone do no harm here.
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].folder != other.entries_[i].folder || entries_[i].depth != other.entries_[i].depth)
            return false;
    return true;
}

void TreeSnapshot::buildInto(FolderTree& fresh) const {
    std::vector<Folder*> path; // the last folder made at each depth
    Folder* focused = nullptr;
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        // Cuts the path back to the ancestors of this entry. With depths 0, 1, 1 the third entry
        // shortens the path from two folders to one, so its parent is the first folder; depth 0
        // empties it and gives a top-level folder.
        path.resize(e.depth);
        Folder* f = fresh.addChild(path.empty() ? nullptr : path.back());
        f->record = e.record;
        f->restoreHeld(e.block);
        fresh.setExpanded(f, e.expanded);
        fresh.setSelected(f, e.selected);
        path.push_back(f);
        if (static_cast<int>(i) == focused_)
            focused = f;
    }
    fresh.setFocused(focused);
    fresh.setFocusedIdAsRead(focusedIdAsRead_);
    fresh.setLastFolderId(lastFolderId_);
    fresh.setFileForm(fileForm_);
    fresh.setSourceHasExtensions(sourceHasExtensions_);
}

qsizetype TreeSnapshot::bytesBeyond(const FolderTree& tree) const {
    // A block counts only when no live folder has its version; the entries themselves count in
    // full.
    std::unordered_set<quint64> live;
    tree.forEach([&live](Folder& f) { live.insert(f.contactsVersion()); });
    qsizetype bytes = static_cast<qsizetype>(entries_.size() * sizeof(Entry));
    for (const Entry& e : entries_)
        if (!live.contains(e.block.version()))
            bytes += e.block.size();
    return bytes;
}
