#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// Windows-1252, the text form of contact files written before Unicode support and of the program's
// older data files (themes, tips). Characters outside the code page are written as "?".
namespace Cp1252 {

QString toUnicode(const char* bytes, qsizetype length);
inline QString toUnicode(const QByteArray& bytes) {
    return toUnicode(bytes.constData(), bytes.size());
}
QByteArray fromUnicode(const QString& text);
// Whether the code page has the character (a UTF-16 unit; surrogates never).
bool holds(char16_t unit);
// Writes the text's first `room` characters as code-page bytes to `out`; returns how many it wrote.
qsizetype encodeInto(QStringView text, char* out, qsizetype room);

// The code page's single-byte upper-case table (letters with accents included).
unsigned char upper(unsigned char c);
QByteArray upper(const QByteArray& text);

// Folds a..z to A..Z and leaves every other byte alone; sorting and the duplicate-name rule use it.
inline unsigned char foldAsciiLetter(unsigned char c) {
    return (c >= 'a' && c <= 'z') ? c - 32 : c;
}
QByteArray foldAsciiLetters(const QByteArray& text);

} // namespace Cp1252
