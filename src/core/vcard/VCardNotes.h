#pragma once

#include <QByteArray>
#include <QString>

// Plain text in and out of the contact's notes buffer without a rich-text document, so the vCard
// mapping runs where no graphical application exists (the command-line tool).
namespace VCardNotes {

// A notes buffer in the program's notes format holding the text as paragraphs, one per line.
QByteArray fromPlainText(const QString& text);
// The text of a notes buffer, one line per paragraph; empty when the buffer holds no notes of
// that format.
QString toPlainText(const QByteArray& notes);
// The notes measure kept in NumOfNotes for such a text: the length of every line without leading
// and trailing blanks.
int measure(const QString& text);

} // namespace VCardNotes
