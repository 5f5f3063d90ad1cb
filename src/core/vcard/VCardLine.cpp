#include "core/vcard/VCardLine.h"

#include "core/text/Cp1252.h"

#include <QStringDecoder>
#include <QUtf8StringView>

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

const QByteArrayView kQuotedPrintable("QUOTED-PRINTABLE");

// The first byte of `text` that is `c`, or -1.
qsizetype find(QByteArrayView text, char c) {
    const void* at = text.isEmpty() ? nullptr : std::memchr(text.data(), c, size_t(text.size()));
    return at ? static_cast<const char*>(at) - text.data() : -1;
}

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

// The bytes, upper-cased when asked, in the room `out` already has.
void setBytes(QByteArray& out, QByteArrayView bytes, bool upper = false) {
    if (out.size() != bytes.size()) // a call to spare: names of the same length follow each other
        out.resize(bytes.size());
    char* d = out.data();
    std::memcpy(d, bytes.data(), size_t(bytes.size()));
    if (!upper)
        return;
    qsizetype i = 0;
    for (; i + 8 <= bytes.size(); i += 8) { // eight at a time: parameter names are long
        quint64 x;
        std::memcpy(&x, d + i, 8);
        const quint64 seven = x & 0x7F7F7F7F7F7F7F7FULL;
        const quint64 fromA = seven + 0x1F1F1F1F1F1F1F1FULL; // top bit set from 'a' (0x61) on
        const quint64 pastZ = seven + 0x0505050505050505ULL; // top bit set past 'z' (0x7A)
        const quint64 lower = fromA & ~pastZ & ~x & 0x8080808080808080ULL;
        x ^= lower >> 2; // 0x20 off each lower-case letter
        std::memcpy(d + i, &x, 8);
    }
    for (; i < bytes.size(); ++i)
        d[i] = (d[i] >= 'a' && d[i] <= 'z') ? char(d[i] - 32) : d[i];
}

// How many bytes from the start are ASCII, widening them into `out` on the way: sixteen at a time
// where the processor can, as every value of a file passes through here.
qsizetype widenAscii(QByteArrayView bytes, char16_t* out) {
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        if (_mm_movemask_epi8(chunk) != 0)
            break;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(chunk, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), _mm_unpackhi_epi8(chunk, zero));
    }
#endif
    for (; i < n && in[i] < 0x80; ++i)
        out[i] = in[i];
    return i;
}

// UTF-8 bytes as text in the room `out` already has. With `strict`, bytes that are no UTF-8 give
// false and leave `out` to be set otherwise.
bool setFromUtf8(QString& out, QByteArrayView bytes, bool strict = false) {
    if (out.size() != bytes.size())
        out.resize(bytes.size());
    const qsizetype ascii = widenAscii(bytes, reinterpret_cast<char16_t*>(out.data()));
    if (ascii == bytes.size())
        return true;
    const QByteArrayView rest = bytes.sliced(ascii);
    if (strict && !QUtf8StringView(rest).isValidUtf8())
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8);
    out.resize(ascii + decoder.requiredSpace(rest.size()));
    const QChar* end = decoder.appendToBuffer(out.data() + ascii, rest);
    out.resize(end - out.constData());
    return true;
}

// The text of a value in its character set; no set means UTF-8, or Windows-1252 when the bytes
// are no UTF-8.
void decodeText(QString& out, QByteArrayView bytes, QStringView charset) {
    if (charset.isEmpty()) {
        if (!setFromUtf8(out, bytes, true))
            out = Cp1252::toUnicode(bytes.data(), bytes.size());
        return;
    }
    const QString name = charset.trimmed().toString().toUpper();
    if (name == u"UTF-8" || name == u"UTF8")
        setFromUtf8(out, bytes);
    else if (name == u"ISO-8859-1" || name == u"LATIN1" || name == u"US-ASCII")
        out = QString::fromLatin1(bytes);
    else if (name == u"WINDOWS-1252" || name == u"CP1252")
        out = Cp1252::toUnicode(bytes.data(), bytes.size());
    else if (QStringDecoder decoder(qPrintable(name)); decoder.isValid())
        out = decoder.decode(bytes);
    else
        setFromUtf8(out, bytes);
}

