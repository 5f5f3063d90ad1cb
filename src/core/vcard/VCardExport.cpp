#include "core/vcard/VCardExport.h"

#include "core/model/Folder.h"
#include "core/model/FolderContactBlock.h"
#include "core/pictures/PictureFile.h"
#include "core/storage/SafeFileWriter.h"
#include "core/vcard/ContactToVCard.h"
#include "core/vcard/VCardWriter.h"

#include <QDir>
#include <QStringList>

namespace VCardExport {

QString folderPath(const Folder& folder) {
    QStringList names;
    for (const Folder* f = &folder; f; f = f->parent())
        names.prepend(f->record.name());
    return names.join(u'/');
}

void appendContact(QByteArray& out, const ContactRecord& record, const QString& path, const QString& picturesFolder) {
    ContactToVCard::PictureReader read;
    if (!picturesFolder.isEmpty())
        read = [&picturesFolder](const QString& storedName) -> std::optional<QByteArray> {
            QByteArray bytes;
            QString error;
            if (storedName.isEmpty() || !PictureFile::readFile(QDir(picturesFolder).filePath(storedName), bytes, error))
                return std::nullopt;
            return bytes;
        };
    VCardWriter writer;
    writer.bytes().swap(out);
    writer.writeCard(ContactToVCard::convert(record, path, read));
    writer.bytes().swap(out);
}

Result appendFolders(QByteArray& out, const std::vector<const Folder*>& folders, bool selectedOnly,
                     const QString& picturesFolder) {
    Result result;
    for (const Folder* folder : folders) {
        const FolderContactBlock::Unpacked unpacked = FolderContactBlock::unpackFolder(*folder);
        if (result.error = FolderContactBlock::exportRefusal(*folder, unpacked); !result.error.isEmpty())
            return result;
        const QString path = folderPath(*folder);
        for (const ContactRecord& record : unpacked.contacts)
            if (!selectedOnly || record.selected()) {
                appendContact(out, record, path, picturesFolder);
                ++result.exported;
            }
    }
    return result;
}

QString writeFile(const QString& path, const QByteArray& bytes) {
    // As the contact file is saved: a temporary file renamed over the old one, its owner and group
    // kept, a read-only file left alone.
    const SafeFileWriter::Result written = SafeFileWriter::write(
        path, [&bytes](QIODevice& out) { return out.write(bytes) == bytes.size(); }, false);
    return written.ok ? QString() : written.error;
}

} // namespace VCardExport
