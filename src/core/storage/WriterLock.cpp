#include "core/storage/WriterLock.h"

#include "core/storage/SafeFileWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

QString WriterLock::lockFileName(const QString& contactFile) {
    const QFileInfo target(SafeFileWriter::targetOf(contactFile));
    return target.dir().filePath(QStringLiteral(".") + target.fileName() + QStringLiteral(".lock"));
}

WriterLock::WriterLock(const QString& contactFile)
    : m_contactFile(SafeFileWriter::targetOf(contactFile)),
      m_lock(std::make_unique<QLockFile>(lockFileName(contactFile))) {
    // A long import must not have its lock taken over for being old: only a holder that has ended
    // loses it.
    m_lock->setStaleLockTime(0);
}

WriterLock::~WriterLock() = default;

WriterLock::Status WriterLock::acquire(int waitMs) {
    if (m_lock->isLocked())
        return Status::Held;
    if (m_lock->tryLock(waitMs))
        return Status::Held;
    return m_lock->error() == QLockFile::LockFailedError ? Status::Busy : Status::Unavailable;
}

bool WriterLock::isHeld() const {
    return m_lock->isLocked();
}

QString WriterLock::holder() const {
    qint64 pid = 0;
    QString host;
    QString application;
    if (!m_lock->getLockInfo(&pid, &host, &application))
        return QStringLiteral("another program");
    return QStringLiteral("%1 (process %2)")
        .arg(application.isEmpty() ? QStringLiteral("another program") : application)
        .arg(pid);
}
