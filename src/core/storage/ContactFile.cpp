#include "core/storage/ContactFile.h"

#include "core/storage/FileSeal.h"
#include "core/storage/FileSnapshot.h"
#include "core/storage/MemoryBlockSource.h"
#include "core/storage/PasswordHash.h"
#include "core/system/LargeBuffer.h"
#include "core/text/StoredText.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <sodium.h>

#include <cerrno>
#include <cstring>

namespace ContactFile {

namespace {

bool readExactly(QIODevice& device, char* into, qint64 size) {
    return device.read(into, size) == size;
}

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

ReadResult damaged(QString message) {
    return {ReadStatus::Damaged, std::move(message), {}, {}};
}

// What an entered password opens: the key the file is written with from then on.
struct PasswordVerdict {
    enum class Kind { Matches, Wrong, Failed } kind;
    std::shared_ptr<const FileKey> key;
};
using PasswordTest = std::function<PasswordVerdict(const QString& entered)>;

// Asks until an entry opens the file, the user cancels or the tries run out.
ReadResult askPassword(const QString& fileName, const PasswordPrompt& prompt, const PasswordTest& test) {
    for (int wrong = 0; wrong < kPasswordTries; ++wrong) {
        const std::optional<QString> entered = prompt ? prompt({fileName, wrong}) : std::nullopt;
        if (!entered) {
            ReadResult cancelled{ReadStatus::Cancelled, {}, {}, {}};
            cancelled.wrongPasswords = wrong;
            return cancelled;
        }
        PasswordVerdict verdict = test(*entered);
        switch (verdict.kind) {
        case PasswordVerdict::Kind::Matches:
            return {ReadStatus::Ok, {}, std::move(verdict.key), {}};
        case PasswordVerdict::Kind::Wrong:
            continue;
        case PasswordVerdict::Kind::Failed:
            return {ReadStatus::Unreadable,
                    QStringLiteral("The password could not be checked: not enough memory."),
                    {},
                    {}};
        }
    }
    ReadResult refused{ReadStatus::WrongPassword, wrongPasswordText(), {}, {}};
    refused.wrongPasswords = kPasswordTries;
    return refused;
}

// A file of an earlier version keeps only the password's hash; the password that matches it gives
// the key the file is sealed with from its next save.
PasswordVerdict testAgainstHash(const QByteArray& stored, const QString& entered) {
    switch (PasswordHash::check(stored, entered)) {
    case PasswordHash::Check::Matches:
        if (auto key = FileKey::create(entered))
            return {PasswordVerdict::Kind::Matches, std::move(key)};
        return {PasswordVerdict::Kind::Failed, nullptr};
    case PasswordHash::Check::Wrong:
        return {PasswordVerdict::Kind::Wrong, nullptr};
    case PasswordHash::Check::Refused:
    case PasswordHash::Check::Failed:
        break;
    }
    return {PasswordVerdict::Kind::Failed, nullptr};
}

ReadResult readFrom(QIODevice& device, FolderTree& tree, const PasswordPrompt& prompt, const QString& fileName,
                    const std::shared_ptr<const BlockSource>& blocksInFile);
ReadResult readSealed(QIODevice& device, FolderTree& tree, const PasswordPrompt& prompt, const QString& fileName);

} // namespace

ReadResult read(const QString& path, FolderTree& tree, const PasswordPrompt& prompt) {
    QFile file(path);
    if (!file.exists())
        return {ReadStatus::NotFound, QStringLiteral("The file does not exist."), {}, {}};
    if (QFileInfo(path).isDir())
        return {ReadStatus::Unreadable, QStringLiteral("It is a folder, not a file."), {}, {}};
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {ReadStatus::Unreadable, file.errorString(), {}, {}};
    std::optional<FileSnapshot> snapshot = FileSnapshot::take(file.handle());
    if (!snapshot)
        return {ReadStatus::Unreadable, QString::fromLocal8Bit(std::strerror(errno)), {}, {}};
    // Every block is held from now on: whatever happens to the file on disk, no contact is lost.
    auto blocks = std::make_shared<const MemoryBlockSource>(snapshot->bytes);
    QBuffer device;
    device.setData(*snapshot->bytes); // shared, not copied
    device.open(QIODevice::ReadOnly);
    ReadResult result = readFrom(device, tree, prompt, QFileInfo(path).absoluteFilePath(), blocks);
    result.fingerprint = snapshot->fingerprint;
    return result;
}

ReadResult read(QIODevice& device, FolderTree& tree, const PasswordPrompt& prompt) {
    return readFrom(device, tree, prompt, {}, nullptr);
}

namespace {

// Reads the header and every folder record. Blocks are read into memory, or with `blocksInFile`
// only located and left in the open file.
ReadResult readFrom(QIODevice& device, FolderTree& tree, const PasswordPrompt& prompt, const QString& fileName,
                    const std::shared_ptr<const BlockSource>& blocksInFile) {
    tree.setLastFolderId(1);
    if (FileSeal::isSealed(device.peek(kMagicSize)))
        return readSealed(device, tree, prompt, fileName);
    char header[kHeaderSize];
    if (device.size() < kMinimumSize || !readExactly(device, header, kHeaderSize))
        return {ReadStatus::NotContactFile, {}, {}, {}};
    TextForm form = TextForm::CodePage;
    const bool extended = std::memcmp(header, kExtendedMagic, kMagicSize) == 0;
    if (extended || std::memcmp(header, kUnicodeMagic, kMagicSize) == 0)
        form = TextForm::Unicode;
    else if (std::memcmp(header, kMagic, kMagicSize) != 0)
        return {ReadStatus::NotContactFile, {}, {}, {}};

    ReadResult opened{ReadStatus::Ok, {}, {}, {}};
    const int passwordLength = std::min<int>(static_cast<unsigned char>(header[kMagicSize]), 127);
    const QByteArray stored(header + kMagicSize + 1, passwordLength);
    if (!stored.isEmpty()) {
        if (!PasswordHash::isAcceptable(stored)) // no use asking for a password that cannot be checked
            return damaged(QStringLiteral("Its stored password is not one Quorvin writes, so it cannot be checked."));
        opened = askPassword(fileName, prompt,
                             [&stored](const QString& entered) { return testAgainstHash(stored, entered); });
        if (!opened.ok())
            return opened;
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
        folder->record = FolderRecord::fromBytes(head, form);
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
            folder->setContactsInFile(blocksInFile, device.pos(), length, form);
            device.seek(device.pos() + length);
        } else {
            QByteArray block(length, Qt::Uninitialized);
            if (length > 0 && !readExactly(device, block.data(), length)) {
                tree.endUpdate();
                return damaged(QStringLiteral("The contacts of folder %1 could not be read.").arg(entry));
            }
            if (form == TextForm::Unicode) {
                folder->setContacts(std::move(block));
            } else { // kept as it was written, like a block left in the file, so nothing is cut on reading
                auto source = std::make_shared<const MemoryBlockSource>(std::make_shared<const QByteArray>(block));
                folder->setContactsInFile(std::move(source), 0, length, form);
            }
        }
        tree.setLastFolderId(std::max(tree.lastFolderId(), folder->record.folderId()));
        const qint32 level = folder->record.level();
        previous = tree.adopt(parentForLevel(previous, level), std::move(folder));
    }
    restoreViewState(tree, focusedId);
    tree.setFocusedIdAsRead(focusedId);
    tree.setFileForm(form);
    tree.setSourceHasExtensions(extended);
    tree.endUpdate();
    return opened;
}

// A protected file: its password gives the key, which must open every chunk of it; the contact file
// inside is then read from memory like any other.
ReadResult readSealed(QIODevice& device, FolderTree& tree, const PasswordPrompt& prompt, const QString& fileName) {
    auto* buffer = qobject_cast<QBuffer*>(&device);
    device.seek(0);
    const QByteArray sealed = buffer ? buffer->data() : device.readAll(); // a buffer's bytes are shared
    const std::optional<FileSeal::Header> header = FileSeal::readHeader(sealed);
    if (!header)
        return damaged(QStringLiteral("It is a protected contact file, but it is cut short."));
    if (!FileKey::isAcceptable(header->costs)) // refused before any work, so a crafted file costs nothing
        return damaged(QStringLiteral("It asks more work to open its password than Quorvin ever sets."));
    ReadResult opened = askPassword(fileName, prompt, [&header](const QString& entered) {
        auto key = FileKey::derive(entered, header->costs, header->salt);
        if (!key)
            return PasswordVerdict{PasswordVerdict::Kind::Failed, nullptr};
        const bool matches = key->matches(header->check);
        return PasswordVerdict{matches ? PasswordVerdict::Kind::Matches : PasswordVerdict::Kind::Wrong,
                               matches ? std::move(key) : nullptr};
    });
    if (!opened.ok())
        return opened;
    QString problem;
    std::optional<QByteArray> plain = FileSeal::unseal(sealed, *opened.fileKey, &problem);
    if (!plain)
        return damaged(problem);
    if (FileSeal::isSealed(*plain))
        return damaged(QStringLiteral("Its protected contents are sealed twice."));
    auto bytes = std::make_shared<const QByteArray>(std::move(*plain));
    QBuffer inner;
    inner.setData(*bytes);
    inner.open(QIODevice::ReadOnly);
    ReadResult result = readFrom(inner, tree, {}, fileName, std::make_shared<const MemoryBlockSource>(bytes));
    if (result.ok()) {
        result.fileKey = std::move(opened.fileKey);
    } else if (result.status == ReadStatus::Cancelled) { // a password inside a sealed file: never written
        return damaged(QStringLiteral("Its protected contents hold a password of their own."));
    }
    return result;
}

} // namespace

