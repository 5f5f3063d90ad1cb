#include "ui/contacts/SharedPictures.h"

#include "core/pictures/PictureUse.h"
#include "ui/contacts/ContactListModel.h"

bool pictureNamedByAnother(const ContactListModel& list, const Folder* listFolder, const FolderTree& tree,
                           const QString& pictureName, const ContactRecord* except) {
    for (int row = 0; row < list.contactCount(); ++row)
        if (list.contact(row) != except && PictureUse::namesPicture(*list.contact(row), pictureName))
            return true;
    return PictureUse::isNamedIn(tree, pictureName, listFolder);
}
