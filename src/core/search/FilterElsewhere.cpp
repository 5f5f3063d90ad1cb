/*
 * Runs the filter over the indexes of the folders not shown and reports a hit for each folder with
 * a matching contact. Home folders and folders without contacts are passed over before any index
 * is sought.
 */
#include "core/search/FilterElsewhere.h"

#include "core/model/FolderTree.h"
#include "core/search/ContactFilter.h"
#include "core/search/ContactFilterIndex.h"

#include <algorithm>

namespace {

// A block this small is indexed quicker than a keystroke takes.
constexpr qint64 kIndexedAtOnce = 2 << 20;

} // namespace

namespace FilterElsewhere {

std::vector<Hit> find(const FolderTree& tree, const ContactFilter& filter, const Folder* shown) {
    std::vector<Hit> hits;
    if (filter.isEmpty())
        return hits;
    tree.forEach([&](Folder& folder) {
        if (&folder == shown || folder.record.isHome() || folder.contactsSize() == 0)
            return;
        // A kept index is used whatever the block's size; only a block of up to 2 << 20 =
        // 2,097,152 bytes is indexed here on the spot.
        std::shared_ptr<const ContactFilterIndex> index = ContactFilterIndex::kept(folder.contactsVersion());
        if (!index && folder.contactsSize() <= kIndexedAtOnce)
            index = ContactFilterIndex::of(folder);
        if (!index)
            return;
        const std::vector<char> matching = filter.matching(*index);
        // Flags of 0, 1, 0, 1 give a first place of 1 and a count of 2.
        const auto first = std::find(matching.begin(), matching.end(), 1);
        if (first != matching.end())
            hits.push_back({&folder, static_cast<int>(std::count(first, matching.end(), 1)),
                            static_cast<int>(first - matching.begin())});
    });
    return hits;
}

} // namespace FilterElsewhere
