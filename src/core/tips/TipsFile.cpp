#include "core/tips/TipsFile.h"

#include "core/text/Cp1252.h"

#include <QFile>

namespace {

const QByteArray kMarker = QByteArrayLiteral("[EndOfHintlet]");

// Lines as a text reader sees them: CR LF, LF and a lone CR all end a line.
QList<QByteArray> splitLines(const QByteArray& bytes) {
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c != '\r' && c != '\n')
            continue;
        lines.append(bytes.mid(start, i - start));
        if (c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines.append(bytes.mid(start));
    return lines;
}

// Blanks and every control character, as the trimming of the tip's text takes them.
QByteArray trimmed(const QByteArray& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && static_cast<unsigned char>(text.at(first)) <= ' ')
        ++first;
    while (last > first && static_cast<unsigned char>(text.at(last - 1)) <= ' ')
        --last;
    return text.mid(first, last - first);
}

} // namespace

namespace TipsFile {

QStringList parse(const QByteArray& bytes) {
    QStringList tips;
    QByteArray tip;
    for (const QByteArray& line : splitLines(bytes)) {
        if (line != kMarker) {
            tip += line + "\r\n";
            continue;
        }
        tips.append(Cp1252::toUnicode(trimmed(tip)));
        tip.clear();
        if (tips.size() == kMaxTips)
            break;
    }
    return tips;
}

QStringList read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parse(file.readAll());
}

} // namespace TipsFile
