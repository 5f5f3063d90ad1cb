#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// The key a protected contact file is encrypted with, derived from its password by Argon2id with
// the file's salt and costs. The key lies in locked memory that is wiped when the last holder lets
// go; it is never written anywhere. A check value, derived with it, tells a wrong password from a
// damaged file without decrypting anything.
class FileKey {
public:
    static constexpr int kKeySize = 32;
    static constexpr int kSaltSize = 16;
    static constexpr int kCheckSize = 16;

    // Argon2id's work: passes over the memory, and the memory in KiB.
    struct Costs {
        quint32 passes = 0;
        quint32 memoryKiB = 0;
    };
    // What new keys cost: well under a second to open on an ordinary machine.
    static Costs programCosts();
    // Whether stored costs are ones this program runs; a file asking more is refused before any work.
    static bool isAcceptable(const Costs& costs);

    // A new key for a password: a fresh salt and the program's costs. nullptr when it could not be
    // made (no memory, no crypto library). The password's UTF-8 bytes are wiped after use.
    static std::shared_ptr<const FileKey> create(const QString& password);
    // The key for a password with a file's salt and costs; nullptr when it could not be derived.
    static std::shared_ptr<const FileKey> derive(const QString& password, const Costs& costs, const QByteArray& salt);

    ~FileKey();
    FileKey(const FileKey&) = delete;
    FileKey& operator=(const FileKey&) = delete;

    const unsigned char* bytes() const { return key_; }
    const QByteArray& salt() const { return salt_; }
    const QByteArray& check() const { return check_; }
    Costs costs() const { return costs_; }
    // Whether a stored check value is this key's (compared in constant time).
    bool matches(const QByteArray& storedCheck) const;

private:
    FileKey() = default;

    unsigned char* key_ = nullptr;
    QByteArray salt_;
    QByteArray check_;
    Costs costs_;
};