TextForm formToWrite(const FolderTree& tree) {
    if (tree.fileForm() == TextForm::Unicode)
        return TextForm::Unicode;
    for (const Folder* f = tree.first(); f; f = tree.next(f))
        if (!StoredText::fitsCodePage(f->record.name()) || !f->contactsFitCodePage())
            return TextForm::Unicode;
    return TextForm::CodePage;
}

std::vector<TextCut> textCutsOnSave(const FolderTree& tree) {
    const TextForm form = formToWrite(tree);
    std::vector<TextCut> cuts;
    for (const Folder* f = tree.first(); f; f = tree.next(f)) {
        bool nameCut = false;
        const FolderRecord written = f->record.inForm(form, &nameCut);
        if (nameCut)
            cuts.push_back({{}, QStringLiteral("Folder name"), f->record.name(), written.name()});
        for (TextCut& cut : f->textCuts(form))
            cuts.push_back(std::move(cut));
    }
    return cuts;
}

namespace {

const char* magicOf(const FolderTree& tree, TextForm form) {
    if (form == TextForm::CodePage)
        return kMagic;
    for (const Folder* f = tree.first(); f; f = tree.next(f))
        if ((!f->contactsInFile() || tree.sourceHasExtensions()) && f->contactsHaveExtensions())
            return kExtendedMagic;
    return kUnicodeMagic;
}

bool writePlain(QIODevice& device, FolderTree& tree, TextForm form) {
    char header[kHeaderSize] = {};
    std::memcpy(header, magicOf(tree, form), kMagicSize);
    qToLittleEndian<qint32>(tree.focusedIdToWrite(), header + kMagicSize + kPasswordFieldSize);
    if (device.write(header, kHeaderSize) != kHeaderSize)
        return false;
    if (!checkLimits(tree).isEmpty())
        return false;
    for (Folder* f = tree.first(); f; f = tree.next(f)) {
        f->record.setLevel(f->depth());
        f->record.setExpanded(f->isExpanded());
        char length[4];
        qToLittleEndian<qint32>(static_cast<qint32>(f->contactsSize()), length);
        if (device.write(f->record.inForm(form).bytes(), FolderRecord::kSize) != FolderRecord::kSize ||
            device.write(length, 4) != 4 || !f->writeContacts(device, form))
            return false;
    }
    return true;
}

// The form is worked out once per save: it takes a look at every block in memory.
bool writeInForm(QIODevice& device, FolderTree& tree, const FileKey* key, TextForm form) {
    if (!key)
        return writePlain(device, tree, form);
    QByteArray plain;
    qint64 expected = kHeaderSize;
    for (const Folder* f = tree.first(); f; f = tree.next(f))
        expected += FolderRecord::kSize + 4 + f->contactsSize();
    LargeBuffer room(plain);
    room.reserve(expected + 1, expected);
    QBuffer buffer(&plain);
    buffer.open(QIODevice::WriteOnly);
    const bool written = writePlain(buffer, tree, form) && FileSeal::seal(plain, *key, device);
    sodium_memzero(plain.data(), static_cast<size_t>(plain.size())); // no clear copy left behind in memory
    return written;
}

// Whether a file on disk exists and is not in the protected form (its first bytes are enough).
bool isUnsealedFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && !FileSeal::isSealed(file.read(FileSeal::kMagicSize));
}

