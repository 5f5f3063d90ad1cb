/*
 * Converts between UTF-16 and Windows-1252 by way of two constant tables: kHigh is indexed when
 * decoding and scanned when encoding, and kUpper maps bytes to upper case. Encoding copies the
 * leading ASCII in bulk and goes unit by unit from the first character that is not ASCII.
 */
#include "core/text/Cp1252.h"

#include "core/text/AsciiPrefix.h"

#include <array>

namespace {

// Code points of 0x80..0x9F; the five holes map to the C1 controls of the same value, as the
// platform's own conversion does, so every byte round-trips.
constexpr std::array<char16_t, 32> kHigh = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

struct UpperTable {
    std::array<unsigned char, 256> map{};
    constexpr UpperTable() {
        // Bytes the steps below leave alone, such as digits and ß (0xDF), map to themselves.
        for (int i = 0; i < 256; ++i)
            map[i] = static_cast<unsigned char>(i);
        for (int c = 'a'; c <= 'z'; ++c)
            map[c] = static_cast<unsigned char>(c - 32);
        // Accented letters lie 32 above their capitals: é 0xE9 becomes É 0xC9. 0xF7 is the
        // division sign, which would turn into the multiplication sign 0xD7.
        for (int c = 0xE0; c <= 0xFE; ++c)
            if (c != 0xF7)
                map[c] = static_cast<unsigned char>(c - 32);
        map[0x9A] = 0x8A; // š
        map[0x9C] = 0x8C; // œ
        map[0x9E] = 0x8E; // ž
        // Subtracting 32 would give 0xDF, which is ß; the capital Ÿ sits at 0x9F.
        map[0xFF] = 0x9F; // ÿ
    }
};
constexpr UpperTable kUpper;

char encodeOne(uint cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    // The index is the distance from 0x80: the euro sign 0x20AC is entry 0, so byte 0x80.
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == cp)
            return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

namespace Cp1252 {

QString toUnicode(const char* bytes, qsizetype length) {
    QString out(length, Qt::Uninitialized);
    QChar* dst = out.data();
    for (qsizetype i = 0; i < length; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        dst[i] = QChar(b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char16_t(b));
    }
    return out;
}

// One unit gives at most one byte and a surrogate pair gives a single "?", so text.size() bytes of
// room always hold the whole text.
qsizetype encodeInto(QStringView text, char* out, qsizetype room) {
    qsizetype written = encodeAsciiPrefix(text, out, room);
    for (qsizetype i = written; i < text.size() && written < room; ++i) {
        const char16_t unit = text[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode()))
            ++i; // a character beyond the first plane: never in the code page
        out[written++] = QChar::isSurrogate(unit) ? '?' : encodeOne(unit);
    }
    return written;
}

// A real "?" passes the first test, so "?" from encodeOne can only mean that the character is
// missing.
bool holds(char16_t unit) {
    return unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF) || (!QChar::isSurrogate(unit) && encodeOne(unit) != '?');
}

QByteArray fromUnicode(const QString& text) {
    QByteArray out(text.size(), Qt::Uninitialized);
    // Shrinks the result when pairs were merged: a lone emoji is two units but one byte.
    out.resize(encodeInto(text, out.data(), out.size()));
    return out;
}

unsigned char upper(unsigned char c) {
    return kUpper.map[c];
}

QByteArray upper(const QByteArray& text) {
    QByteArray out(text);
    for (char& c : out)
        c = static_cast<char>(kUpper.map[static_cast<unsigned char>(c)]);
    return out;
}

QByteArray foldAsciiLetters(const QByteArray& text) {
    QByteArray out(text);
    for (char& c : out)
        c = static_cast<char>(foldAsciiLetter(static_cast<unsigned char>(c)));
    return out;
}

} // namespace Cp1252
