/*
 * Answers whether a picture file is still in use, asking the contacts of the list first and the
 * folder tree only if none of them names it.
 */
#include "ui/contacts/SharedPictures.h"

#include "core/pictures/PictureUse.h"
#include "ui/contacts/ContactListModel.h"

bool pictureNamedByAnother(const ContactListModel& list, const Folder* listFolder, const FolderTree& tree,
                           const QString& pictureName, const ContactRecord* except) {
    for (int index = 0; index < list.allContactCount(); ++index)
        if (const ContactRecord* contact = list.contactOfAll(index);
            contact != except && PictureUse::namesPicture(*contact, pictureName))
            return true;
    return PictureUse::isNamedIn(tree, pictureName, listFolder);
}
