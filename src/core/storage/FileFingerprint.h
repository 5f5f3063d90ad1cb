#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

struct stat;

// What a file held when this program last read or wrote it: where it lies (device and inode), its
// size and modification time, and a hash of its bytes. A later look at the path tells a file
// changed by another program from one merely touched, or replaced by an identical copy.
class FileFingerprint {
public:
    enum class Change { None, Changed, Missing };

    FileFingerprint() = default;
    FileFingerprint(const struct stat& st, quint64 contentHash);

    bool isValid() const { return m_valid; }
    qint64 size() const { return m_size; }
    quint64 contentHash() const { return m_hash; }
    // The file may have changed while it was being read: only its content counts at the next look.
    void forgetTime() { m_modifiedNs = -1; }

    // Looks at the file now at `path`; a folder or device there is no file (Missing). Same place,
    // size and time: no change. Otherwise the same
    // size and the same bytes are still no change, and the fingerprint takes the file's new place
    // and time, so the bytes are not read again at the next look.
    Change compareWith(const QString& path);

    bool sameState(const struct stat& st) const;

private:
    bool m_valid = false;
    quint64 m_device = 0;
    quint64 m_inode = 0;
    qint64 m_size = 0;
    qint64 m_modifiedNs = -1;
    quint64 m_hash = 0;
};
