#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <memory>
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
    // The bytes themselves, hashed only when a look at the file needs them: opening stays as fast
    // as reading.
    FileFingerprint(const struct stat& st, std::shared_ptr<const QByteArray> content);

    bool isValid() const { return m_valid; }
    qint64 size() const { return m_size; }
    quint64 contentHash() const;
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
    mutable std::optional<quint64> m_hash;
    mutable std::shared_ptr<const QByteArray> m_content; // until it is hashed
};
