#pragma once

#include "core/model/FolderTree.h"
#include "core/storage/FileFingerprint.h"
#include "core/storage/FileKey.h"
#include "core/storage/SafeFileWriter.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The contact file: magic, password field, focused folder id, then every folder's record and block
// in tree order; a protected file is such a file sealed whole (FileSeal), its password field empty.
// Files of earlier versions kept only a password hash in that field and are still read. The magic
// names the text form: files whose every text fits Windows-1252 keep the original magic and form, so
// older readers still open them; a file holding any other character is written in the Unicode form,
// whose texts are UTF-8 with lengths and rooms counted in bytes.
namespace ContactFile {

inline constexpr char kMagic[] = "Lorq - AddrBook v1.7 - ";
inline constexpr char kUnicodeMagic[] = "Quorvin - Unicode v1 - ";
// The Unicode form with contacts that carry an extension area (UIDs, vCard properties kept), which
// readers of the first Unicode form would take for damage.
inline constexpr char kExtendedMagic[] = "Quorvin - Unicode v2 - ";
constexpr int kMagicSize = 23;
constexpr int kPasswordFieldSize = 129;
constexpr int kHeaderSize = kMagicSize + kPasswordFieldSize + 4; // 156
constexpr int kMinimumSize = kMagicSize + 4 + 132;               // 159
// A folder's block length is stored in 32 signed bits.
constexpr qint64 kMaxBlockSize = 0x7fffffff;

// NotFound: no file by that name. Unreadable: the file exists but cannot be opened (no permission, a
// folder, an I/O error); the message holds the system's reason.
enum class ReadStatus { Ok, NotFound, Unreadable, NotContactFile, WrongPassword, Cancelled, Damaged };

struct ReadResult {
    ReadStatus status = ReadStatus::NotFound;
    QString message;                        // what is wrong, for Damaged and Unreadable
    std::shared_ptr<const FileKey> fileKey; // the key of a protected file, after a successful read
    FileFingerprint fingerprint;            // what the file held when it was read (reads from a path)
    int wrongPasswords = 0;                 // wrong entries before the read ended (a cancel after them, too)
    bool ok() const { return status == ReadStatus::Ok; }
};

// A protected file is given kPasswordTries entries of its password before the read is refused, so
// a mistyped password costs a retry rather than the file.
constexpr int kPasswordTries = 3;

// What the password prompt is asked: which file, and how many entries were wrong before this one.
struct PasswordRequest {
    QString fileName; // the full path; empty when read from a device
    int wrongTries = 0;
};

// Asks the user for the password of a protected file; nullopt when cancelled.
using PasswordPrompt = std::function<std::optional<QString>(const PasswordRequest& request)>;

// The notice of a wrong password.
QString wrongPasswordText();

// Reads into `tree`, which should be a fresh tree: the caller swaps it in only on success, so a
// refused or damaged file never touches what is open. The focused folder is restored without
// telling any observer; the caller runs the focus handling. A file is read whole: its contacts
// stay reachable whatever happens to it on disk later.
ReadResult read(const QString& path, FolderTree& tree, const PasswordPrompt& prompt);
ReadResult read(QIODevice& device, FolderTree& tree, const PasswordPrompt& prompt);

// Writes the whole tree; sets each record's Level and Expanded from the tree first. The focused
// folder's block must already be packed. The header names the focused folder, or what the file was
// read with while the focus has not moved since (FolderTree::focusedIdAsRead). Fails when a folder's block cannot be
// read or is too large.
// With a key, the file is written in its protected form (FileSeal), sealed with that key.
bool write(QIODevice& device, FolderTree& tree, const FileKey* key);
// Writes the file safely; refused before anything is written when a folder is too large to store.
SafeFileWriter::Result save(const QString& path, FolderTree& tree, const FileKey* key,
                            const SafeFileWriter::Options& options);
SafeFileWriter::Result save(const QString& path, FolderTree& tree, const FileKey* key, bool makeBak);
// The form a file written now takes: Unicode once the file is, or once any text in it does not fit
// Windows-1252; Windows-1252 otherwise.
TextForm formToWrite(const FolderTree& tree);
// Texts that are shortened in memory, or would be by writing the file now, because they do not fit
// their field in the form written; the user hears of them before saving.
std::vector<TextCut> textCutsOnSave(const FolderTree& tree);
// Why the tree cannot be written (a folder's block over the format's 32-bit length); empty when it can.
QString checkLimits(const FolderTree& tree);

const char* statusName(ReadStatus status);

} // namespace ContactFile
