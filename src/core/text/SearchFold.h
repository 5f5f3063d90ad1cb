#pragma once

#include <QString>
#include <QStringView>

// The form texts are compared in by a search, so that a search finds people rather than bytes:
// case folded in every script ("Дмитрий" and "дмитрий", final sigma as sigma), accents and other
// diacritics dropped from Latin, Greek and Cyrillic letters ("Ångström" as "angstrom", "Łukasz" as
// "lukasz"), letters written as two in plain text spelled out ("Ærø" as "aero", "ß" as "ss"), and
// full-width Latin as ASCII. Scripts whose marks carry the word (Devanagari vowel signs, Japanese
// voicing marks, Hangul) keep them.
namespace SearchFold {

// Appends the folded form of the text.
void appendFolded(QStringView text, QString& out);
inline QString folded(QStringView text) {
    QString out;
    appendFolded(text, out);
    return out;
}
// Writes the folded form of UTF-8 text at `into`, which has room for 2 * length units (no byte folds
// to more than one and a half); returns the end of what was written.
char16_t* foldUtf8(const char* bytes, qsizetype length, char16_t* into);
// Appends the folded form of UTF-8 text.
void appendFoldedUtf8(const char* bytes, qsizetype length, QString& out);

} // namespace SearchFold
