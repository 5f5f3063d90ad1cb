#include "core/pictures/PictureAdding.h"

#include "core/log/LogCategories.h"
#include "core/pictures/PictureFile.h"
#include "core/pictures/SealedPicture.h"
#include "core/pictures/StoredNames.h"
#include "core/pictures/ThumbnailRule.h"
#include "core/pictures/Thumbnails.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace PictureAdding {

namespace {

template <typename Result> Result refused(Status status, const QString& message) {
    Result result;
    result.status = status;
    result.message = message;
    return result;
}

QString unreadable(const QString& path, const QString& reason) {
    return QStringLiteral("The picture \"%1\" could not be read: %2.").arg(QFileInfo(path).fileName(), reason);
}

QString noFreeName(const QString& name) {
    return QStringLiteral("The picture was not added: \"%1\" and \"2 %1\" to \"500 %1\" are all taken in the "
                          "images folder.")
        .arg(name);
}

QString notWritten(const QString& folder, const QString& reason) {
    return QStringLiteral("The picture could not be stored in \"%1\": %2.")
        .arg(QDir::toNativeSeparators(folder), reason);
}

bool makeFolder(const QString& folder) {
    return QDir().mkpath(folder);
}

void removeQuietly(const QString& path) {
    if (QFileInfo::exists(path) && !QFile::remove(path))
        qCWarning(lcFile) << "Could not remove the refused picture" << path;
}

constexpr QFileDevice::Permissions kPlainFile =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;

} // namespace

QString tooLargeMessage() {
    return QStringLiteral("This image is too large. The maximum acceptable size is 2000 by 2000 pixels.");
}

Outcome addPicture(const QString& chosenPath, const QString& targetFolder, const QStringList& otherFolders) {
    QByteArray bytes;
    QString error;
    if (!PictureFile::readFile(chosenPath, bytes, error))
        return refused<Outcome>(Status::Unreadable, unreadable(chosenPath, error));
    return addPictureBytes(bytes, QFileInfo(chosenPath).fileName(), targetFolder, otherFolders);
}

Outcome addPictureBytes(const QByteArray& bytes, const QString& chosenName, const QString& targetFolder,
                        const QStringList& otherFolders) {
    const PictureFile::Probe probe = PictureFile::probeBytes(bytes, chosenName);
    if (!probe.ok())
        return refused<Outcome>(Status::Unreadable, unreadable(chosenName, probe.error));
    if (ThumbnailRule::isTooLarge(probe.size))
        return refused<Outcome>(Status::TooLarge, tooLargeMessage());
    if (!makeFolder(targetFolder))
        return refused<Outcome>(Status::NotWritten,
                                notWritten(targetFolder, QStringLiteral("the folder cannot be made")));
    const std::optional<QString> name = StoredNames::pick(chosenName, QStringList{targetFolder} + otherFolders);
    if (!name)
        return refused<Outcome>(Status::NoFreeName, noFreeName(chosenName));
    const QString copy = QDir(targetFolder).filePath(*name);
    if (const QString failed = SealedPicture::store(copy, bytes); !failed.isEmpty())
        return refused<Outcome>(Status::NotWritten, notWritten(targetFolder, failed));
    QFile::setPermissions(copy, kPlainFile);
    QString error;
    if (Thumbnails::make(targetFolder, *name, &error).isEmpty()) {
        removeQuietly(copy);
        return refused<Outcome>(Status::Unreadable, unreadable(chosenName, error));
    }
    Outcome outcome;
    outcome.status = Status::Added;
    outcome.storedName = *name;
    return outcome;
}

LogoOutcome addLogo(const QString& chosenPath, const QString& imagesFolder) {
    QString error;
    QImage logo = Thumbnails::reduced(chosenPath, ThumbnailRule::kLogoSide, &error);
    if (logo.isNull())
        return refused<LogoOutcome>(Status::Unreadable, unreadable(chosenPath, error));
    if (!makeFolder(imagesFolder))
        return refused<LogoOutcome>(Status::NotWritten,
                                    notWritten(imagesFolder, QStringLiteral("the folder cannot be made")));
    const QString logoName = StoredNames::logoName(chosenPath);
    const std::optional<QString> name = StoredNames::pick(logoName, {imagesFolder});
    if (!name)
        return refused<LogoOutcome>(Status::NoFreeName, noFreeName(logoName));
    QByteArray bmp;
    QBuffer buffer(&bmp);
    if (!buffer.open(QIODevice::WriteOnly) || !logo.save(&buffer, "BMP"))
        return refused<LogoOutcome>(Status::NotWritten,
                                    notWritten(imagesFolder, QStringLiteral("the BMP file was not written")));
    if (const QString failed = SealedPicture::store(QDir(imagesFolder).filePath(*name), bmp); !failed.isEmpty())
        return refused<LogoOutcome>(Status::NotWritten, notWritten(imagesFolder, failed));
    LogoOutcome outcome;
    outcome.status = Status::Added;
    outcome.logo = std::move(logo);
    outcome.storedName = *name;
    return outcome;
}

} // namespace PictureAdding
