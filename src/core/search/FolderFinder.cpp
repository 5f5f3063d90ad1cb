/*
 * Walks the folders in tree order and stops at the first whose name or folded contact texts hold
 * the search text. When the walk reaches a folder whose texts are not kept, it folds a batch of
 * blocks from there on, so the tests that follow find them ready. The live folder is left out of
 * the batches, as its contacts are tested from memory.
 */
#include "core/search/FolderFinder.h"

#include "core/model/FolderContactBlock.h"
#include "core/model/FolderTree.h"
#include "core/search/FolderSearchIndex.h"

#include <QThread>

void FolderFinder::setLiveContacts(const Folder* folder, std::vector<const ContactRecord*> contacts) {
    liveFolder_ = folder;
    liveContacts_ = std::move(contacts);
}

const Folder* FolderFinder::first() const {
    return branch_ ? branch_ : tree_.first();
}

const Folder* FolderFinder::after(const Folder* folder) const {
    const Folder* next = tree_.next(folder);
    // The walk ends at the first folder outside the branch, which relies on the tree's order
    // keeping a branch together.
    return next && (!branch_ || next->isInside(branch_)) ? next : nullptr;
}

const Folder* FolderFinder::findFrom(const Folder* start) const {
    if (text_.isEmpty())
        return nullptr;
    for (const Folder* f = start ? start : first(); f; f = after(f)) {
        if (f != liveFolder_ && !FolderSearchIndex::isKept(*f))
            foldAhead(f);
        if (mayHoldMatch(*f))
            return f;
    }
    return nullptr;
}

// Folds the blocks from `from` on, some megabytes of them, on every core at once: a search that
// ends early folds little more than it scans, one that scans every folder takes less time.
void FolderFinder::foldAhead(const Folder* from) const {
    constexpr qint64 kBytesAhead = 48 << 20;
    std::vector<HeldBlock> batch;
    qint64 bytes = 0;
    // The sum is tested before a block is added, so the last one may pass the limit, and a first
    // block larger than the limit is still folded.
    for (const Folder* f = from; f && bytes < kBytesAhead; f = after(f))
        if (f != liveFolder_) {
            batch.push_back(f->held());
            bytes += batch.back().size();
        }
    FolderSearchIndex::prepare(batch, std::max(QThread::idealThreadCount(), 1));
}

bool FolderFinder::mayHoldMatch(const Folder& folder) const {
    // The name needs no index, so it is tried before one is fetched or made.
    if (text_.occursIn(folder.record.name()))
        return true;
    if (&folder == liveFolder_)
        return liveContactsHold();
    const std::shared_ptr<const FolderSearchIndex> index = FolderSearchIndex::of(folder);
    return index && text_.occursInFolded(index->text());
}

bool FolderFinder::liveContactsHold() const {
    for (const ContactRecord* record : liveContacts_)
        if (text_.occursInFolded(FolderSearchIndex::ofContact(*record).text()))
            return true;
    return false;
}