// The file at `source` sealed with the key, written safely to `destination` (which may be `source`).
SafeFileWriter::Result sealCopy(const QString& source, const QString& destination, const FileKey& key) {
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        return {false,
                SafeFileWriter::Status::Failed,
                QStringLiteral("Could not read \"%1\" to protect the backup copy.").arg(source),
                {}};
    QByteArray bytes = file.readAll();
    SafeFileWriter::Result sealed = SafeFileWriter::write(
        destination, [&](QIODevice& device) { return FileSeal::seal(bytes, key, device); }, false);
    sodium_memzero(bytes.data(), static_cast<size_t>(bytes.size()));
    return sealed;
}

// A protected file leaves no contact in the clear beside it: every backup that is an unsealed file
// (of the file before it was protected, or of one an earlier version protected only by a hash) is
// sealed with the file's key where it lies, and a backup this save would make of an unsealed file is
// made sealed. `makeBak` tells whether this save makes the backup; it is cleared when the backup was
// made here.
SafeFileWriter::Result sealBackup(const QString& path, const FileKey& key, bool& makeBak) {
    const QString target = SafeFileWriter::targetOf(path);
    for (int generation = 0; generation < SafeFileWriter::kBackupGenerations; ++generation) {
        const QString backup = SafeFileWriter::backupName(target, generation);
        if (isUnsealedFile(backup))
            if (SafeFileWriter::Result sealed = sealCopy(backup, backup, key); !sealed.ok)
                return sealed;
    }
    if (!makeBak || !isUnsealedFile(target))
        return {true, SafeFileWriter::Status::Written, {}, {}};
    SafeFileWriter::moveBackupsOn(target);
    SafeFileWriter::Result sealed = sealCopy(target, SafeFileWriter::backupName(target), key);
    if (sealed.ok)
        makeBak = false;
    return sealed;
}

} // namespace

