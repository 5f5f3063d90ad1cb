#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class ContactRecord;
class Folder;
class FolderTree;

// Whether a picture file is still named by a contact: several contacts may name one file (a pasted
// folder, a card exported and imported again), and a file is deleted only when none does.
namespace PictureUse {

bool namesPicture(const ContactRecord& contact, const QString& pictureName);
// True when a contact of the block names the picture, or when the block is damaged (unsure).
bool isNamedInBlock(const QByteArray& block, const QString& pictureName);
// True when a contact of the tree names the picture, or when a folder cannot be read (unsure keeps
// the file). `skip`, when given, is left out: its contacts are elsewhere (the contact list).
bool isNamedIn(const FolderTree& tree, const QString& pictureName, const Folder* skip = nullptr);

} // namespace PictureUse
