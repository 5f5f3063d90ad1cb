#include "core/storage/FileKey.h"

#include <sodium.h>

#include <cstring>

namespace {

bool sodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

constexpr quint32 kMostPasses = 10;
constexpr quint32 kMostMemoryKiB = 512 * 1024;

// The password's UTF-8 bytes, in locked memory wiped on release.
class SecretBytes {
public:
    explicit SecretBytes(const QString& text) {
        QByteArray utf8 = text.toUtf8();
        size_ = static_cast<size_t>(utf8.size());
        bytes_ = static_cast<char*>(sodium_malloc(size_ + 1));
        if (bytes_)
            std::memcpy(bytes_, utf8.constData(), size_);
        sodium_memzero(utf8.data(), static_cast<size_t>(utf8.size()));
    }
    ~SecretBytes() { sodium_free(bytes_); }
    SecretBytes(const SecretBytes&) = delete;
    SecretBytes& operator=(const SecretBytes&) = delete;
    const char* data() const { return bytes_; }
    size_t size() const { return size_; }

private:
    char* bytes_ = nullptr;
    size_t size_ = 0;
};

} // namespace

FileKey::Costs FileKey::programCosts() {
    return {static_cast<quint32>(crypto_pwhash_OPSLIMIT_INTERACTIVE),
            static_cast<quint32>(crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024)};
}

bool FileKey::isAcceptable(const Costs& costs) {
    return costs.passes >= crypto_pwhash_OPSLIMIT_MIN && costs.passes <= kMostPasses &&
           costs.memoryKiB * 1024ull >= crypto_pwhash_MEMLIMIT_MIN && costs.memoryKiB <= kMostMemoryKiB;
}

std::shared_ptr<const FileKey> FileKey::create(const QString& password) {
    if (!sodiumReady())
        return nullptr;
    QByteArray salt(kSaltSize, Qt::Uninitialized);
    randombytes_buf(salt.data(), kSaltSize);
    return derive(password, programCosts(), salt);
}

std::shared_ptr<const FileKey> FileKey::derive(const QString& password, const Costs& costs, const QByteArray& salt) {
    if (!sodiumReady() || !isAcceptable(costs) || salt.size() != kSaltSize)
        return nullptr;
    const SecretBytes secret(password);
    // The key, then the bytes its check value is hashed from.
    auto* derived = static_cast<unsigned char*>(sodium_malloc(2 * kKeySize));
    if (!secret.data() || !derived) {
        sodium_free(derived);
        return nullptr;
    }
    if (crypto_pwhash(derived, 2 * kKeySize, secret.data(), secret.size(),
                      reinterpret_cast<const unsigned char*>(salt.constData()), costs.passes,
                      static_cast<size_t>(costs.memoryKiB) * 1024, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        sodium_free(derived);
        return nullptr;
    }
    std::shared_ptr<FileKey> key(new FileKey);
    key->key_ = derived; // the second half is wiped when the whole is freed
    key->salt_ = salt;
    key->costs_ = costs;
    key->check_ = QByteArray(kCheckSize, Qt::Uninitialized);
    crypto_generichash(reinterpret_cast<unsigned char*>(key->check_.data()), kCheckSize, derived + kKeySize, kKeySize,
                       nullptr, 0);
    return key;
}

FileKey::~FileKey() {
    sodium_free(key_);
}

bool FileKey::matches(const QByteArray& storedCheck) const {
    return storedCheck.size() == kCheckSize &&
           sodium_memcmp(storedCheck.constData(), check_.constData(), kCheckSize) == 0;
}
