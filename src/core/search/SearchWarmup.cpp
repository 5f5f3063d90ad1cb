#include "core/search/SearchWarmup.h"

#include "core/model/FolderTree.h"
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

} // namespace

SearchWarmup::SearchWarmup(const FolderTree& tree) {
    std::vector<HeldBlock> blocks;
    for (const Folder* f = tree.first(); f; f = tree.next(f))
        blocks.push_back(f->held());
    thread_ = std::jthread([blocks = std::move(blocks)](std::stop_token stop) {
        lowerThisThreadsPriority();
        FolderSearchIndex::prepare(blocks, 1, stop);
    });
}

void SearchWarmup::wait() {
    if (thread_.joinable())
        thread_.join();
}
