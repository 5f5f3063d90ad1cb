// The protected form of a contact file. The first byte chooses how the rest is used:
//  - even: the rest is a file being opened (its password, when asked, is "secret"): reading ends
//    with a status, never a crash;
//  - odd: the rest is the plain contact file inside, sealed here with a cheap key; it must open
//    exactly as the plain file does, and with any one byte of the sealed form changed it must never
//    open.
#include "core/model/FolderTree.h"
#include "core/storage/ContactFile.h"
#include "core/storage/FileSeal.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

const QString kPassword = QStringLiteral("secret");

ContactFile::ReadResult readFrom(QByteArray bytes, FolderTree& tree) {
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    return ContactFile::read(device, tree, [](const ContactFile::PasswordRequest& request) {
        return request.wrongTries == 0 ? std::optional<QString>(kPassword) : std::nullopt;
    });
}

// The least work Argon2id allows, so each input takes microseconds.
const FileKey& cheapKey() {
    static const std::shared_ptr<const FileKey> key = FileKey::derive(kPassword, {1, 8}, QByteArray(16, 'q'));
    if (!key)
        std::abort();
    return *key;
}

void sealedMatchesPlain(const QByteArray& plain, size_t flipAt) {
    QByteArray sealed;
    QBuffer out(&sealed);
    out.open(QIODevice::WriteOnly);
    if (!FileSeal::seal(plain, cheapKey(), out))
        std::abort();
    FolderTree fromPlain, fromSealed;
    const ContactFile::ReadResult plainRead = readFrom(plain, fromPlain);
    if (plainRead.status == ContactFile::ReadStatus::Cancelled || FileSeal::isSealed(plain))
        return; // a password or a seal inside is refused by the sealed reader: nothing to compare
    const ContactFile::ReadResult sealedRead = readFrom(sealed, fromSealed);
    if (plainRead.ok() != sealedRead.ok() || (plainRead.ok() && !sealedRead.fileKey))
        std::abort(); // the seal changed what the file holds
    sealed[static_cast<qsizetype>(flipAt % static_cast<size_t>(sealed.size()))] ^= 0x01;
    FolderTree changed;
    if (readFrom(sealed, changed).ok())
        std::abort(); // a changed byte went unnoticed
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    if (data[0] % 2 == 0) {
        FolderTree tree;
        readFrom(rest, tree);
    } else {
        sealedMatchesPlain(rest, data[0] * 131u + size);
    }
    return 0;
}
