#include "core/pictures/PictureCopy.h"

#include "core/storage/SafeFileWriter.h"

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
    QFile source(picture);
    if (!source.open(QIODevice::ReadOnly))
        return QStringLiteral("\"%1\" cannot be read: %2").arg(QDir::toNativeSeparators(picture), source.errorString());
    QString readError;
    const SafeFileWriter::Result written = SafeFileWriter::write(
        target,
        [&](QIODevice& out) {
            char chunk[64 * 1024];
            for (qint64 n; (n = source.read(chunk, sizeof chunk)) != 0;) {
                if (n < 0) {
                    readError = source.errorString();
                    return false;
                }
                if (out.write(chunk, n) != n)
                    return false;
            }
            return true;
        },
        SafeFileWriter::Options{false, true, {}});
    if (!readError.isEmpty())
        return QStringLiteral("\"%1\" cannot be read: %2").arg(QDir::toNativeSeparators(picture), readError);
    return written.ok ? QString() : written.error;
}

} // namespace PictureCopy
