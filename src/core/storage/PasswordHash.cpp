#include "core/storage/PasswordHash.h"

#include "core/text/Cp1252.h"

#include <QRegularExpression>

#include <sodium.h>

#include <cstring>

namespace {

// The costs of every hash this program writes; a stored hash may ask no more.
constexpr unsigned long long kOpsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr size_t kMemLimit = crypto_pwhash_MEMLIMIT_INTERACTIVE;

bool sodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// "$argon2id$v=19$m=65536,t=2,p=1$<salt>$<hash>", the form crypto_pwhash_str writes.
bool withinOwnCosts(const QByteArray& stored) {
    static const QRegularExpression form(
        QStringLiteral("^\\$argon2id\\$v=19\\$m=(\\d{1,10}),t=(\\d{1,10}),p=1\\$[A-Za-z0-9+/]+\\$[A-Za-z0-9+/]+$"));
    const QRegularExpressionMatch match = form.match(QString::fromLatin1(stored));
    if (!match.hasMatch())
        return false;
    const qulonglong memoryKiB = match.captured(1).toULongLong();
    const qulonglong passes = match.captured(2).toULongLong();
    return memoryKiB * 1024 <= kMemLimit && passes <= kOpsLimit;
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

std::optional<QByteArray> hash(const QString& password) {
    if (password.isEmpty())
        return QByteArray();
    if (!sodiumReady())
        return std::nullopt;
    const QByteArray text = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, text.constData(), static_cast<unsigned long long>(text.size()), kOpsLimit, kMemLimit) !=
        0)
        return std::nullopt;
    return QByteArray(out);
}

Check check(const QByteArray& storedHash, const QString& password) {
    if (!isAcceptable(storedHash))
        return Check::Refused;
    if (!sodiumReady())
        return Check::Failed;
    char stored[crypto_pwhash_STRBYTES] = {};
    std::memcpy(stored, storedHash.constData(), storedHash.size());
    const QByteArray utf8 = password.toUtf8();
    if (matches(stored, utf8))
        return Check::Matches;
    const std::optional<QByteArray> legacy = legacyBytes(password, utf8);
    if (legacy && matches(stored, *legacy))
        return Check::Matches;
    return Check::Wrong;
}

bool isAcceptable(const QByteArray& storedHash) {
    return !storedHash.isEmpty() && storedHash.size() < static_cast<qsizetype>(crypto_pwhash_STRBYTES) &&
           withinOwnCosts(storedHash);
}

} // namespace PasswordHash
