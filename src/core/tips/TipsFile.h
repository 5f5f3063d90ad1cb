#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The tips file: 8-bit text in which every tip is the run of lines before a line that is exactly
// "[EndOfHintlet]". Lines end in CR LF, LF or CR; a tip keeps its inner line breaks as CR LF and is
// trimmed of blanks and control characters at both ends. Lines after the last marker belong to no
// tip.
namespace TipsFile {

inline constexpr int kMaxTips = 254;

QStringList parse(const QByteArray& bytes);
// The tips of the file at `path`; none when it is missing or cannot be read.
QStringList read(const QString& path);

} // namespace TipsFile
