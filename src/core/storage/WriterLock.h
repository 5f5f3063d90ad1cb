#pragma once

#include <QString>

#include <memory>

class QLockFile;

// The advisory lock that lets one program at a time change a contact file: a lock file beside it
// (".NAME.lock") naming the process that holds it. A lock left by a process that has ended is
// taken over.
class WriterLock {
public:
    enum class Status { Held, Busy, Unavailable };

    explicit WriterLock(const QString& contactFile);
    ~WriterLock();
    WriterLock(const WriterLock&) = delete;
    WriterLock& operator=(const WriterLock&) = delete;

    // Waits up to `waitMs` for the lock. Busy: another program holds it, and holder() names it.
    // Unavailable: no lock file can be made there (a read-only folder); nothing else can write
    // the file there either, so the caller goes on and lets the save say what is wrong.
    Status acquire(int waitMs);
    bool isHeld() const;
    QString holder() const;
    QString contactFile() const { return m_contactFile; }
    static QString lockFileName(const QString& contactFile);

private:
    QString m_contactFile;
    std::unique_ptr<QLockFile> m_lock;
};
