#include "core/clipboard/FolderPaste.h"

#include "core/clipboard/FolderClipboard.h"
#include "core/navigator/FolderNaming.h"

namespace FolderPaste {

namespace {

Folder* place(FolderTree& tree, Folder* parent, FolderClipboard::PastedFolder& pasted, bool allowDuplicates,
              Result& result) {
    Folder* folder = tree.addChild(parent);
    folder->record = pasted.record;
    folder->setContacts(std::move(pasted.contacts));
    if (pasted.hasCaption) {
        if (!allowDuplicates && FolderNaming::isDuplicate(tree, parent, pasted.caption, folder))
            result.duplicateNames.append(pasted.caption);
        else
            folder->record.setName(pasted.caption);
    }
    tree.notifyChanged(folder);
    for (FolderClipboard::PastedFolder& child : pasted.children)
        place(tree, folder, child, allowDuplicates, result);
    tree.setExpanded(folder, pasted.expanded());
    return folder;
}

} // namespace

Result paste(FolderTree& tree, Folder* target, const QByteArray& data, bool allowDuplicateNames) {
    FolderClipboard::ReadResult read = FolderClipboard::read(data);
    Result result;
    result.error = read.error;
    for (FolderClipboard::PastedFolder& pasted : read.folders)
        result.added.append(place(tree, target, pasted, allowDuplicateNames, result));
    return result;
}

} // namespace FolderPaste
