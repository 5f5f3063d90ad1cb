#include "core/storage/FileBlockSource.h"

#include "core/log/LogCategories.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

qint64 modifiedNs(const struct stat& st) { return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec; }

} // namespace

std::shared_ptr<FileBlockSource> FileBlockSource::open(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return nullptr;
    }
    return std::shared_ptr<FileBlockSource>(new FileBlockSource(fd, path, st.st_size, modifiedNs(st)));
}

FileBlockSource::~FileBlockSource() { ::close(m_fd); }

bool FileBlockSource::isIntact() const { return checkUnchanged(); }

bool FileBlockSource::checkUnchanged() const {
    if (!m_problem.isEmpty())
        return false;
    struct stat st {};
    if (::fstat(m_fd, &st) != 0)
        m_problem = QStringLiteral("it can no longer be read (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
    else if (st.st_size < m_size)
        m_problem = QStringLiteral("it was cut short on disk since it was opened");
    else if (st.st_size != m_size || modifiedNs(st) != m_modifiedNs)
        m_problem = QStringLiteral("it was changed on disk by another program since it was opened");
    if (!m_problem.isEmpty())
        qCWarning(lcFile) << "no more reads from" << QDir::toNativeSeparators(m_path) << "because" << m_problem;
    return m_problem.isEmpty();
}

bool FileBlockSource::read(qint64 offset, qint64 length, char* into) const {
    if (!checkUnchanged())
        return false;
    while (length > 0) {
        const ssize_t n = ::pread(m_fd, into, static_cast<size_t>(length), offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            m_problem = n < 0 ? QStringLiteral("it can no longer be read (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)))
                              : QStringLiteral("it was cut short on disk since it was opened");
            qCWarning(lcFile) << "reading" << QDir::toNativeSeparators(m_path) << "failed:" << m_problem;
            return false;
        }
        into += n;
        offset += n;
        length -= n;
    }
    return true;
}
