#include "core/pictures/PictureSealing.h"

#include "core/contacts/PictureStaging.h"
#include "core/model/FolderContactBlock.h"
#include "core/model/FolderTree.h"
#include "core/pictures/ImageEntries.h"
#include "core/pictures/PictureKey.h"
#include "core/pictures/SealedPicture.h"
#include "core/storage/FileKey.h"
#include "core/storage/FileSeal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace PictureSealing {

namespace {

// Only a bare file name: a name read from a contact file never leads out of the images folder.
bool isBareName(const QString& name) {
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(u'\\');
}

// The files the tree's contacts name: each picture, its thumbnail, each company logo. The blocks'
// texts are walked where they lie rather than every contact unpacked: each save of a protected file
// looks through all of them.
QSet<QString> namedFiles(const FolderTree& tree) {
    QSet<QString> files;
    const std::string_view imagesList = listSlotInfo(ListSlot::Images).name;
    const auto visit = [&](const FieldDef& field, const char* image, std::string_view list) {
        const bool named = list == imagesList ? field.name == ImageEntries::kStoredNameField
                                              : list.empty() && field.name == "CompanyLogoFileName";
        if (!named)
            return;
        const QString name = FieldAccess::text(image, field);
        if (isBareName(name))
            files << name << PictureStaging::thumbnailName(name);
    };
    for (const Folder* f = tree.first(); f; f = tree.next(f))
        if (const std::optional<QByteArray> block = f->viewContacts())
            FolderContactBlock::forEachText(*block, visit);
    return files;
}

bool isInLine(QByteArrayView head, const FileKey* key) {
    if (!SealedPicture::isSealed(head))
        return key == nullptr;
    return key && SealedPicture::isSealedWith(head, *key);
}

// Empty when the file is in line now (or is no regular file to keep); otherwise why not.
QString bringFile(const QString& path, const FileKey* key) {
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    if (isInLine(file.peek(FileSeal::kHeaderSize), key))
        return {};
    QByteArray bytes = file.readAll();
    file.close();
    if (SealedPicture::isSealed(bytes)) {
        QString problem;
        std::optional<QByteArray> plain = SealedPicture::open(bytes, &problem);
        if (!plain)
            return problem;
        bytes = std::move(*plain);
    }
    return SealedPicture::write(path, bytes, key);
}

} // namespace

QString bringInLine(const FolderTree& tree, const QString& imagesFolder, const FileKey* key) {
    // Without a key known, no picture can be sealed or opened: every one is plain or out of reach.
    if (!key && !PictureKey::knowsAny())
        return {};
    const QDir folder(imagesFolder);
    QStringList failed;
    for (const QString& name : namedFiles(tree))
        if (const QString why = bringFile(folder.filePath(name), key); !why.isEmpty())
            failed << QStringLiteral("\"%1\": %2").arg(name, why);
    if (failed.isEmpty())
        return {};
    failed.sort();
    return QStringLiteral("%1 of its pictures could not be %2, and stay as they were:\r\n%3")
        .arg(failed.size())
        .arg(key ? QStringLiteral("protected") : QStringLiteral("unprotected"))
        .arg(failed.join(QStringLiteral("\r\n")));
}

} // namespace PictureSealing
