#include "core/pictures/PictureCopy.h"

#include "core/pictures/PictureFile.h"
#include "core/pictures/SealedPicture.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace PictureCopy {

namespace {

bool sameFile(const QString& a, const QString& b) {
    struct stat sa {};
    struct stat sb {};
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0 &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

} // namespace

QString copy(const QString& picture, const QString& target) {
    if (sameFile(picture, target))
        return {};
    QByteArray bytes;
    QString readError;
    if (!PictureFile::readFile(picture, bytes, readError))
        return QStringLiteral("\"%1\" cannot be read: %2").arg(QDir::toNativeSeparators(picture), readError);
    return SealedPicture::write(target, bytes, nullptr);
}

} // namespace PictureCopy
