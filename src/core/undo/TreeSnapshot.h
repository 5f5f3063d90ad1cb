#pragma once

#include "core/model/FolderRecord.h"
#include "core/model/HeldBlock.h"

#include <optional>
#include <vector>

class Folder;
class FolderTree;

// What a folder tree holds at one moment, taken without copying a block: every folder in pre-order
// with its record, view state and block as it stood, the focus, LastFolderId and the file's form.
// The blocks are shared with the tree until either changes.
class TreeSnapshot {
public:
    struct Entry {
        const Folder* folder; // identity only, never followed: the tree may have let it go
        int depth;
        FolderRecord record;
        bool expanded;
        bool selected;
        HeldBlock block;
    };

    static TreeSnapshot of(const FolderTree& tree);

    const std::vector<Entry>& entries() const { return entries_; }
    qint32 lastFolderId() const { return lastFolderId_; }
    // The same folders in the same places, whatever their records and blocks hold.
    bool sameShape(const TreeSnapshot& other) const;
    // A tree like the one taken, built in `fresh` (an empty tree); the caller takes it over.
    void buildInto(FolderTree& fresh) const;
    // The bytes of the blocks held here that `tree` no longer holds: what keeping this costs.
    qsizetype bytesBeyond(const FolderTree& tree) const;

private:
    std::vector<Entry> entries_;
    int focused_ = -1;
    std::optional<qint32> focusedIdAsRead_;
    qint32 lastFolderId_ = 100;
    TextForm fileForm_ = TextForm::CodePage;
    bool sourceHasExtensions_ = false;
};
