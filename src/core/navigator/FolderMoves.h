#pragma once

#include "core/model/ContactRecord.h"
#include "core/model/FolderTree.h"
#include "core/util/OperationResult.h"

#include <QString>

#include <vector>

class ContactDocument;

// Moving folders and contacts inside the tree: the cut that a paste in the same navigator ends,
// dragging a folder before, onto or after another, and dropping contacts onto a folder.
namespace FolderMoves {

enum class DropPlace { Above, On, Below };

// Whether the folder is still in the tree (a cut folder may have been deleted since).
bool contains(const FolderTree& tree, const Folder* folder);

// Cut and paste: each folder still in the tree becomes the last child of `target` (nullptr: the top
// level) with its sub-tree and contacts, unless `target` lies inside it. Returns how many moved.
int moveInto(FolderTree& tree, const std::vector<Folder*>& folders, Folder* target);

// Home folders cannot be dragged.
bool canDrag(const Folder* folder);
// A dragged folder may land at `target` unless the target is the dragged folder or lies inside it.
bool acceptsFolder(const Folder* dragged, const Folder* target);
// Dragged contacts land only on a folder other than the focused one, never on a home folder.
bool acceptsContacts(const FolderTree& tree, const Folder* target, DropPlace place);

enum class FolderDrop { Moved, Duplicate, Refused };
// Drops `dragged` at `target`: before it, as its last child, or after it. Unless duplicates are
// allowed a child of `target` bearing the dragged folder's name refuses the move (target's children
// in every place). After a move the tree is sorted by `order`.
FolderDrop dropFolder(FolderTree& tree, Folder* dragged, Folder* target, DropPlace place, bool allowDuplicateNames,
                      const FolderTree::Compare& order);

// Appends the contacts to the end of the target's block, its count following. Nothing is added,
// when the target's block cannot all be read.
OperationResult appendContacts(ContactDocument& document, Folder& target,
                               const std::vector<const ContactRecord*>& contacts);

} // namespace FolderMoves
