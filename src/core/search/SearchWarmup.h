#pragma once

#include "core/contacts/ContactListOrder.h"

#include <thread>

class FolderTree;

// Folds every block of a file for the search on a thread of its own, at low priority, as soon as
// the file is open: the user's first search then finds the folded texts ready instead of folding
// the whole file first. It works on the blocks as they stood when it began, so the tree may change
// meanwhile; a folder changed since simply folds again when searched. Before that, the large
// folders are laid out for the contact list in the list's order and indexed for its filter box, so
// that the first look at one of them is as quick as the next.
class SearchWarmup {
public:
    explicit SearchWarmup(const FolderTree& tree, const ContactListOrder::SortState& listOrder = {});
    // Stops the folding and waits for the thread.
    ~SearchWarmup() = default;
    SearchWarmup(const SearchWarmup&) = delete;
    SearchWarmup& operator=(const SearchWarmup&) = delete;

    // Waits until every block is folded.
    void wait();

private:
    std::jthread thread_;
};
