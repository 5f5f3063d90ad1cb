#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class FileKey;

// The form a stored picture (or thumbnail) of a protected file takes on disk: the same name in the
// same folder, its bytes sealed like the contact file under the picture magic. Opening one needs a
// key PictureKey knows; any other key, none at all, or a changed byte gives a reason, never bytes.
namespace SealedPicture {

bool isSealed(QByteArrayView bytes);
// Whether the sealed picture was sealed with `key`.
bool isSealedWith(QByteArrayView bytes, const FileKey& key);
// The plain bytes of a sealed picture; nullopt with the reason when no known key opens it or it
// was changed or cut.
std::optional<QByteArray> open(QByteArrayView sealed, QString* problem);

// Writes a picture's plain bytes to `path` through a temporary file and a rename: sealed with `key`,
// or plain when it is nullptr. Empty when written; otherwise why not.
QString write(const QString& path, QByteArrayView plain, const FileKey* key);
// The same with the key in force (PictureKey::current).
QString store(const QString& path, QByteArrayView plain);

} // namespace SealedPicture
