#pragma once

#include <QByteArray>
#include <QString>

// A file's password is kept only as a salted Argon2id hash (libsodium's string form), so nobody
// holding the file can recover it.
namespace PasswordHash {

constexpr int kMaxStoredLength = 127;

// The hash of a password's code-page text; an empty password gives the empty text (no password).
QByteArray hash(const QString& password);
bool verify(const QByteArray& storedHash, const QString& password);

} // namespace PasswordHash
