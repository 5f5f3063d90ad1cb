#include "core/import/CsvEncoding.h"

#include <QByteArray>

#include <cstdint>
#include <cstring>

namespace CsvEncoding {

namespace {

constexpr qint64 kChunk = 1 << 20;

// Checks UTF-8 one byte at a time across pieces of a file: shortest forms only, no surrogates,
// nothing above U+10FFFF.
class Utf8Check {
public:
    void feed(const char* bytes, qsizetype size) {
        for (qsizetype i = 0; i < size && m_valid;) {
            // Plain ASCII, the bulk of most files, eight bytes at a time.
            if (m_need == 0 && size - i >= 8) {
                std::uint64_t word;
                std::memcpy(&word, bytes + i, 8);
                if ((word & 0x8080808080808080ULL) == 0) {
                    i += 8;
                    continue;
                }
            }
            take(static_cast<unsigned char>(bytes[i++]));
        }
    }
    bool valid() const { return m_valid && m_need == 0; }
    bool sawHighBytes() const { return m_high; }

private:
    void take(unsigned char b) {
        if (m_need > 0) {
            m_valid = b >= m_low && b <= m_highest;
            --m_need;
            m_low = 0x80;
            m_highest = 0xBF;
            return;
        }
        if (b < 0x80)
            return;
        m_high = true;
        if (b >= 0xC2 && b <= 0xDF)
            expect(1, 0x80, 0xBF);
        else if (b >= 0xE0 && b <= 0xEF)
            expect(2, b == 0xE0 ? 0xA0 : 0x80, b == 0xED ? 0x9F : 0xBF);
        else if (b >= 0xF0 && b <= 0xF4)
            expect(3, b == 0xF0 ? 0x90 : 0x80, b == 0xF4 ? 0x8F : 0xBF);
        else
            m_valid = false;
    }
    void expect(int need, unsigned char low, unsigned char highest) {
        m_need = need;
        m_low = low;
        m_highest = highest;
    }

    int m_need = 0;
    unsigned char m_low = 0x80;
    unsigned char m_highest = 0xBF;
    bool m_valid = true;
    bool m_high = false;
};

Detected fromMark(const QByteArray& head) {
    if (head.startsWith("\xEF\xBB\xBF"))
        return {Kind::Utf8WithMark, 3, false, {}};
    if (head.startsWith("\xFF\xFE"))
        return {Kind::Utf16LittleEndian, 2, false, {}};
    if (head.startsWith("\xFE\xFF"))
        return {Kind::Utf16BigEndian, 2, false, {}};
    return {};
}

} // namespace

Detected detect(QIODevice& device) {
    const qint64 start = device.pos();
    Detected detected = fromMark(device.peek(3));
    if (detected.markSize > 0)
        return detected;
    Utf8Check check;
    QByteArray chunk(kChunk, Qt::Uninitialized);
    for (;;) {
        const qint64 n = device.read(chunk.data(), kChunk);
        if (n < 0) {
            detected.error = device.errorString();
            break;
        }
        if (n == 0)
            break;
        check.feed(chunk.constData(), n);
        detected.zeroBytes =
            detected.zeroBytes || std::memchr(chunk.constData(), 0, static_cast<std::size_t>(n)) != nullptr;
    }
    if (check.valid() && check.sawHighBytes())
        detected.kind = Kind::Utf8;
    if (!device.seek(start) && detected.error.isEmpty())
        detected.error = device.errorString();
    return detected;
}

QString name(Kind kind) {
    switch (kind) {
    case Kind::CodePage:
        return QStringLiteral("Western (CP1252)");
    case Kind::Utf8:
        return QStringLiteral("UTF-8");
    case Kind::Utf8WithMark:
        return QStringLiteral("UTF-8 with byte-order mark");
    case Kind::Utf16LittleEndian:
        return QStringLiteral("UTF-16 little-endian");
    case Kind::Utf16BigEndian:
        return QStringLiteral("UTF-16 big-endian");
    }
    return {};
}

} // namespace CsvEncoding
