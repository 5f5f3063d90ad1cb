#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// The two forms a contact file keeps its texts in. Files written before Unicode support hold
// Windows-1252; the Unicode form holds UTF-8. In memory every record, list entry and folder name is
// in the Unicode form: Windows-1252 lives only at the file's edge.
enum class TextForm { CodePage, Unicode };

// Texts as records hold them in memory: UTF-8, a length counting bytes, never cut inside a character.
namespace StoredText {

QString decode(const char* bytes, qsizetype length);
inline QString decode(const QByteArray& bytes) {
    return decode(bytes.constData(), bytes.size());
}
// Writes as much of the text as fits in `room` bytes, whole characters only; returns the bytes written.
qsizetype encodeInto(QStringView text, char* out, qsizetype room);
// The text's bytes, whole characters only, at most `room` of them (no limit when negative).
QByteArray encode(QStringView text, qsizetype room = -1);
// How many of the first `length` bytes of UTF-8 text end on a character boundary, at most `room`.
qsizetype wholeCharacters(const char* bytes, qsizetype length, qsizetype room);

// Texts in either form, for the file's edge.
QString decode(TextForm form, const char* bytes, qsizetype length);
// Whether every character of the text can be written in Windows-1252.
bool fitsCodePage(QStringView text);
// Whether UTF-8 bytes hold only characters Windows-1252 can write.
bool fitsCodePage(const char* utf8, qsizetype length);

} // namespace StoredText
