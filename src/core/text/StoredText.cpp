/*
 * Turns text into UTF-8 and back, and cuts it to a byte limit without splitting a character. The
 * cutting rests on wholeCharacters, which both encoders use; the code-page check decodes UTF-8
 * only when it holds more than ASCII.
 */
#include "core/text/StoredText.h"

#include "core/text/AsciiPrefix.h"
#include "core/text/Cp1252.h"

#include <algorithm>
#include <cstring>

namespace StoredText {

QString decode(const char* bytes, qsizetype length) {
    return QString::fromUtf8(bytes, length);
}

qsizetype wholeCharacters(const char* bytes, qsizetype length, qsizetype room) {
    // Past this test `room` is below `length`, so bytes[cut] can be read. With "aé" (61 C3 A9) and
    // room 2, byte 2 is a continuation, so the cut moves to 1 and only "a" stays.
    if (length <= room)
        return length;
    qsizetype cut = room;
    // Back over continuation bytes so that the character the cut falls in is left out whole.
    while (cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80)
        --cut;
    return cut;
}

qsizetype encodeInto(QStringView text, char* out, qsizetype room) {
    const qsizetype ascii = encodeAsciiPrefix(text, out, room);
    // Otherwise the prefix stopped at a character that is not ASCII, with room left; only the
    // remainder needs a temporary UTF-8 array.
    if (ascii == text.size() || ascii == room)
        return ascii;
    const QByteArray rest = text.mid(ascii).toUtf8();
    const qsizetype n = wholeCharacters(rest.constData(), rest.size(), room - ascii);
    std::memcpy(out + ascii, rest.constData(), n);
    return ascii + n;
}

QByteArray encode(QStringView text, qsizetype room) {
    QByteArray bytes = text.toUtf8();
    if (room >= 0)
        bytes.truncate(wholeCharacters(bytes.constData(), bytes.size(), room));
    return bytes;
}

QString decode(TextForm form, const char* bytes, qsizetype length) {
    return form == TextForm::CodePage ? Cp1252::toUnicode(bytes, length) : decode(bytes, length);
}

bool fitsCodePage(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return Cp1252::holds(c.unicode()); });
}

bool fitsCodePage(const char* utf8, qsizetype length) {
    const auto* begin = reinterpret_cast<const unsigned char*>(utf8);
    if (std::all_of(begin, begin + length, [](unsigned char b) { return b < 0x80; }))
        return true;
    // Malformed UTF-8 decodes to U+FFFD, which the code page lacks, so the answer is then false.
    return fitsCodePage(decode(utf8, length));
}

} // namespace StoredText
