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

// Puts `key` in place of every occurrence of `marker` (any letter case, left to right, not overlapping)
// in the template text from piece `from` on; values already in place are not searched. Gives the
// index of the piece after the first one put in.
std::size_t replaceAll(std::vector<CardLine::Piece>& pieces, std::size_t from, const QString& marker,
                       const QString& key) {
    std::vector<CardLine::Piece> out;
    out.reserve(pieces.size() + 2);
    std::size_t resume = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        CardLine::Piece& piece = pieces[i];
        if (i < from || piece.isMarker) {
            out.push_back(std::move(piece));
            continue;
        }
        qsizetype done = 0;
        for (qsizetype at; (at = piece.text.indexOf(marker, done, Qt::CaseInsensitive)) >= 0;) {
            if (at > done)
                out.push_back({piece.text.mid(done, at - done), false});
            out.push_back({key, true});
            if (resume == 0)
                resume = out.size();
            done = at + marker.size();
        }
        if (done < piece.text.size())
            out.push_back({done == 0 ? std::move(piece.text) : piece.text.mid(done), false});
    }
    pieces = std::move(out);
    return resume;
}

} // namespace

// Follows the line as the markers are replaced one by one: the first marker left in the template text
// is looked up and every occurrence of its whole text is replaced at once, so a later marker whose
// opening bar closed an earlier one no longer counts, and a repeat in other letter case shares the
// first one's key. Values never take part in a search, so where the markers are depends on the
// template alone and one parse serves every contact.
CardLine CardLine::parse(const QString& line) {
    CardLine parsed;
    std::vector<Piece>& pieces = parsed.pieces_;
    if (!line.isEmpty())
        pieces.push_back({line, false});
    std::size_t at = 0;
    while (at < pieces.size()) {
        if (pieces[at].isMarker) {
            ++at;
            continue;
        }
        const QString& text = pieces[at].text;
        const qsizetype start = text.indexOf(kFieldMarker, 0, Qt::CaseInsensitive);
        if (start < 0) {
            ++at;
            continue;
        }
        // The closing bar is looked for up to the next value; without one the rest stays as written.
        const qsizetype close = text.indexOf(QLatin1Char('|'), start + 1);
        if (close < 0)
            break;
        const QString marker = text.mid(start, close - start + 1);
        at = replaceAll(pieces, at, marker, readKey(marker));
    }
    return parsed;
}
