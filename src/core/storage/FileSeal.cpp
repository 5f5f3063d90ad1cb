#include "core/storage/FileSeal.h"

#include "core/system/LargeBuffer.h"

#include <QtEndian>

#include <sodium.h>

#include <cstring>

namespace FileSeal {

namespace {

constexpr qsizetype kChunk = 1 << 20;
constexpr int kStreamHeaderSize = crypto_secretstream_xchacha20poly1305_HEADERBYTES;
constexpr int kCostsAt = kMagicSize;
constexpr int kSaltAt = kCostsAt + 8;
constexpr int kCheckAt = kSaltAt + FileKey::kSaltSize;
constexpr int kStreamAt = kCheckAt + FileKey::kCheckSize;
static_assert(kStreamAt + kStreamHeaderSize == kHeaderSize);

const auto* bytesOf(QByteArrayView view) {
    return reinterpret_cast<const unsigned char*>(view.data());
}

const char* magicOf(Kind kind) {
    return kind == Kind::Picture ? kPictureMagic : kind == Kind::SyncState ? kSyncStateMagic : kMagic;
}

} // namespace

bool isSealed(QByteArrayView bytes, Kind kind) {
    return bytes.size() >= kMagicSize && std::memcmp(bytes.data(), magicOf(kind), kMagicSize) == 0;
}

std::optional<Header> readHeader(QByteArrayView bytes, Kind kind) {
    if (!isSealed(bytes, kind) || bytes.size() < kHeaderSize)
        return std::nullopt;
    Header header;
    header.costs.passes = qFromLittleEndian<quint32>(bytes.data() + kCostsAt);
    header.costs.memoryKiB = qFromLittleEndian<quint32>(bytes.data() + kCostsAt + 4);
    header.salt = bytes.sliced(kSaltAt, FileKey::kSaltSize).toByteArray();
    header.check = bytes.sliced(kCheckAt, FileKey::kCheckSize).toByteArray();
    return header;
}

bool seal(QByteArrayView plain, const FileKey& key, QIODevice& out, Kind kind) {
    QByteArray header(kHeaderSize, '\0');
    std::memcpy(header.data(), magicOf(kind), kMagicSize);
    qToLittleEndian<quint32>(key.costs().passes, header.data() + kCostsAt);
    qToLittleEndian<quint32>(key.costs().memoryKiB, header.data() + kCostsAt + 4);
    std::memcpy(header.data() + kSaltAt, key.salt().constData(), FileKey::kSaltSize);
    std::memcpy(header.data() + kCheckAt, key.check().constData(), FileKey::kCheckSize);
    crypto_secretstream_xchacha20poly1305_state state;
    crypto_secretstream_xchacha20poly1305_init_push(&state, reinterpret_cast<unsigned char*>(header.data() + kStreamAt),
                                                    key.bytes());
    if (out.write(header) != header.size())
        return false;
    QByteArray chunk(kChunk + crypto_secretstream_xchacha20poly1305_ABYTES + 4, Qt::Uninitialized);
    qsizetype at = 0;
    bool first = true;
    do {
        const qsizetype n = std::min(kChunk, plain.size() - at);
        const bool last = at + n == plain.size();
        unsigned long long written = 0;
        crypto_secretstream_xchacha20poly1305_push(&state, reinterpret_cast<unsigned char*>(chunk.data() + 4), &written,
                                                   bytesOf(plain) + at, static_cast<unsigned long long>(n),
                                                   first ? bytesOf(header) : nullptr, first ? header.size() : 0,
                                                   last ? crypto_secretstream_xchacha20poly1305_TAG_FINAL : 0);
        qToLittleEndian<quint32>(static_cast<quint32>(written), chunk.data());
        if (out.write(chunk.constData(), static_cast<qint64>(written) + 4) != static_cast<qint64>(written) + 4)
            return false;
        at += n;
        first = false;
    } while (at < plain.size());
    sodium_memzero(&state, sizeof state);
    return true;
}

std::optional<QByteArray> unseal(QByteArrayView sealed, const FileKey& key, QString* problem, Kind kind) {
    const auto damaged = [problem](const char* what) -> std::optional<QByteArray> {
        if (problem)
            *problem = QString::fromLatin1(what);
        return std::nullopt;
    };
    if (sealed.size() < kHeaderSize)
        return damaged("Its protected contents are cut short.");
    if (!isSealed(sealed, kind))
        return damaged("It is not in the protected form.");
    crypto_secretstream_xchacha20poly1305_state state;
    if (crypto_secretstream_xchacha20poly1305_init_pull(&state, bytesOf(sealed) + kStreamAt, key.bytes()) != 0)
        return damaged("Its protected contents do not check out.");
    QByteArray plain;
    LargeBuffer room(plain); // hundreds of megabytes for a large file: its pages made ready ahead
    room.reserve(sealed.size(), sealed.size());
    qsizetype at = kHeaderSize;
    bool first = true;
    unsigned char tag = 0;
    while (tag != crypto_secretstream_xchacha20poly1305_TAG_FINAL) {
        if (sealed.size() - at < 4)
            return damaged("Its protected contents are cut short.");
        const qsizetype length = qFromLittleEndian<quint32>(sealed.data() + at);
        at += 4;
        if (length < crypto_secretstream_xchacha20poly1305_ABYTES ||
            length > kChunk + crypto_secretstream_xchacha20poly1305_ABYTES || sealed.size() - at < length)
            return damaged("Its protected contents are cut short or changed.");
        const qsizetype start = plain.size();
        plain.resize(start + length - crypto_secretstream_xchacha20poly1305_ABYTES);
        unsigned long long n = 0;
        if (crypto_secretstream_xchacha20poly1305_pull(&state, reinterpret_cast<unsigned char*>(plain.data() + start),
                                                       &n, &tag, bytesOf(sealed) + at,
                                                       static_cast<unsigned long long>(length),
                                                       first ? bytesOf(sealed) : nullptr, first ? kHeaderSize : 0) != 0)
            return damaged("Its protected contents were changed.");
        at += length;
        first = false;
    }
    if (at != sealed.size())
        return damaged("Bytes were added after its protected contents.");
    sodium_memzero(&state, sizeof state);
    return plain;
}

} // namespace FileSeal
