#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// Copying a chosen picture into a picture folder under a free stored name with its thumbnail, and
// making a company logo. Every refusal carries the message to show; nothing is left behind by one.
namespace PictureAdding {

enum class Status { Added, TooLarge, Unreadable, NoFreeName, NotWritten };

struct Outcome {
    Status status = Status::NotWritten;
    QString storedName; // Added: the name now in the target folder
    QString message;    // otherwise: what to tell the user
    bool added() const { return status == Status::Added; }
};

struct LogoOutcome {
    Status status = Status::NotWritten;
    QImage logo;        // the picture as kept, at most 200 pixels a side
    QString storedName; // the BMP file's name in the images folder
    QString message;
    bool added() const { return status == Status::Added; }
};

QString tooLargeMessage();

// Adds `chosenPath` to `targetFolder` (made when missing); the name is free in `targetFolder` and
// in every one of `otherFolders`. The copy may be read and written by its owner, whatever the
// chosen file's permissions were.
Outcome addPicture(const QString& chosenPath, const QString& targetFolder, const QStringList& otherFolders = {});
// The same for a picture's bytes, named as if chosen from a file `chosenName`; nothing is written
// anywhere but the target folder. The picture and its thumbnail are sealed while a key is in force.
Outcome addPictureBytes(const QByteArray& bytes, const QString& chosenName, const QString& targetFolder,
                        const QStringList& otherFolders = {});

// Reduces `chosenPath` to the logo size and saves it as a BMP in `imagesFolder`.
LogoOutcome addLogo(const QString& chosenPath, const QString& imagesFolder);

} // namespace PictureAdding
