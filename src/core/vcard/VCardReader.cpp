#include "core/vcard/VCardReader.h"

#include "core/text/Cp1252.h"

#include <QStringDecoder>
#include <QUtf8StringView>

namespace {

bool isNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

bool validName(QByteArrayView name) {
    if (name.isEmpty())
        return false;
    for (char c : name)
        if (!isNameChar(c))
            return false;
    return true;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

QByteArray decodeQuotedPrintable(QByteArrayView in) {
    QByteArray out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        const int high = (in[i] == '=' && i + 2 < in.size()) ? hexDigit(in[i + 1]) : -1;
        const int low = high >= 0 ? hexDigit(in[i + 2]) : -1;
        if (low >= 0) {
            out += char(high * 16 + low);
            i += 2;
        } else {
            out += in[i];
        }
    }
    return out;
}

// RFC 6868: ^n a line break, ^' a double quote, ^^ a caret.
QString decodeCarets(const QString& value) {
    if (!value.contains(u'^'))
        return value;
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar next = i + 1 < value.size() ? value[i + 1] : QChar();
        if (value[i] == u'^' && (next == u'n' || next == u'\'' || next == u'^')) {
            out += next == u'n' ? QChar(u'\n') : next == u'\'' ? QChar(u'"') : QChar(u'^');
            ++i;
        } else {
            out += value[i];
        }
    }
    return out;
}

QString decodeText(const QByteArray& bytes, const QString& charset) {
    const QString name = charset.trimmed().toUpper();
    if (name.isEmpty() || name == u"UTF-8" || name == u"UTF8")
        return QUtf8StringView(bytes).isValidUtf8() || !name.isEmpty() ? QString::fromUtf8(bytes) : Cp1252::toUnicode(bytes);
    if (name == u"ISO-8859-1" || name == u"LATIN1" || name == u"US-ASCII")
        return QString::fromLatin1(bytes);
    if (name == u"WINDOWS-1252" || name == u"CP1252")
        return Cp1252::toUnicode(bytes);
    QStringDecoder decoder(qPrintable(name));
    return decoder.isValid() ? QString(decoder.decode(bytes)) : QString::fromUtf8(bytes);
}

// The end of the piece that starts at `from`: the next `separator` outside double quotes, or the end.
qsizetype pieceEnd(QByteArrayView text, qsizetype from, char separator) {
    bool quoted = false;
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] == '"')
            quoted = !quoted;
        else if (text[i] == separator && !quoted)
            return i;
    }
    return text.size();
}

qsizetype colonOutsideQuotes(QByteArrayView line) {
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted)
            return i;
    }
    // A stray quote must not hide the value: take the first colon then.
    return line.indexOf(':');
}

QString unquote(QByteArrayView value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.sliced(1, value.size() - 2);
    return decodeCarets(QString::fromUtf8(value));
}

bool isEncodingWord(QByteArrayView word) {
    return word.compare("QUOTED-PRINTABLE", Qt::CaseInsensitive) == 0 || word.compare("BASE64", Qt::CaseInsensitive) == 0 ||
           word.compare("8BIT", Qt::CaseInsensitive) == 0 || word.compare("7BIT", Qt::CaseInsensitive) == 0;
}

void addParameter(QByteArrayView text, VCardProperty& property) {
    const qsizetype eq = text.indexOf('=');
    if (eq < 0) {
        const QByteArrayView word = text.trimmed();
        if (!word.isEmpty())
            property.addParameter(isEncodingWord(word) ? "ENCODING" : "TYPE", QString::fromUtf8(word));
        return;
    }
    property.addParameter(text.first(eq).trimmed().toByteArray().toUpper(), unquote(text.sliced(eq + 1).trimmed()));
}

void decodeValue(QByteArrayView raw, VCardProperty& property) {
    if (property.parameters.isEmpty()) { // most properties: plain text in UTF-8
        property.value = decodeText(raw.toByteArray(), QString());
        return;
    }
    const QString encoding = property.parameter("ENCODING").toUpper();
    if (encoding == u"B" || encoding == u"BASE64") {
        property.binary = QByteArray::fromBase64(raw.toByteArray().simplified().replace(' ', QByteArray()));
        property.isBinary = true;
        return;
    }
    const QByteArray bytes = encoding == u"QUOTED-PRINTABLE" ? decodeQuotedPrintable(raw) : raw.toByteArray();
    property.value = decodeText(bytes, property.parameter("CHARSET"));
}

const QByteArrayView kQuotedPrintable("QUOTED-PRINTABLE");

