#pragma once

#include "core/settings/AppPaths.h"

#include <QString>
#include <QStringList>

#include <functional>

class ContactRecord;
class ContactWorkCopy;
class PictureHold;

// What a staging step managed. Failures are also logged under quorvin.file.
struct StagingOutcome {
    bool folderReady = true; // false: a folder could not be made, so the pictures step was left out
    QStringList failedFiles; // files that could not be moved or deleted; they are left where they were
    bool ok() const { return folderReady && failedFiles.isEmpty(); }
};

// While a contact is in the editor its pictures and their thumbnails live in a staging folder inside
// the images folder, so that a cancelled edit can put everything back as it was. The staging folder
// exists only during an edit. Files only: the images box decides what is added or removed.
class PictureStaging {
public:
    explicit PictureStaging(const QString& imagesFolder = AppPaths::imagesFolder());

    const QString& imagesFolder() const { return m_imagesFolder; }
    QString stagingFolder() const;
    // "jThumb_" and the picture's name with its extension changed to ".jpg".
    static QString thumbnailName(const QString& pictureName);
    // The file that shows a stored picture small: its thumbnail in `folder`, else the picture itself;
    // empty when neither is there.
    static QString shownFile(const QString& folder, const QString& pictureName);

    // Moves the record's pictures into staging and lists them in the working copy's images; a
    // picture whose file is missing is left out of the working copy.
    StagingOutcome openForEdit(const ContactRecord& record, ContactWorkCopy& copy) const;
    // True when another contact still names the picture, or when that cannot be known.
    using NamedElsewhere = std::function<bool(const QString& pictureName)>;
    // Moves the working copy's pictures back and writes the record's Images (and its count) with
    // those that made it; deletes the files of removed images that no other contact names (those
    // go back too) and removes the staging folder. With a hold, removed pictures are kept there
    // instead of deleted, so that undoing the edit brings them back.
    StagingOutcome storeOnOk(const ContactWorkCopy& copy, ContactRecord& record,
                             const NamedElsewhere& namedElsewhere = {}, PictureHold* hold = nullptr) const;
    // A cancelled add: every picture staged for the new contact is deleted.
    StagingOutcome cancelAfterAdd(const ContactWorkCopy& copy) const;
    // A cancelled edit: the record's own pictures go back (also those removed during the edit);
    // pictures added during the edit are deleted.
    StagingOutcome cancelAfterEdit(const ContactRecord& record, const ContactWorkCopy& copy) const;

private:
    QString m_imagesFolder;
};
