#include "core/navigator/FolderMoves.h"

#include "core/document/ContactDocument.h"
#include "core/model/FolderContactBlock.h"
#include "core/navigator/FolderNaming.h"

namespace FolderMoves {

bool contains(const FolderTree& tree, const Folder* folder) {
    for (const Folder* f = tree.first(); f; f = tree.next(f))
        if (f == folder)
            return true;
    return false;
}

namespace {

bool moveToTopLevelEnd(FolderTree& tree, Folder* folder) {
    Folder* last = tree.topLevel(tree.topLevelCount() - 1);
    return last == folder || tree.move(folder, last, FolderTree::MovePlace::After);
}

} // namespace

int moveInto(FolderTree& tree, const std::vector<Folder*>& folders, Folder* target) {
    int moved = 0;
    for (Folder* folder : folders) {
        if (!contains(tree, folder) || (target && target->isInside(folder)))
            continue;
        const bool done =
            target ? tree.move(folder, target, FolderTree::MovePlace::LastChild) : moveToTopLevelEnd(tree, folder);
        moved += done ? 1 : 0;
    }
    return moved;
}

bool canDrag(const Folder* folder) {
    return folder && folder->record.folderId() > 0;
}

bool acceptsFolder(const Folder* dragged, const Folder* target) {
    return canDrag(dragged) && target && !target->isInside(dragged);
}

bool acceptsContacts(const FolderTree& tree, const Folder* target, DropPlace place) {
    return target && target != tree.focused() && place == DropPlace::On && target->record.folderId() > 0;
}

FolderDrop dropFolder(FolderTree& tree, Folder* dragged, Folder* target, DropPlace place, bool allowDuplicateNames,
                      const FolderTree::Compare& order) {
    if (!acceptsFolder(dragged, target))
        return FolderDrop::Refused;
    if (!allowDuplicateNames && FolderNaming::isDuplicate(tree, target, dragged->record.name()))
        return FolderDrop::Duplicate;
    const FolderTree::MovePlace where = place == DropPlace::Above ? FolderTree::MovePlace::Before
                                        : place == DropPlace::On  ? FolderTree::MovePlace::LastChild
                                                                  : FolderTree::MovePlace::After;
    if (!tree.move(dragged, target, where))
        return FolderDrop::Refused;
    tree.sortAll(order);
    return FolderDrop::Moved;
}

OperationResult appendContacts(ContactDocument& document, Folder& target,
                               const std::vector<const ContactRecord*>& contacts) {
    return document.addContacts(target, [&contacts](QByteArray& block) {
        for (const ContactRecord* record : contacts)
            FolderContactBlock::append(block, *record);
        return static_cast<int>(contacts.size());
    });
}

} // namespace FolderMoves
