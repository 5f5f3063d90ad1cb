#include "core/editor/DialingCodes.h"

#include "core/text/Cp1252.h"

#include <QFile>

namespace DialingCodes {

QStringList lines(const QByteArray& fileBytes) {
    QStringList result;
    qsizetype start = 0;
    for (qsizetype at = 0; at < fileBytes.size(); ++at) {
        const char c = fileBytes[at];
        if (c != '\r' && c != '\n')
            continue;
        result << Cp1252::toUnicode(fileBytes.constData() + start, at - start);
        if (c == '\r' && at + 1 < fileBytes.size() && fileBytes[at + 1] == '\n')
            ++at;
        start = at + 1;
    }
    // A last line without a line break still counts; a break at the very end opens no new line.
    if (start < fileBytes.size())
        result << Cp1252::toUnicode(fileBytes.constData() + start, fileBytes.size() - start);
    return result;
}

QStringList readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return lines(file.readAll());
}

QString codeOf(const QString& line) {
    const qsizetype open = line.indexOf(u'[');
    const qsizetype close = line.indexOf(u']');
    if (open < 1 || close <= open)
        return {};
    qsizetype first = open + 1;
    qsizetype last = close - 1;
    while (first <= last && line[first] <= u' ')
        ++first;
    while (last >= first && line[last] <= u' ')
        --last;
    return line.mid(first, last - first + 1);
}

} // namespace DialingCodes
