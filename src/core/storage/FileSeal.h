#pragma once

#include "core/storage/FileKey.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <optional>

// The protected form of a contact file: a readable header that says the file is protected and how
// its key is derived, then the whole contact file as it would be written unprotected, encrypted and
// authenticated with XChaCha20-Poly1305 (libsodium's secretstream) in chunks of a mebibyte. The
// header is authenticated with the first chunk, and the stream's last chunk is marked, so a changed
// byte anywhere, or a cut, is found before anything is read. A stored picture of a protected file is
// sealed the same way under a magic of its own, and so is the sync state beside the file, so none
// can be taken for another.
//
//   magic (23) | passes (u32 LE) | memory KiB (u32 LE) | salt (16) | key check (16) | stream header (24)
//   then chunks: length (u32 LE) | encrypted bytes
namespace FileSeal {

inline constexpr char kMagic[] = "Quorvin - Protected v1 ";
inline constexpr char kPictureMagic[] = "Quorvin - Picture v1 - ";
inline constexpr char kSyncStateMagic[] = "Quorvin - Sync state v1";
constexpr int kMagicSize = 23;
static_assert(sizeof kMagic - 1 == kMagicSize && sizeof kPictureMagic - 1 == kMagicSize &&
              sizeof kSyncStateMagic - 1 == kMagicSize);

// What a sealed form holds: a contact file, a stored picture or the sync state beside a file.
enum class Kind { File, Picture, SyncState };
constexpr int kHeaderSize = kMagicSize + 4 + 4 + FileKey::kSaltSize + FileKey::kCheckSize + 24;

struct Header {
    FileKey::Costs costs;
    QByteArray salt;
    QByteArray check;
};

bool isSealed(QByteArrayView bytes, Kind kind = Kind::File);
// The header of a sealed file; nullopt when it is cut short.
std::optional<Header> readHeader(QByteArrayView bytes, Kind kind = Kind::File);

// Writes `plain` sealed with the key.
bool seal(QByteArrayView plain, const FileKey& key, QIODevice& out, Kind kind = Kind::File);
// The plain bytes of a sealed file whose key matched its check; nullopt when the file was changed or
// cut short, with what is wrong in `problem` (a sentence).
std::optional<QByteArray> unseal(QByteArrayView sealed, const FileKey& key, QString* problem, Kind kind = Kind::File);

} // namespace FileSeal