// A byte-order mark inside a value is no text: left in, it would vanish from some texts and not
// others on the way out and back.
void setText(QString& out, QByteArrayView bytes, QStringView charset) {
    decodeText(out, bytes, charset);
    out.remove(QChar(0xFEFF));
}

// RFC 6868: ^n a line break, ^' a double quote, ^^ a caret.
QString decodeCarets(const QString& value) {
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

void setParameterValue(QString& out, QByteArrayView value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.sliced(1, value.size() - 2);
    setFromUtf8(out, value);
    if (find(value, '^') >= 0)
        out = decodeCarets(out);
}

// The end of the piece that starts at `from`: the next `separator` outside double quotes, or the end.
qsizetype pieceEnd(QByteArrayView text, qsizetype from, char separator) {
    const QByteArrayView rest = text.sliced(from);
    const qsizetype end = find(rest, separator);
    const qsizetype quote = find(rest.first(end < 0 ? rest.size() : end), '"');
    if (quote < 0) // no quotes to mind: most pieces
        return end < 0 ? text.size() : from + end;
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
    const qsizetype first = find(line, ':');
    if (first < 0 || find(line.first(first), '"') < 0)
        return first;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted)
            return i;
    }
    // A stray quote must not hide the value: take the first colon then.
    return first;
}

bool isEncodingWord(QByteArrayView word) {
    return word.compare(kQuotedPrintable, Qt::CaseInsensitive) == 0 ||
           word.compare("BASE64", Qt::CaseInsensitive) == 0 || word.compare("8BIT", Qt::CaseInsensitive) == 0 ||
           word.compare("7BIT", Qt::CaseInsensitive) == 0;
}

// The next parameter of the property, in an earlier parameter's room where there is one.
VCardParameter& nextParameter(VCardProperty& property, qsizetype& used) {
    if (used == property.parameters.size())
        property.parameters.emplaceBack(property.spareParameters.isEmpty() ? VCardParameter()
                                                                           : property.spareParameters.takeLast());
    return property.parameters[used++];
}

// Drops the parameters after the first `used`, keeping their room for a later line.
void keepParameters(VCardProperty& property, qsizetype used) {
    while (property.parameters.size() > used)
        property.spareParameters.append(property.parameters.takeLast());
}

void addParameter(QByteArrayView text, VCardProperty& property, qsizetype& used) {
    const qsizetype eq = find(text, '=');
    if (eq < 0) {
        const QByteArrayView word = text.trimmed();
        if (word.isEmpty())
            return;
        VCardParameter& parameter = nextParameter(property, used);
        setBytes(parameter.name, isEncodingWord(word) ? QByteArrayView("ENCODING") : QByteArrayView("TYPE"));
        setFromUtf8(parameter.value, word);
        return;
    }
    VCardParameter& parameter = nextParameter(property, used);
    setBytes(parameter.name, text.first(eq).trimmed(), true);
    setParameterValue(parameter.value, text.sliced(eq + 1).trimmed());
}

const VCardParameter* findParameter(const VCardProperty& property, QByteArrayView name) {
    for (const VCardParameter& p : property.parameters)
        if (sameName(p.name, name))
            return &p;
    return nullptr;
}

void decodeValue(QByteArrayView raw, VCardProperty& property) {
    if (property.parameters.isEmpty()) { // most properties: plain text in UTF-8
        setText(property.value, raw, {});
        return;
    }
    const VCardParameter* encoding = findParameter(property, "ENCODING");
    const QStringView encodingName = encoding ? QStringView(encoding->value) : QStringView();
    if (encoding && (encodingName.compare(u"B", Qt::CaseInsensitive) == 0 ||
                     encodingName.compare(u"BASE64", Qt::CaseInsensitive) == 0)) {
        property.binary = QByteArray::fromBase64(raw.toByteArray().simplified().replace(' ', QByteArray()));
        property.isBinary = true;
        return;
    }
    const VCardParameter* charset = findParameter(property, "CHARSET");
    const QStringView charsetName = charset ? QStringView(charset->value) : QStringView();
    if (encoding && encodingName.compare(QLatin1String("QUOTED-PRINTABLE"), Qt::CaseInsensitive) == 0)
        setText(property.value, decodeQuotedPrintable(raw), charsetName);
    else
        setText(property.value, raw, charsetName);
}

