#include "core/storage/FileFingerprint.h"

#include "core/storage/ContentHash.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

qint64 modifiedNs(const struct stat& st) {
    return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

} // namespace

FileFingerprint::FileFingerprint(const struct stat& st, quint64 contentHash)
    : m_valid(true), m_device(st.st_dev), m_inode(st.st_ino), m_size(st.st_size), m_modifiedNs(modifiedNs(st)),
      m_hash(contentHash) {}

FileFingerprint::FileFingerprint(const struct stat& st, std::shared_ptr<const QByteArray> content)
    : m_valid(true), m_device(st.st_dev), m_inode(st.st_ino), m_size(st.st_size), m_modifiedNs(modifiedNs(st)),
      m_content(std::move(content)) {}

quint64 FileFingerprint::contentHash() const {
    if (!m_hash) {
        m_hash = m_content ? ContentHash::of(*m_content) : 0;
        m_content.reset();
    }
    return *m_hash;
}

bool FileFingerprint::sameState(const struct stat& st) const {
    return m_valid && m_device == st.st_dev && m_inode == st.st_ino && m_size == st.st_size &&
           m_modifiedNs == modifiedNs(st);
}

FileFingerprint::Change FileFingerprint::compareWith(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? Change::Missing : Change::Changed;
    struct stat st {};
    Change change = Change::Changed;
    if (::fstat(fd, &st) == 0 && !S_ISREG(st.st_mode)) {
        change = Change::Missing; // no file there any more, only something that is none
    } else if (::fstat(fd, &st) == 0) {
        if (sameState(st)) {
            change = Change::None;
        } else if (m_valid && st.st_size == m_size) {
            const std::optional<quint64> hash = ContentHash::ofDescriptor(fd);
            struct stat after {};
            // Bytes read while another program was writing them prove nothing.
            if (hash && *hash == contentHash() && ::fstat(fd, &after) == 0 && modifiedNs(after) == modifiedNs(st)) {
                *this = FileFingerprint(st, *hash);
                change = Change::None;
            }
        }
    }
    ::close(fd);
    return change;
}
