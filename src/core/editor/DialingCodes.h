#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The dialing-code list: a plain 8-bit text file, one line per country ("Ireland [353]"), headings
// and notes between them.
namespace DialingCodes {

// The lines as they stand, in file order, empty lines included; lines end in CR LF, LF or CR.
QStringList lines(const QByteArray& fileBytes);
// The lines of the file, none when it cannot be read.
QStringList readFile(const QString& path);

// The code a line carries: the text between its first "[" and its first "]", trimmed of blanks and
// control characters; empty when the "[" opens the line, is missing, or has no "]" after it.
QString codeOf(const QString& line);

} // namespace DialingCodes
