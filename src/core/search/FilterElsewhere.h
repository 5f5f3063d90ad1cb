#pragma once

#include <vector>

class ContactFilter;
class Folder;
class FolderTree;

// Where else in the file the filter box's text finds contacts, for the search scope "Search all
// folders": the folders other than the one the list shows, in the navigator's order, with how many
// of their contacts match and the place of the first. A folder whose index is neither kept nor quick
// to make is left out rather than keep a keystroke waiting; its contacts are found once its index is
// there (it is made ahead after the file is opened).
namespace FilterElsewhere {

struct Hit {
    Folder* folder;
    int count;      // its contacts that match
    int firstPlace; // the first of them, in stored order from 0
};

std::vector<Hit> find(const FolderTree& tree, const ContactFilter& filter, const Folder* shown);

} // namespace FilterElsewhere