// A quick look for the word anywhere in the text, any case: most lines have no '-' at all.
bool mentionsQuotedPrintable(QByteArrayView text) {
    for (qsizetype i = text.indexOf('-'); i >= 6 && i + 10 <= text.size(); i = text.indexOf('-', i + 1))
        if (text.sliced(i - 6, kQuotedPrintable.size()).compare(kQuotedPrintable, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool isQuotedPrintableParameter(QByteArrayView piece) {
    piece = piece.trimmed();
    if (const qsizetype eq = piece.indexOf('='); eq >= 0) {
        if (piece.first(eq).trimmed().compare("ENCODING", Qt::CaseInsensitive) != 0)
            return false;
        piece = piece.sliced(eq + 1).trimmed();
    }
    return piece.compare(kQuotedPrintable, Qt::CaseInsensitive) == 0;
}

} // namespace

namespace VCardLine {

bool parse(QByteArrayView line, VCardProperty& property) {
    // Emptied only when they hold something: resizing an empty one still costs a call.
    if (!property.group.isEmpty())
        property.group.resize(0);
    if (!property.value.isEmpty())
        property.value.resize(0);
    if (!property.binary.isEmpty())
        property.binary.resize(0);
    property.isBinary = false;
    qsizetype used = 0;
    const qsizetype colon = colonOutsideQuotes(line);
    if (colon <= 0) {
        keepParameters(property, 0);
        return false;
    }
    const QByteArrayView head = line.first(colon);
    qsizetype end = pieceEnd(head, 0, ';');
    QByteArrayView name = head.first(end).trimmed();
    qsizetype dot = name.size() - 1;
    while (dot >= 0 && name[dot] != '.')
        --dot;
    if (dot >= 0) {
        setBytes(property.group, name.first(dot));
        name = name.sliced(dot + 1);
    }
    if (!validName(name)) {
        keepParameters(property, 0);
        return false;
    }
    setBytes(property.name, name, true);
    while (end < head.size()) {
        const qsizetype start = end + 1;
        end = pieceEnd(head, start, ';');
        addParameter(head.sliced(start, end - start), property, used);
    }
    keepParameters(property, used);
    decodeValue(line.sliced(colon + 1), property);
    return true;
}

bool isBase64(QByteArrayView line) {
    const qsizetype colon = colonOutsideQuotes(line);
    const QByteArrayView head = colon < 0 ? line : line.first(colon);
    if (head.indexOf(';') < 0) // most lines have no parameters at all
        return false;
    for (qsizetype start = pieceEnd(head, 0, ';'); start < head.size();) {
        const qsizetype end = pieceEnd(head, start + 1, ';');
        QByteArrayView piece = head.sliced(start + 1, end - start - 1).trimmed();
        if (const qsizetype eq = piece.indexOf('=');
            eq >= 0 && piece.first(eq).trimmed().compare("ENCODING", Qt::CaseInsensitive) == 0)
            piece = piece.sliced(eq + 1).trimmed();
        if (piece.compare("BASE64", Qt::CaseInsensitive) == 0 || piece.compare("B", Qt::CaseInsensitive) == 0)
            return true;
        start = end;
    }
    return false;
}

bool continuesBase64(const char* at, qsizetype size) {
    qsizetype letters = 0;
    for (qsizetype i = 0; i < size && at[i] != '\r' && at[i] != '\n'; ++i) {
        const char c = at[i];
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
                            c == '/' || c == '=';
        if (!letter && c != ' ' && c != '\t')
            return false;
        letters += letter;
    }
    return letters > 0;
}

bool isQuotedPrintable(QByteArrayView line) {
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

} // namespace VCardLine
