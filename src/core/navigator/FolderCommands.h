#pragma once

#include "core/text/TextOrder.h"

#include "core/model/FolderTree.h"

#include <QString>

// The navigator's commands on the folder tree. Each acts on the focused folder; moving the focus
// goes through FolderTree::setFocused, so the old folder's contacts are packed and the new folder's
// unpacked by the focus observer.
namespace FolderCommands {

// Add folder: a new last child beside the focused folder (inside it when it is a home folder),
// named "New Folder n" with n the parent's child count including the new folder, plus one. The new
// folder takes the next folder id and ends focused and the only one selected. nullptr without a
// focused folder.
Folder* addFolder(FolderTree& tree, bool allowDuplicateNames);
// Add sub-folder: the same inside the focused folder, n being its child count before, plus one.
Folder* addSubFolder(FolderTree& tree, bool allowDuplicateNames);

enum class RenameResult { Unchanged, Renamed, Duplicate };
// Ends an in-place edit of a folder's caption. An empty or unchanged text, or a home folder, leaves
// the name; a name a sibling (or the folder itself) already bears in any letter case is refused
// unless duplicates are allowed. The tree is sorted afterwards whatever the result.
RenameResult rename(FolderTree& tree, Folder* folder, const QString& text, bool allowDuplicateNames, bool autoSortTree,
                    TextOrder order = TextOrder::Language);

// Delete: removes the focused folder with its sub-tree and contacts, then focuses and selects the
// folder shown just above it (none for the first folder of the tree). False when nothing was
// deleted: no focused folder, or a home folder.
bool deleteFocused(FolderTree& tree);
// "Remove all contacts...": every folder empty, its count 0, damaged rests dropped too.
void removeAllContacts(FolderTree& tree);

// The user collapsed a folder: unless it is the focused folder, the selection is cleared and it
// becomes focused and selected, so the focus never hides in a collapsed sub-tree.
void collapse(FolderTree& tree, Folder* folder);

} // namespace FolderCommands
