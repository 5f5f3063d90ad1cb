#include "core/storage/SafeFileWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemError(const QString& what, const QString& path) {
    return QStringLiteral("%1 \"%2\": %3").arg(what, QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(errno)));
}

void syncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Makes the current file the backup in one atomic step: a hard link under a temporary name renamed
// over any older backup. Falls back to a copy where the file system has no hard links.
bool keepBackup(const QString& path, QString* error) {
    const QString bak = SafeFileWriter::backupName(path);
    const QString linkName = bak + QStringLiteral(".tmp");
    QFile::remove(linkName);
    const QByteArray from = QFile::encodeName(path);
    const QByteArray via = QFile::encodeName(linkName);
    if (::link(from.constData(), via.constData()) != 0 && !QFile::copy(path, linkName)) {
        *error = systemError(QStringLiteral("Could not make the backup copy"), bak);
        return false;
    }
    if (::rename(via.constData(), QFile::encodeName(bak).constData()) != 0) {
        *error = systemError(QStringLiteral("Could not make the backup copy"), bak);
        QFile::remove(linkName);
        return false;
    }
    return true;
}

} // namespace

QString SafeFileWriter::backupName(const QString& path) {
    const QFileInfo info(path);
    const QString base = info.suffix().isEmpty() ? info.fileName() : info.completeBaseName();
    return info.dir().filePath(base + QStringLiteral(".bak"));
}

SafeFileWriter::Result SafeFileWriter::write(const QString& requestedPath, const WriteContent& writeContent, bool makeBak,
                                             const std::function<void()>& beforeReplace) {
    Result result;
    QFileInfo info(requestedPath);
    const QString path = info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
    info = QFileInfo(path);
    QTemporaryFile temp(info.dir().filePath(QStringLiteral(".") + info.fileName() + QStringLiteral(".XXXXXX")));
    if (!temp.open()) {
        result.error = QStringLiteral("Could not create a file in \"%1\": %2")
                           .arg(QDir::toNativeSeparators(info.absolutePath()), temp.errorString());
        return result;
    }
    struct stat existing {};
    if (::stat(QFile::encodeName(path).constData(), &existing) == 0)
        ::fchmod(temp.handle(), existing.st_mode & 07777);
    if (!writeContent(temp) || !temp.flush() || ::fsync(temp.handle()) != 0) {
        result.error = QStringLiteral("Could not write \"%1\": %2")
                           .arg(QDir::toNativeSeparators(path), temp.error() != QFile::NoError ? temp.errorString()
                                                                       : QString::fromLocal8Bit(std::strerror(errno)));
        return result;
    }
    if (beforeReplace)
        beforeReplace();
    if (makeBak && info.exists() && !keepBackup(path, &result.error))
        return result;
    if (::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(path).constData()) != 0) {
        result.error = systemError(QStringLiteral("Could not replace"), path);
        return result;
    }
    temp.setAutoRemove(false);
    syncFolder(info.absolutePath());
    result.ok = true;
    return result;
}
