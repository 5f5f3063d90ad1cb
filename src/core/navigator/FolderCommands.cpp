#include "core/navigator/FolderCommands.h"

#include "core/navigator/FolderNaming.h"

namespace FolderCommands {

namespace {

void focusAlone(FolderTree& tree, Folder* folder) {
    tree.clearSelection();
    tree.setSelected(folder, true);
    tree.setFocused(folder);
}

Folder* addNamedChild(FolderTree& tree, Folder* parent, const QString& name) {
    Folder* added = tree.addChild(parent);
    added->record.setFolderId(tree.takeNextFolderId());
    added->record.setName(name);
    focusAlone(tree, added);
    return added;
}

} // namespace

Folder* addFolder(FolderTree& tree, bool allowDuplicateNames) {
    Folder* focused = tree.focused();
    if (!focused)
        return nullptr;
    Folder* parent = focused->record.isHome() ? focused : focused->parent();
    // The new folder counts among the children, so the first free number is their count plus two.
    const int first = tree.childCount(parent) + 2;
    return addNamedChild(tree, parent, FolderNaming::newFolderName(tree, parent, first, allowDuplicateNames));
}

Folder* addSubFolder(FolderTree& tree, bool allowDuplicateNames) {
    Folder* parent = tree.focused();
    if (!parent)
        return nullptr;
    const int first = tree.childCount(parent) + 1;
    return addNamedChild(tree, parent, FolderNaming::newFolderName(tree, parent, first, allowDuplicateNames));
}

RenameResult rename(FolderTree& tree, Folder* folder, const QString& text, bool allowDuplicateNames, bool autoSortTree,
                    TextOrder order) {
    RenameResult result = RenameResult::Unchanged;
    if (folder && !folder->record.isHome() && !text.isEmpty() && text != folder->record.name()) {
        if (!allowDuplicateNames && FolderNaming::isDuplicate(tree, folder->parent(), text)) {
            result = RenameResult::Duplicate;
        } else {
            folder->record.setName(text);
            tree.notifyChanged(folder);
            result = RenameResult::Renamed;
        }
    }
    tree.sortAll(FolderNaming::sortOrder(autoSortTree, order));
    return result;
}

bool deleteFocused(FolderTree& tree) {
    Folder* focused = tree.focused();
    if (!focused || focused->record.isHome())
        return false;
    Folder* above = tree.previousVisible(focused);
    tree.remove(focused);
    if (above)
        focusAlone(tree, above);
    return true;
}

void collapse(FolderTree& tree, Folder* folder) {
    tree.setExpanded(folder, false);
    if (folder != tree.focused())
        focusAlone(tree, folder);
}

void removeAllContacts(FolderTree& tree) {
    tree.beginUpdate();
    tree.forEach([&tree](Folder& folder) {
        folder.setContacts({});
        folder.unreadableRest.clear();
        folder.record.setContactCount(0);
        tree.notifyChanged(&folder);
    });
    tree.endUpdate();
}

} // namespace FolderCommands
