#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

#include <optional>

class QTextDocument;

// The contact's notes buffer: the whole rich-text document with its formats and its background colour,
// in a versioned byte format of the program's own:
//
//   8 bytes  "QRVNOTES"
//   u32      format version (1)
//   u32      background colour as 0xAARRGGBB; 0 when the document has none
//   u32      n, the size of the document text
//   n bytes  the document as Qt rich-text HTML, UTF-8
//
// All numbers are little-endian. The notes page writes it, the notes view and the card read it.
namespace NotesDocument {

enum class LoadStatus {
    Loaded,
    Empty,   // an empty buffer: no notes
    Foreign, // not written in this format: shown as an empty document
    Damaged, // this format, but cut short, inconsistent or of an unknown version: shown as an empty document
};

struct LoadResult {
    LoadStatus status = LoadStatus::Empty;
    QString message; // why a buffer could not be read; empty when it could
};

// Replaces the document's content with the buffer's; whatever the buffer holds, the document is left
// valid (empty when the buffer cannot be read).
LoadResult load(const QByteArray& buffer, QTextDocument& document);
// The whole document; an empty document still gives a non-empty buffer.
QByteArray save(const QTextDocument& document);

// The document's background colour; invalid when it has none.
QColor background(const QTextDocument& document);
void setBackground(QTextDocument& document, const QColor& colour);

// The measure of the notes kept in NumOfNotes: over every text run of the document, the length of its
// text without leading and trailing blanks and control characters. Pictures count nothing.
int textLength(const QTextDocument& document);

// What showing the contact sets NumOfNotes to: the text length of the loaded notes; nullopt for an
// empty buffer or one that cannot be read, which leaves NumOfNotes as it is (so the list still marks
// a contact whose notes are there but unreadable).
std::optional<int> measure(const QByteArray& buffer);

} // namespace NotesDocument
