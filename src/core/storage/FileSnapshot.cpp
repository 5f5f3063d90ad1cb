#include "core/storage/FileSnapshot.h"

#include "core/system/LargeBuffer.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_ino == b.st_ino && a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
           a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// Reads up to `size` bytes; the count read, 0 at the end, -1 on an error.
qint64 readSome(int fd, char* into, qint64 size) {
    for (;;) {
        const ssize_t n = ::read(fd, into, static_cast<size_t>(size));
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

// The whole file into room made ready ahead on huge pages; a file that grows while it is read is
// read to its end.
bool readWhole(int fd, qint64 expected, QByteArray& bytes) {
    LargeBuffer room(bytes);
    room.reserve(expected + 1, expected);
    bytes.resize(expected);
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = readSome(fd, bytes.data() + done, std::min<qint64>(bytes.size() - done, 8 << 20));
        if (n < 0)
            return false;
        if (n == 0) {
            bytes.resize(done);
            return true;
        }
        done += n;
    }
    char more[64 * 1024];
    for (qint64 n; (n = readSome(fd, more, sizeof more)) != 0;) {
        if (n < 0)
            return false;
        bytes.append(more, n);
    }
    return true;
}

} // namespace

std::optional<FileSnapshot> FileSnapshot::take(int fd) {
    struct stat before {};
    if (::fstat(fd, &before) != 0)
        return std::nullopt;
    auto bytes = std::make_shared<QByteArray>();
    if (!readWhole(fd, before.st_size, *bytes))
        return std::nullopt;
    struct stat after {};
    if (::fstat(fd, &after) != 0)
        return std::nullopt;
    const bool steady = sameFile(before, after) && after.st_size == bytes->size();
    after.st_size = bytes->size();
    FileSnapshot snapshot{bytes, FileFingerprint(after, bytes)};
    // Written to while it was read: only its content will count when it is next compared.
    if (!steady)
        snapshot.fingerprint.forgetTime();
    return snapshot;
}
