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
    folder->noteTextCuts(std::move(pasted.textCuts));
    const QString wanted = pasted.hasCaption ? pasted.caption : folder->record.name();
    // Beside a folder of the same name the copy gets a name of its own rather than a duplicate.
    if (!allowDuplicates && FolderNaming::isDuplicate(tree, parent, wanted, folder)) {
        const QString own = FolderNaming::copyName(tree, parent, wanted, folder);
        folder->record.setName(own);
        result.renamed.append({wanted, own});
    } else if (pasted.hasCaption) {
        folder->record.setName(wanted);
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