// A quick look for the word anywhere in the text, any case: most lines have no '-' at all.
bool mentionsQuotedPrintable(QByteArrayView text) {
    for (qsizetype i = text.indexOf('-'); i >= 6 && i + 10 <= text.size(); i = text.indexOf('-', i + 1))
        if (text.sliced(i - 6, kQuotedPrintable.size()).compare(kQuotedPrintable, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Whether a parameter asks for quoted-printable: bare, as 2.1 writes it, or as ENCODING=.
bool isQuotedPrintableParameter(QByteArrayView piece) {
    piece = piece.trimmed();
    if (const qsizetype eq = piece.indexOf('='); eq >= 0) {
        if (piece.first(eq).trimmed().compare("ENCODING", Qt::CaseInsensitive) != 0)
            return false;
        piece = piece.sliced(eq + 1).trimmed();
    }
    return piece.compare(kQuotedPrintable, Qt::CaseInsensitive) == 0;
}

// Whether a line's value is quoted-printable, so that a value ending in '=' goes on on the next
// line. The word inside another parameter's value (a quoted label, say) does not count.
bool headIsQuotedPrintable(QByteArrayView line) {
    const qsizetype colon = colonOutsideQuotes(line);
    const QByteArrayView head = colon < 0 ? line : line.first(colon);
    if (!mentionsQuotedPrintable(head))
        return false;
    for (qsizetype start = pieceEnd(head, 0, ';'); start < head.size();) {
        const qsizetype end = pieceEnd(head, start + 1, ';');
        if (isQuotedPrintableParameter(head.sliced(start + 1, end - start - 1)))
            return true;
        start = end;
    }
    return false;
}

} // namespace

namespace VCardLine {

bool parse(QByteArrayView line, VCardProperty& property) {
    property = VCardProperty();
    const qsizetype colon = colonOutsideQuotes(line);
    if (colon <= 0)
        return false;
    const QByteArrayView head = line.first(colon);
    qsizetype end = pieceEnd(head, 0, ';');
    QByteArrayView name = head.first(end).trimmed();
    if (const qsizetype dot = name.lastIndexOf('.'); dot >= 0) {
        property.group = name.first(dot).toByteArray();
        name = name.sliced(dot + 1);
    }
    if (!validName(name))
        return false;
    property.name = name.toByteArray().toUpper();
    while (end < head.size()) {
        const qsizetype start = end + 1;
        end = pieceEnd(head, start, ';');
        addParameter(head.sliced(start, end - start), property);
    }
    decodeValue(line.sliced(colon + 1), property);
    return true;
}

} // namespace VCardLine

VCardReader::VCardReader(QByteArray data) : m_data(std::move(data)) {
    if (m_data.startsWith("\xEF\xBB\xBF"))
        m_pos = 3;
}

QByteArrayView VCardReader::physicalLine() {
    const qsizetype start = m_pos;
    qsizetype end = start;
    const char* d = m_data.constData();
    const qsizetype n = m_data.size();
    while (end < n && d[end] != '\n' && d[end] != '\r')
        ++end;
    m_pos = end;
    if (m_pos < n && d[m_pos] == '\r')
        ++m_pos;
    if (m_pos < n && d[m_pos] == '\n')
        ++m_pos;
    return QByteArrayView(d + start, end - start);
}

bool VCardReader::nextLine(QByteArray& line) {
    line.clear();
    while (m_pos < m_data.size() && line.isEmpty())
        line = physicalLine().toByteArray();
    if (line.isEmpty())
        return false;
    const bool quotedPrintable = headIsQuotedPrintable(line);
    while (m_pos < m_data.size()) {
        const char first = m_data.constData()[m_pos];
        if (first == ' ' || first == '\t') {
            line += physicalLine().sliced(1);
        } else if (quotedPrintable && line.endsWith('=')) {
            line.chop(1);
            line += physicalLine();
        } else {
            break;
        }
    }
    return true;
}

bool VCardReader::next(VCardCard& card) {
    card.version.clear();
    card.properties.clear(); // keeps its room for the next card
    bool inCard = false;
    int nested = 0;
    QByteArray line;
    VCardProperty property;
    while (nextLine(line)) {
        if (!VCardLine::parse(line, property)) {
            ++m_skipped;
            continue;
        }
        const bool aboutCard = property.value.trimmed().compare(u"VCARD", Qt::CaseInsensitive) == 0;
        if (property.name == "BEGIN" && aboutCard) {
            nested += inCard ? 1 : 0;
            inCard = true;
        } else if (property.name == "END" && aboutCard && inCard) {
            if (nested == 0)
                return true;
            --nested;
        } else if (!inCard || nested > 0) {
            ++m_skipped;
        } else if (property.name == "VERSION") {
            card.version = property.value.trimmed().toLatin1();
        } else {
            card.properties.append(std::move(property));
        }
    }
    return inCard;
}
