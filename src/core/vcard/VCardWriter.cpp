#include "core/vcard/VCardWriter.h"

namespace {

constexpr int kLineOctets = 75;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

// RFC 6868 carets for what a parameter value cannot hold; quotes when it holds a separator or
// starts or ends with a blank, which a reader would trim.
QByteArray parameterValue(const QString& value) {
    QByteArray out;
    bool quote = false;
    for (const char c : value.toUtf8()) {
        if (c == '^')
            out += "^^";
        else if (c == '\n')
            out += "^n";
        else if (c == '"')
            out += "^'";
        else if (c == '\r')
            out += ' ';
        else {
            quote = quote || c == ':' || c == ';' || c == ',';
            out += c;
        }
    }
    quote = quote || (!out.isEmpty() && (isBlank(out.front()) || isBlank(out.back())));
    return quote ? '"' + out + '"' : out;
}

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

void VCardWriter::writeCard(const VCardCard& card) {
    m_out += "BEGIN:VCARD\r\nVERSION:4.0\r\n";
    for (const VCardProperty& p : card.properties)
        writeProperty(p);
    m_out += "END:VCARD\r\n";
}

void VCardWriter::writeProperty(const VCardProperty& property) {
    writeFolded(lineOf(property));
}

QByteArray VCardWriter::lineOf(const VCardProperty& property) {
    QByteArray line;
    if (!property.group.isEmpty())
        line += property.group + '.';
    line += property.name;
    for (const VCardParameter& p : property.parameters)
        line += ';' + p.name + '=' + parameterValue(p.value);
    line += ':';
    line += property.isBinary ? property.binary.toBase64() : property.value.toUtf8();
    return line;
}

void VCardWriter::writeFolded(const QByteArray& line) {
    qsizetype at = 0;
    int room = kLineOctets;
    while (line.size() - at > room) {
        qsizetype cut = at + room;
        while (cut > at + 1 && isContinuationByte(line[cut]))
            --cut;
        m_out.append(line.constData() + at, cut - at);
        m_out += "\r\n ";
        at = cut;
        room = kLineOctets - 1;
    }
    m_out.append(line.constData() + at, line.size() - at);
    m_out += "\r\n";
}
