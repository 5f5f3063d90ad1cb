#pragma once

#include <QString>

class ContactListModel;
class ContactRecord;
class Folder;
class FolderTree;

// Whether a contact other than `except` still names a picture file: one of the list's contacts, or
// one of any other folder (the list holds `listFolder`'s contacts, newer than its block).
bool pictureNamedByAnother(const ContactListModel& list, const Folder* listFolder, const FolderTree& tree,
                           const QString& pictureName, const ContactRecord* except);
