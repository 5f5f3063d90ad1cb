#include "core/storage/ContactFile.h"

#include "core/storage/FileBlockSource.h"
#include "core/storage/PasswordHash.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cerrno>
#include <cstring>

namespace ContactFile {

namespace {

bool readExactly(QIODevice& device, char* into, qint64 size) { return device.read(into, size) == size; }

// Where a folder read with stored Level `level` goes, given the folder placed before it. A level
// that cannot be placed still keeps its folder: too deep becomes a child of the one before,
// negative becomes a top-level folder.
Folder* parentForLevel(Folder* previous, qint32 level) {
    if (!previous || level < 0)
        return nullptr;
    const int depth = previous->depth();
    if (level > depth)
        return previous;
    Folder* sibling = previous;
    while (sibling->depth() > level)
        sibling = sibling->parent();
    return sibling->parent();
}

void restoreViewState(FolderTree& tree, qint32 focusedId) {
    Folder* focus = nullptr;
    for (Folder* f = tree.first(); f; f = tree.next(f)) {
        tree.setExpanded(f, f->record.expanded());
        if (focusedId != -1 && f->record.folderId() == focusedId) {
            tree.setSelected(f, true);
            focus = f;
        }
    }
    tree.setFocused(focus);
}

ReadResult damaged(QString message) { return {ReadStatus::Damaged, std::move(message), {}}; }

ReadResult readFrom(QIODevice& device, FolderTree& tree, const PasswordPrompt& prompt,
                    const std::shared_ptr<const BlockSource>& blocksInFile);

} // namespace

ReadResult read(const QString& path, FolderTree& tree, const PasswordPrompt& prompt) {
    QFile file(path);
    if (!file.exists())
        return {ReadStatus::NotFound, QStringLiteral("The file does not exist."), {}};
    if (QFileInfo(path).isDir())
        return {ReadStatus::Unreadable, QStringLiteral("It is a folder, not a file."), {}};
    if (!file.open(QIODevice::ReadOnly))
        return {ReadStatus::Unreadable, file.errorString(), {}};
    const std::shared_ptr<const BlockSource> blocks = FileBlockSource::open(path);
    if (!blocks)
        return {ReadStatus::Unreadable, QString::fromLocal8Bit(std::strerror(errno)), {}};
    return readFrom(file, tree, prompt, blocks);
}

ReadResult read(QIODevice& device, FolderTree& tree, const PasswordPrompt& prompt) {
    return readFrom(device, tree, prompt, nullptr);
}

namespace {

// Reads the header and every folder record. Blocks are read into memory, or with `blocksInFile`
// only located and left in the open file.
ReadResult readFrom(QIODevice& device, FolderTree& tree, const PasswordPrompt& prompt,
                    const std::shared_ptr<const BlockSource>& blocksInFile) {
    tree.setLastFolderId(1);
    char header[kHeaderSize];
    if (device.size() < kMinimumSize || !readExactly(device, header, kHeaderSize) ||
        std::memcmp(header, kMagic, kMagicSize) != 0)
        return {ReadStatus::NotContactFile, {}, {}};

    const int passwordLength = std::min<int>(static_cast<unsigned char>(header[kMagicSize]), 127);
    const QByteArray stored(header + kMagicSize + 1, passwordLength);
    if (!stored.isEmpty()) {
        const std::optional<QString> entered = prompt ? prompt() : std::nullopt;
        if (!entered)
            return {ReadStatus::Cancelled, {}, {}};
        if (!PasswordHash::verify(stored, *entered))
            return {ReadStatus::WrongPassword, QStringLiteral("The password you entered was incorrect."), {}};
    }
    const qint32 focusedId = qFromLittleEndian<qint32>(header + kMagicSize + kPasswordFieldSize);

    tree.beginUpdate();
    Folder* previous = nullptr;
    for (int entry = 1; !device.atEnd(); ++entry) {
        char head[FolderRecord::kSize + 4];
        if (!readExactly(device, head, sizeof head)) {
            tree.endUpdate();
            return damaged(QStringLiteral("The file ends inside the record of folder %1.").arg(entry));
        }
        auto folder = std::make_unique<Folder>();
        folder->record = FolderRecord::fromBytes(head);
        if (folder->record.isHome())
            folder->record.setIconIndex(0);
        const qint32 length = qFromLittleEndian<qint32>(head + FolderRecord::kSize);
        if (length < 0 || length > device.size() - device.pos()) {
            tree.endUpdate();
            return damaged(QStringLiteral("The file ends inside the contacts of folder %1 (\"%2\").")
                               .arg(entry)
                               .arg(folder->record.name()));
        }
        if (blocksInFile && length > 0) {
            folder->setContactsInFile(blocksInFile, device.pos(), length);
            device.seek(device.pos() + length);
        } else {
            QByteArray block(length, Qt::Uninitialized);
            if (length > 0 && !readExactly(device, block.data(), length)) {
                tree.endUpdate();
                return damaged(QStringLiteral("The contacts of folder %1 could not be read.").arg(entry));
            }
            folder->setContacts(std::move(block));
        }
        tree.setLastFolderId(std::max(tree.lastFolderId(), folder->record.folderId()));
        const qint32 level = folder->record.level();
        previous = tree.adopt(parentForLevel(previous, level), std::move(folder));
    }
    restoreViewState(tree, focusedId);
    tree.endUpdate();
    return {ReadStatus::Ok, {}, stored};
}

} // namespace

bool write(QIODevice& device, FolderTree& tree, const QByteArray& passwordHash) {
    char header[kHeaderSize] = {};
    std::memcpy(header, kMagic, kMagicSize);
    const QByteArray password = passwordHash.left(127);
    header[kMagicSize] = static_cast<char>(password.size());
    std::memcpy(header + kMagicSize + 1, password.constData(), password.size());
    const Folder* focused = tree.focused();
    qToLittleEndian<qint32>(focused ? focused->record.folderId() : -1, header + kMagicSize + kPasswordFieldSize);
    if (device.write(header, kHeaderSize) != kHeaderSize)
        return false;
    for (Folder* f = tree.first(); f; f = tree.next(f)) {
        f->record.setLevel(f->depth());
        f->record.setExpanded(f->isExpanded());
        char length[4];
        qToLittleEndian<qint32>(static_cast<qint32>(f->contactsSize()), length);
        if (device.write(f->record.bytes(), FolderRecord::kSize) != FolderRecord::kSize || device.write(length, 4) != 4 ||
            !f->writeContacts(device))
            return false;
    }
    return true;
}

namespace {

void takeBlocksFromSavedFile(const QString& path, FolderTree& tree) {
    const std::shared_ptr<const BlockSource> saved = FileBlockSource::open(path);
    if (!saved)
        return; // the blocks stay where they were read from, which still holds them
    qint64 offset = kHeaderSize;
    for (Folder* f = tree.first(); f; f = tree.next(f)) {
        offset += FolderRecord::kSize + 4;
        const qint64 length = f->contactsSize();
        if (f->contactsInFile())
            f->setContactsInFile(saved, offset, length);
        offset += length;
    }
}

} // namespace

SafeFileWriter::Result save(const QString& path, FolderTree& tree, const QByteArray& passwordHash, bool makeBak) {
    SafeFileWriter::Result result =
        SafeFileWriter::write(path, [&](QIODevice& device) { return write(device, tree, passwordHash); }, makeBak);
    if (result.ok)
        takeBlocksFromSavedFile(path, tree);
    return result;
}

const char* statusName(ReadStatus status) {
    switch (status) {
    case ReadStatus::Ok: return "ok";
    case ReadStatus::NotFound: return "not found";
    case ReadStatus::Unreadable: return "cannot be opened";
    case ReadStatus::NotContactFile: return "not a contact file";
    case ReadStatus::WrongPassword: return "wrong password";
    case ReadStatus::Cancelled: return "cancelled";
    case ReadStatus::Damaged: return "damaged";
    }
    return "";
}

} // namespace ContactFile
