#include "core/storage/FileBlockSource.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

std::shared_ptr<FileBlockSource> FileBlockSource::open(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    return std::shared_ptr<FileBlockSource>(new FileBlockSource(fd));
}

FileBlockSource::~FileBlockSource() { ::close(fd_); }

bool FileBlockSource::read(qint64 offset, qint64 length, char* into) const {
    while (length > 0) {
        const ssize_t n = ::pread(fd_, into, static_cast<size_t>(length), offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        into += n;
        offset += n;
        length -= n;
    }
    return true;
}
