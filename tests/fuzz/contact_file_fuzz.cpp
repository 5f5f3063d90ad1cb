// Feeds arbitrary bytes to the contact file reader as the file being opened (its password, when
// it asks, is "secret"). Reading must end without a crash with a status; a file read whole must
// have every folder's contacts unpackable or their damage named, and must save and read back.
#include "core/model/FolderContactBlock.h"
#include "core/model/FolderTree.h"
#include "core/storage/ContactFile.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

ContactFile::ReadResult readFrom(QByteArray bytes, FolderTree& tree) {
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    return ContactFile::read(device, tree, [](const ContactFile::PasswordRequest&) {
        return std::optional<QString>(QStringLiteral("secret"));
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FolderTree tree;
    const ContactFile::ReadResult read =
        readFrom(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), tree);
    if (!read.ok())
        return 0;
    for (Folder* folder = tree.first(); folder; folder = tree.next(folder)) {
        const FolderContactBlock::Unpacked unpacked = FolderContactBlock::unpackFolder(*folder);
        if (!unpacked.unreadableRest.isEmpty() && unpacked.damage.isEmpty())
            std::abort(); // contacts left unread without a word
        for (const ContactRecord& contact : unpacked.contacts)
            if (contact.uid().size() < 0 || contact.keptVCardLines().size() < 0) // reads the extension area
                std::abort();
    }
    QByteArray saved;
    QBuffer out(&saved);
    out.open(QIODevice::WriteOnly);
    if (!ContactFile::write(out, tree, read.fileKey.get()))
        return 0; // a damaged block is refused, never written
    FolderTree again;
    if (!readFrom(saved, again).ok())
        std::abort(); // what was saved must open
    return 0;
}
