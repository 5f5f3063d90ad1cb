#include "core/vcard/VCardValue.h"

namespace VCardValue {

QString unescape(QStringView raw) {
    if (!raw.contains(u'\\'))
        return raw.toString();
    QString out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        if (c != u'\\' || i + 1 == raw.size()) {
            out += c;
            continue;
        }
        const QChar next = raw[++i];
        out += (next == u'n' || next == u'N') ? QChar(u'\n') : next;
    }
    return out;
}

QString escape(QStringView text) {
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\': out += QLatin1String("\\\\"); break;
        case u'\n': out += QLatin1String("\\n"); break;
        case u';': out += QLatin1String("\\;"); break;
        case u',': out += QLatin1String("\\,"); break;
        case u'\r': break;
        default:
            // Other control characters have no place in a vCard value.
            if (c.unicode() >= 0x20 || c == u'\t')
                out += c;
        }
    }
    return out;
}

QList<QStringView> splitRaw(QStringView raw, QChar separator) {
    QList<QStringView> parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] == u'\\') {
            ++i;
        } else if (raw[i] == separator) {
            parts << raw.mid(start, i - start);
            start = i + 1;
        }
    }
    parts << raw.mid(start);
    return parts;
}

QStringList split(QStringView raw, QChar separator) {
    QStringList parts;
    for (QStringView piece : splitRaw(raw, separator))
        parts << unescape(piece);
    return parts;
}

QString join(const QStringList& texts, QChar separator) {
    QString out;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i)
            out += separator;
        out += escape(texts[i]);
    }
    return out;
}

} // namespace VCardValue
