#pragma once

#include <QByteArray>
#include <QString>

// A file's password is kept only as a salted Argon2id hash (libsodium's string form), so nobody
// holding the file can recover it.
namespace PasswordHash {

constexpr int kMaxStoredLength = 127;

// The hash of a password's UTF-8 bytes, so every script keeps all its letters; an empty password
// gives the empty text (no password).
QByteArray hash(const QString& password);

// Earlier versions hashed the password's Windows-1252 bytes. A password that the code page holds
// whole is also tried in that form, so their files still open; one with characters outside it never
// is, since those became "?" and any run of "?" would then fit.
bool verify(const QByteArray& storedHash, const QString& password);

} // namespace PasswordHash
