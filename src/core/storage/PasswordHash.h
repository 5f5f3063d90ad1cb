#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A file's password is kept only as a salted Argon2id hash (libsodium's string form), so nobody
// holding the file can recover it.
namespace PasswordHash {

constexpr int kMaxStoredLength = 127;

// The hash of a password's UTF-8 bytes, so every script keeps all its letters; an empty password
// gives the empty text (no password). Nothing when hashing failed (no memory, no crypto library):
// never an empty text that would read as "no password".
std::optional<QByteArray> hash(const QString& password);

enum class Check {
    Matches,
    Wrong,
    Refused, // not a hash this program writes, or one asking more work or memory than it ever uses
    Failed,  // the check itself could not run (no memory, no crypto library)
};

// Earlier versions hashed the password's Windows-1252 bytes. A password that the code page holds
// whole is also tried in that form, so their files still open; one with characters outside it never
// is, since those became "?" and any run of "?" would then fit. A stored hash is looked at before it
// is run, so a crafted file cannot make the check take minutes or gigabytes.
Check check(const QByteArray& storedHash, const QString& password);
// Whether a stored hash is one check() runs at all (Refused otherwise).
bool isAcceptable(const QByteArray& storedHash);
inline bool verify(const QByteArray& storedHash, const QString& password) {
    return check(storedHash, password) == Check::Matches;
}

} // namespace PasswordHash
