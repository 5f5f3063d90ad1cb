#pragma once

#include "core/duplicates/DuplicateGroups.h"
#include "core/model/ContactRecord.h"
#include "core/util/OperationResult.h"

#include <QString>

#include <vector>

class Folder;
class FolderTree;

// A group of duplicates read from the tree and merged into it: the merged contact takes the first
// member's place in its folder, the other members leave theirs (they may be in other folders). A
// folder whose contacts cannot all be read refuses the merge and nothing changes.
namespace GroupMerge {

struct Members {
    std::vector<ContactRecord> contacts; // in the group's order
    QString problem;                     // why they cannot be read; empty when they were
};
Members read(const FolderTree& tree, const DuplicateGroups::Group& group);

// Where the merged contact now stands.
struct Placed {
    Folder* folder = nullptr;
    int place = 0;
};
OperationResult apply(FolderTree& tree, const DuplicateGroups::Group& group, const ContactRecord& merged,
                      Placed* placed);

} // namespace GroupMerge
