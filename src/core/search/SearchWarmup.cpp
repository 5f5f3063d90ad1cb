/*
 * Collects the held blocks of all folders on the caller's thread and hands them to a worker, which
 * first prepares the large ones for the contact list and its filter and then folds them all for
 * the search. The stop token passed down lets the destructor of `std::jthread` end the work early.
 */
#include "core/search/SearchWarmup.h"

#include "core/contacts/ContactListLayout.h"
#include "core/model/FolderTree.h"
#include "core/search/ContactFilterIndex.h"
#include "core/search/FolderSearchIndex.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <vector>

namespace {

// Below the window's thread, so typing and drawing never wait for the folding.
void lowerThisThreadsPriority() {
#if defined(__linux__)
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10);
#endif
}

// Folders smaller than this show and filter quickly enough unprepared.
constexpr qint64 kLargeBlockBytes = 8 << 20;

void prepareListAndFilter(const std::vector<HeldBlock>& blocks, const ContactListOrder::SortState& listOrder,
                          const std::stop_token& stop) {
    for (const HeldBlock& held : blocks) {
        if (stop.stop_requested())
            return;
        if (held.size() < kLargeBlockBytes)
            continue;
        if (const std::optional<QByteArray> block = held.view()) {
            ContactListLayout::of(*block, held.version(), listOrder);
            // An index already kept for this version is not built again.
            if (!ContactFilterIndex::kept(held.version()))
                ContactFilterIndex::ofBlock(*block, held.version(), stop);
        }
    }
}

} // namespace

SearchWarmup::SearchWarmup(const FolderTree& tree, const ContactListOrder::SortState& listOrder) {
    std::vector<HeldBlock> blocks;
    for (const Folder* f = tree.first(); f; f = tree.next(f))
        blocks.push_back(f->held());
    thread_ = std::jthread([blocks = std::move(blocks), listOrder](std::stop_token stop) {
        // Must run on the new thread itself, since `gettid` names the calling thread.
        lowerThisThreadsPriority();
        prepareListAndFilter(blocks, listOrder, stop);
        FolderSearchIndex::prepare(blocks, 1, stop);
    });
}

void SearchWarmup::wait() {
    // Joining twice would throw, so a second call returns at once.
    if (thread_.joinable())
        thread_.join();
}
