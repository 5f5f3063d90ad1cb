#pragma once

#include "core/search/SearchText.h"

#include <vector>

class ContactRecord;
class Folder;
class FolderTree;

// Finds the folders that may hold a match, walking the navigator's order (a folder, its sub-folders,
// then its next sibling), home folders included. A folder may hold one when its name or any text of
// its contacts holds the text, case and accents aside. A block that can no longer be read holds
// nothing.
class FolderFinder {
public:
    FolderFinder(const FolderTree& tree, const SearchText& text) : tree_(tree), text_(text) {}

    const SearchText& text() const { return text_; }
    // Keeps the walk inside this folder and its sub-folders; nullptr walks every folder.
    void limitTo(const Folder* branch) { branch_ = branch; }
    const Folder* branch() const { return branch_; }
    // The contacts the list holds for a folder, newer than its block: tested in its place, one
    // contact at a time as it would be packed, so a contact just added is found.
    void setLiveContacts(const Folder* folder, std::vector<const ContactRecord*> contacts);

    const Folder* first() const;
    // The folder after `folder` in the walk; nullptr after the last.
    const Folder* after(const Folder* folder) const;
    // The first folder from `start` on (from the first when nullptr) that may hold a match; nullptr
    // when none up to the last. Never wraps.
    const Folder* findFrom(const Folder* start) const;
    bool mayHoldMatch(const Folder& folder) const;

private:
    bool liveContactsHold() const;
    void foldAhead(const Folder* from) const;

    const FolderTree& tree_;
    SearchText text_;
    const Folder* branch_ = nullptr;
    const Folder* liveFolder_ = nullptr;
    std::vector<const ContactRecord*> liveContacts_;
};
