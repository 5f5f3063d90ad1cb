#include "core/pictures/PictureUse.h"

#include "core/model/ContactRecord.h"
#include "core/model/FolderContactBlock.h"
#include "core/model/FolderTree.h"
#include "core/text/Cp1252.h"

#include <QByteArrayView>

namespace PictureUse {

bool namesPicture(const ContactRecord& contact, const QString& pictureName) {
    if (contact.text("CompanyLogoFileName") == pictureName) // a logo lies in the same images folder
        return true;
    for (const ListEntry& image : contact.entries(ListSlot::Images))
        if (image.text("FileName") == pictureName)
            return true;
    return false;
}

bool isNamedInBlock(const QByteArray& block, const QString& pictureName) {
    // Only a block whose bytes hold the name at all is unpacked.
    if (!QByteArrayView(block).contains(pictureName.toUtf8()))
        return false;
    bool named = false;
    QByteArray rest;
    const QString damage = FolderContactBlock::unpackEach(
        block, [&](ContactRecord&& contact) { named = named || namesPicture(contact, pictureName); }, &rest);
    return named || !damage.isEmpty();
}

bool isNamedIn(const FolderTree& tree, const QString& pictureName, const Folder* skip) {
    for (const Folder* f = tree.first(); f; f = tree.next(f)) {
        if (f == skip)
            continue;
        const std::optional<QByteArray> block = f->readContacts();
        if (!block || f->unreadableRest.contains(pictureName.toUtf8()) || isNamedInBlock(*block, pictureName))
            return true;
    }
    return false;
}

} // namespace PictureUse
