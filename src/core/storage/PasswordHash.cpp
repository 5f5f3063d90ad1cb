#include "core/storage/PasswordHash.h"

#include "core/text/Cp1252.h"

#include <sodium.h>

#include <cstring>
#include <optional>
#include <stdexcept>

namespace {

void ensureSodium() {
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("libsodium could not be initialised");
}

bool matches(const char* stored, const QByteArray& text) {
    return crypto_pwhash_str_verify(stored, text.constData(), static_cast<unsigned long long>(text.size())) == 0;
}

// The bytes an earlier version hashed, when they differ from the UTF-8 ones and lose nothing.
std::optional<QByteArray> legacyBytes(const QString& password, const QByteArray& utf8) {
    const QByteArray codePage = Cp1252::fromUnicode(password);
    if (codePage == utf8 || Cp1252::toUnicode(codePage) != password)
        return std::nullopt;
    return codePage;
}

} // namespace

namespace PasswordHash {

static_assert(crypto_pwhash_STRBYTES - 1 <= kMaxStoredLength, "the hash must fit the password field");

QByteArray hash(const QString& password) {
    if (password.isEmpty())
        return {};
    ensureSodium();
    const QByteArray text = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, text.constData(), static_cast<unsigned long long>(text.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("out of memory while hashing the password");
    return QByteArray(out);
}

bool verify(const QByteArray& storedHash, const QString& password) {
    ensureSodium();
    if (storedHash.isEmpty() || storedHash.size() >= static_cast<qsizetype>(crypto_pwhash_STRBYTES))
        return false;
    char stored[crypto_pwhash_STRBYTES] = {};
    std::memcpy(stored, storedHash.constData(), storedHash.size());
    const QByteArray utf8 = password.toUtf8();
    if (matches(stored, utf8))
        return true;
    const std::optional<QByteArray> legacy = legacyBytes(password, utf8);
    return legacy && matches(stored, *legacy);
}

} // namespace PasswordHash
