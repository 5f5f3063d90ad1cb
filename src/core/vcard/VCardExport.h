#pragma once

#include "core/model/ContactRecord.h"

#include <QByteArray>
#include <QString>

#include <vector>

class Folder;

// Contacts as a vCard 4.0 file, each card naming its folder path in CATEGORIES.
namespace VCardExport {

struct Result {
    int exported = 0;
    QString error; // a folder whose contacts cannot be read, or the file that could not be written
    bool ok() const { return error.isEmpty(); }
};

// The folder's name and those of the folders above it, joined by "/".
QString folderPath(const Folder& folder);
// With a pictures folder, the contacts' pictures go out inline as PHOTO properties too.
void appendContact(QByteArray& out, const ContactRecord& record, const QString& folderPath,
                   const QString& picturesFolder = {});
// Every stored contact of these folders in turn; refused at the first folder whose contacts cannot
// all be read, so a file that leaves contacts out is never taken for a whole one.
// With `selectedOnly`, only the contacts marked selected when their folder was last packed.
Result appendFolders(QByteArray& out, const std::vector<const Folder*>& folders, bool selectedOnly = false,
                     const QString& picturesFolder = {});
// Writes the bytes to a file as the contact file is saved (SafeFileWriter): all of them or nothing;
// the reason when nothing was written. The CSV export writes through it too.
QString writeFile(const QString& path, const QByteArray& bytes);

} // namespace VCardExport
