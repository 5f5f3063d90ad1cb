#include "core/storage/FileSnapshot.h"

#include "core/storage/ContentHash.h"
#include "core/system/LargeBuffer.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_ino == b.st_ino && a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
           a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

} // namespace

std::optional<FileSnapshot> FileSnapshot::take(int fd) {
    struct stat before {};
    if (::fstat(fd, &before) != 0)
        return std::nullopt;
    FileSnapshot snapshot;
    QByteArray& bytes = snapshot.bytes;
    LargeBuffer buffer(bytes);
    buffer.reserve(before.st_size + 1, before.st_size);
    ContentHash hash;
    // Read in pieces and hashed while each piece is still in the cache; a file that grows while it
    // is read is read to its end.
    constexpr qint64 kPiece = 1 << 20;
    qint64 done = 0;
    for (;;) {
        if (bytes.size() < done + kPiece) {
            if (done + kPiece > bytes.capacity())
                buffer.reserve(std::max<qint64>(bytes.capacity() * 2, done + kPiece), done + kPiece);
            bytes.resize(done + kPiece);
        }
        const ssize_t n = ::read(fd, bytes.data() + done, static_cast<size_t>(kPiece));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        hash.add(bytes.constData() + done, n);
        done += n;
    }
    bytes.resize(done);
    struct stat after {};
    if (::fstat(fd, &after) != 0)
        return std::nullopt;
    after.st_size = done;
    snapshot.fingerprint = FileFingerprint(after, hash.value());
    // Written to while it was read: only its content will count when it is next compared.
    if (!sameFile(before, after))
        snapshot.fingerprint.forgetTime();
    return snapshot;
}
