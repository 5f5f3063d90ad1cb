#pragma once

#include "core/model/FolderRecord.h"
#include "core/model/TextFormConversion.h"

#include <QByteArray>
#include <QString>

#include <vector>

class Folder;

// The folder clipboard data: one node chunk per folder copied at the top, each holding a base chunk
// (the children), a user chunk (the magic, the 132-byte record, the contact block) and a caption
// chunk (UTF-16). Every chunk starts with a 32-bit type and a 32-bit size, little-endian. The same
// bytes travel between copies of the program, so the layout is fixed.
namespace FolderClipboard {

inline constexpr char kDataMimeType[] = "application/x-quorvin-virtual-tree-data";
inline constexpr char kReferenceMimeType[] = "application/x-quorvin-virtual-tree-reference";
// The user chunk's magic names the text form of its record and block, as the contact file's does: a
// folder whose every text fits Windows-1252 travels in that form, any other in the Unicode form.
inline constexpr char kMagic[] = "Lorq - SPFolder v1.3 - ";
inline constexpr char kUnicodeMagic[] = "Quorvin - SPFolder u1 -";
inline constexpr int kMagicSize = 23;
// The whole data must hold at least this many bytes for any user chunk to be read.
inline constexpr int kSmallestUserData = kMagicSize + FolderRecord::kSize;

QString anchorMissingText();  // a node chunk is expected and something else is there
QString unexpectedDataText(); // a chunk runs past the end of its node or of the data

struct WriteResult {
    QByteArray data;
    QString error; // a folder's contacts could not be read; data is then empty
};
// The stream form of these folders (each with its sub-tree) as they stand in their tree: Expanded
// from the tree, Level the folder's depth in it.
WriteResult write(const std::vector<const Folder*>& folders);

// One folder read back, not yet in any tree.
struct PastedFolder {
    FolderRecord record; // all zero without the folder header
    bool hasRecord = false;
    QByteArray contacts;           // in the Unicode form
    std::vector<TextCut> textCuts; // texts that outgrew their room on the way there
    QString caption;
    bool hasCaption = false;
    quint16 states = 0; // the view-state bits; bit 5 expanded
    std::vector<PastedFolder> children;
    bool expanded() const { return states & (1u << 5); }
};

struct ReadResult {
    std::vector<PastedFolder> folders; // what was read before any error, partly read nodes included
    QString error;                     // empty when the whole data was read
};
// Never reads outside `data`, whatever its bytes.
ReadResult read(const QByteArray& data);

} // namespace FolderClipboard
