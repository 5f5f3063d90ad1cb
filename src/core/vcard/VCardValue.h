#pragma once

#include <QString>
#include <QStringList>

// The text rules of vCard values: backslash escapes, ";" between the parts of a structured value
// and "," between the items of a list.
namespace VCardValue {

// "\n" and "\N" become a line break; "\\", "\;", "\," and "\:" the character itself.
QString unescape(QStringView raw);
// A 2.1 value as the later versions escape it: 2.1 escapes only the semicolon, so every other
// backslash is a character of the value and is doubled for unescape().
void keepVersion21Backslashes(QString& value);
// The same without a copy when there is nothing to undo: `raw` itself, or the text kept in `room`.
QStringView unescaped(QStringView raw, QString& room);
// Splits on every `separator` not escaped by a backslash, then unescapes each piece.
QStringList split(QStringView raw, QChar separator);
// Splits the same way but leaves every piece as it was written.
QList<QStringView> splitRaw(QStringView raw, QChar separator);
// Escapes backslash, line breaks, ";" and "," so the text is one value; other
// control characters are left out.
QString escape(QStringView text);
// Joins escaped pieces with an unescaped separator.
QString join(const QStringList& texts, QChar separator);
// The bytes of a base64 value, as QByteArray::fromBase64 gives them (characters outside the
// alphabet are passed over), straight from the text: a contact's notes travel this way.
QByteArray fromBase64(QStringView text);

} // namespace VCardValue
