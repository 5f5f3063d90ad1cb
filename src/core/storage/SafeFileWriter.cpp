#include "core/storage/SafeFileWriter.h"

#include "core/log/LogCategories.h"
#include "core/storage/HashingDevice.h"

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
    return QStringLiteral("%1 \"%2\": %3")
        .arg(what, QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(errno)));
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
    SafeFileWriter::moveBackupsOn(path);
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

// Gives the new file the old one's permissions, owner and group. Only the owner's change can fail
// (another user's file saved by an ordinary user): the save is refused then, since it would take
// the file away from its owner.
bool keepOwnership(int fd, const struct stat& existing, const QString& path, QString* error) {
    struct stat mine {};
    if (::fstat(fd, &mine) != 0) {
        *error = systemError(QStringLiteral("Could not write"), path);
        return false;
    }
    if ((mine.st_uid != existing.st_uid || mine.st_gid != existing.st_gid) &&
        ::fchown(fd, existing.st_uid, existing.st_gid) != 0) {
        *error = QStringLiteral("\"%1\" belongs to another user or group, and saving it would make it yours: "
                                "it was not saved (%2).")
                     .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // After the owner: changing the owner clears the set-id bits.
    ::fchmod(fd, existing.st_mode & 07777);
    return true;
}

} // namespace

QString SafeFileWriter::targetOf(const QString& requestedPath) {
    const QFileInfo info(requestedPath);
    return info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
}

QString SafeFileWriter::backupName(const QString& path, int generation) {
    const QFileInfo info(path);
    const QString base = info.suffix().isEmpty() ? info.fileName() : info.completeBaseName();
    const QString name = base + QStringLiteral(".bak");
    return info.dir().filePath(generation > 0 ? name + u'.' + QString::number(generation) : name);
}

// A backup that cannot move on stays where it is and is replaced later: the save itself goes ahead.
void SafeFileWriter::moveBackupsOn(const QString& path) {
    for (int generation = kBackupGenerations - 1; generation > 0; --generation) {
        const QByteArray older = QFile::encodeName(backupName(path, generation));
        const QByteArray newer = QFile::encodeName(backupName(path, generation - 1));
        if (::rename(newer.constData(), older.constData()) != 0 && errno != ENOENT)
            qCWarning(lcFile) << "backup not moved on:" << newer << std::strerror(errno);
    }
}

bool SafeFileWriter::isReadOnly(const QString& path) {
    struct stat st {};
    const QByteArray name = QFile::encodeName(targetOf(path));
    if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    // The superuser may write anything, so the permission bits alone say what the owner meant.
    if (::geteuid() == 0)
        return (st.st_mode & 0222) == 0;
    return ::access(name.constData(), W_OK) != 0 && errno == EACCES;
}

SafeFileWriter::Result SafeFileWriter::write(const QString& requestedPath, const WriteContent& writeContent,
                                             const Options& options) {
    Result result;
    const QString path = targetOf(requestedPath);
    const QFileInfo info(path);
    // A folder that vanished (an unplugged disk) is never made again elsewhere.
    if (!QFileInfo(info.absolutePath()).isDir()) {
        result.error =
            QStringLiteral("The folder \"%1\" does not exist (was a disk removed?), so \"%2\" was not saved.")
                .arg(QDir::toNativeSeparators(info.absolutePath()), info.fileName());
        return result;
    }
    if (!options.replaceReadOnly && isReadOnly(path)) {
        result.status = Status::ReadOnly;
        result.error =
            QStringLiteral("\"%1\" is read-only, so it was not replaced.").arg(QDir::toNativeSeparators(path));
        return result;
    }
    QTemporaryFile temp(info.dir().filePath(QStringLiteral(".") + info.fileName() + QStringLiteral(".XXXXXX")));
    if (!temp.open()) {
        result.error = QStringLiteral("Could not create a file in \"%1\": %2")
                           .arg(QDir::toNativeSeparators(info.absolutePath()), temp.errorString());
        return result;
    }
    struct stat existing {};
    const bool exists = ::stat(QFile::encodeName(path).constData(), &existing) == 0;
    if (exists && !keepOwnership(temp.handle(), existing, path, &result.error))
        return result;
    HashingDevice hashing(temp);
    if (!writeContent(hashing) || !temp.flush() || ::fsync(temp.handle()) != 0) {
        result.error = QStringLiteral("Could not write \"%1\": %2")
                           .arg(QDir::toNativeSeparators(path), temp.error() != QFile::NoError
                                                                    ? temp.errorString()
                                                                    : QString::fromLocal8Bit(std::strerror(errno)));
        return result;
    }
    struct stat written {};
    if (::fstat(temp.handle(), &written) != 0) {
        result.error = systemError(QStringLiteral("Could not write"), path);
        return result;
    }
    if (options.beforeReplace)
        options.beforeReplace();
    if (options.makeBak && exists && !keepBackup(path, &result.error))
        return result;
    if (::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(path).constData()) != 0) {
        result.error = systemError(QStringLiteral("Could not replace"), path);
        return result;
    }
    temp.setAutoRemove(false);
    syncFolder(info.absolutePath());
    result.ok = true;
    result.status = Status::Written;
    result.written = FileFingerprint(written, hashing.hash());
    return result;
}
