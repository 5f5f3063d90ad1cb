#pragma once

#include "core/vcard/VCardToContact.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class ContactDocument;
class Folder;

// A vCard file's cards as contacts at the end of a folder of the open document.
namespace VCardImport {

// Told after every kProgressStep cards with the count so far and how far the data has been read;
// false stops the import, keeping the contacts added so far.
using Progress = std::function<bool(int cards, qint64 position, qint64 size)>;
constexpr int kProgressStep = 50;
// Files from this size on are read in two halves side by side where a second core is free.
constexpr qsizetype kSplitFrom = 4 * 1024 * 1024;

struct Result {
    int imported = 0;
    int unplaced = 0;     // properties with no place of their own, kept with the contacts
    int skippedLines = 0; // lines that were no vCard property at all
    bool cancelled = false;
    QString error;             // no card in the data, or the folder's contacts cannot be read: nothing was added
    QStringList addedPictures; // stored names of the photos kept for the imported contacts
    bool ok() const { return error.isEmpty(); }
};

struct Preview {
    int count = 0;
    QStringList firstNames; // the names of the first cards, as many as asked for
};

Preview preview(const QByteArray& data, int names);
// Appends a contact per card to a folder's packed block; `today` is a whole day number, the date
// entered of cards that carry none.
// Inline photos become pictures with thumbnails in `picturesFolder`; without one they are kept as properties.
Result appendCards(const QByteArray& data, double today, QByteArray& block, const Progress& progress = {},
                   const QString& picturesFolder = {});
// The same into a folder of the open document, as the import window does.
Result importInto(ContactDocument& document, Folder& folder, const QByteArray& data, double today,
                  const Progress& progress = {}, const QString& picturesFolder = {});
// The bytes of a file; an empty text with the reason when it cannot be read.
QByteArray readFile(const QString& path, QString* error);
// Keeps photos as pictures with thumbnails in `picturesFolder`, each stored name added to `kept`; a
// photo already stored under the name the card gives with these very bytes is taken as it is.
VCardToContact::PhotoKeeper photoKeeper(const QString& picturesFolder, QStringList* kept);
// Deletes photos an import kept, with their thumbnails (their contacts were not kept after all).
void removePictures(const QStringList& storedNames, const QString& picturesFolder);

} // namespace VCardImport