bool write(QIODevice& device, FolderTree& tree, const FileKey* key) {
    return writeInForm(device, tree, key, formToWrite(tree));
}

SafeFileWriter::Result save(const QString& path, FolderTree& tree, const FileKey* key,
                            const SafeFileWriter::Options& requested) {
    if (const QString tooLarge = checkLimits(tree); !tooLarge.isEmpty())
        return {false, SafeFileWriter::Status::Failed, tooLarge, {}};
    SafeFileWriter::Options options = requested;
    if (key)
        if (SafeFileWriter::Result backup = sealBackup(path, *key, options.makeBak); !backup.ok)
            return backup;
    const TextForm form = formToWrite(tree);
    SafeFileWriter::Result result = SafeFileWriter::write(
        path, [&](QIODevice& device) { return writeInForm(device, tree, key, form); }, options);
    if (result.ok) {
        tree.setFileForm(form);
        tree.forEach([form](Folder& f) { f.takeWrittenForm(form); });
    }
    return result;
}

SafeFileWriter::Result save(const QString& path, FolderTree& tree, const FileKey* key, bool makeBak) {
    return save(path, tree, key, SafeFileWriter::Options{makeBak, false, {}});
}

QString checkLimits(const FolderTree& tree) {
    for (const Folder* f = tree.first(); f; f = tree.next(f))
        if (f->contactsSize() > kMaxBlockSize)
            return QStringLiteral("The folder \"%1\" holds more contacts than a contact file can keep in one folder "
                                  "(%2 MB of at most %3 MB): move some of them to another folder, then save again.")
                .arg(f->record.name())
                .arg(f->contactsSize() / 1000000)
                .arg(kMaxBlockSize / 1000000);
    return {};
}

QString wrongPasswordText() {
    return QStringLiteral("The password you entered was incorrect.");
}

const char* statusName(ReadStatus status) {
    switch (status) {
    case ReadStatus::Ok:
        return "ok";
    case ReadStatus::NotFound:
        return "not found";
    case ReadStatus::Unreadable:
        return "cannot be opened";
    case ReadStatus::NotContactFile:
        return "not a contact file";
    case ReadStatus::WrongPassword:
        return "wrong password";
    case ReadStatus::Cancelled:
        return "cancelled";
    case ReadStatus::Damaged:
        return "damaged";
    }
    return "";
}

} // namespace ContactFile
