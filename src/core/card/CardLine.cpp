#include "core/card/CardLine.h"

namespace {

const QLatin1String kFieldMarker("|~Field=");

bool isQuote(QChar c) {
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

bool isKeyCharacter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' || u == '.' ||
           u == '/' || u == ':' || u == '\\' || u == '_';
}

struct SeenMarker {
    QString text;
    QString key;
};

} // namespace

QString CardLine::readKey(QStringView marker) {
    const qsizetype field = marker.indexOf(QLatin1String("Field"), 0, Qt::CaseInsensitive);
    if (field < 0)
        return {};
    qsizetype at = marker.indexOf(QLatin1Char('='), field);
    if (at < 0)
        return {};
    ++at;
    while (at < marker.size() && (marker[at] == QLatin1Char(' ') || marker[at] == QLatin1Char('\t')))
        ++at;
    if (at < marker.size() && isQuote(marker[at])) {
        const qsizetype start = at + 1;
        qsizetype end = start;
        while (end < marker.size() && !isQuote(marker[end]))
            ++end;
        return marker.mid(start, end - start).toString();
    }
    qsizetype end = at;
    while (end < marker.size() && isKeyCharacter(marker[end]))
        ++end;
    return marker.mid(at, end - at).toString();
}

namespace {

// A marker written again on a line gets the value of its first appearance, even when its key differs
// in letter case; so its key is taken from there.
QString keyOf(const QString& marker, std::vector<SeenMarker>& seen) {
    for (const SeenMarker& earlier : seen)
        if (earlier.text.compare(marker, Qt::CaseInsensitive) == 0)
            return earlier.key;
    seen.push_back({marker, CardLine::readKey(marker)});
    return seen.back().key;
}

} // namespace

CardLine CardLine::parse(const QString& line) {
    CardLine parsed;
    std::vector<SeenMarker> seen;
    qsizetype from = 0;
    for (;;) {
        const qsizetype start = line.indexOf(kFieldMarker, from, Qt::CaseInsensitive);
        if (start < 0)
            break;
        const qsizetype close = line.indexOf(QLatin1Char('|'), start + 1);
        if (close < 0)
            break;
        if (start > from)
            parsed.pieces_.push_back({line.mid(from, start - from), false});
        const QString marker = line.mid(start, close - start + 1);
        parsed.pieces_.push_back({keyOf(marker, seen), true});
        from = close + 1;
    }
    if (from < line.size())
        parsed.pieces_.push_back({line.mid(from), false});
    return parsed;
}
