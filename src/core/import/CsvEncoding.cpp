#include "core/import/CsvEncoding.h"

#include <QByteArray>
#include <QStringDecoder>

#include <uchardet/uchardet.h>

#include <algorithm>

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
    Detected detected;
    if (head.startsWith("\xEF\xBB\xBF"))
        detected = {"UTF-8", 3, false, {}};
    else if (head.startsWith("\xFF\xFE"))
        detected = {"UTF-16LE", 2, false, {}};
    else if (head.startsWith("\xFE\xFF"))
        detected = {"UTF-16BE", 2, false, {}};
    return detected;
}

// UTF-16 without a mark: its line ends are a line feed beside a zero byte, and every zero byte
// falls on one side of its pair (the high byte of an ASCII character); binary data has zeros on
// both sides, and 8-bit text and UTF-8 none at all.
QByteArray utf16ByZeros(const QByteArray& head) {
    qsizetype even = 0, odd = 0;
    bool lineFeedLow = false, lineFeedHigh = false;
    for (qsizetype i = 0; i + 1 < head.size(); i += 2) {
        even += head[i] == 0;
        odd += head[i + 1] == 0;
        lineFeedLow = lineFeedLow || (head[i] == '\n' && head[i + 1] == 0);
        lineFeedHigh = lineFeedHigh || (head[i] == 0 && head[i + 1] == '\n');
    }
    if (odd > 0 && even == 0 && lineFeedLow)
        return "UTF-16LE";
    if (even > 0 && odd == 0 && lineFeedHigh)
        return "UTF-16BE";
    return {};
}

// The encoding text in the detector's answer is most likely in: ISO-8859-1 and -15 text from a
// desktop is nearly always Windows-1252, of which they hold the printable part; Unified Hangul Code
// goes by its Windows name.
QByteArray usual(const QByteArray& found) {
    if (found.compare("ISO-8859-1", Qt::CaseInsensitive) == 0 || found.compare("ISO-8859-15", Qt::CaseInsensitive) == 0)
        return kWestern;
    if (found.compare("UHC", Qt::CaseInsensitive) == 0)
        return "windows-949";
    return found;
}

// The detector's answer for a file that is not UTF-8; Windows-1252 when it has none the decoder knows.
class LegacyGuess {
public:
    LegacyGuess() : m_detector(uchardet_new()) {}
    ~LegacyGuess() { uchardet_delete(m_detector); }
    LegacyGuess(const LegacyGuess&) = delete;
    LegacyGuess& operator=(const LegacyGuess&) = delete;

    void feed(const char* bytes, qsizetype size) {
        if (m_fed < kDetectorBytes)
            uchardet_handle_data(m_detector, bytes, static_cast<std::size_t>(std::min(size, kDetectorBytes - m_fed)));
        m_fed += size;
    }
    QByteArray codec() {
        uchardet_data_end(m_detector);
        const QByteArray found = usual(QByteArray(uchardet_get_charset(m_detector)));
        if (found.isEmpty() || found.compare("ASCII", Qt::CaseInsensitive) == 0 || !isKnown(found))
            return kWestern;
        for (const Choice& c : choices()) // the names the window lists, in their spelling
            if (c.codec.compare(found, Qt::CaseInsensitive) == 0)
                return c.codec;
        return found;
    }

private:
    static constexpr qsizetype kDetectorBytes = 4 << 20; // far more than it needs to be sure
    uchardet_t m_detector;
    qsizetype m_fed = 0;
};

} // namespace

Detected detect(QIODevice& device) {
    const qint64 start = device.pos();
    const QByteArray head = device.peek(4096);
    Detected detected = fromMark(head);
    if (detected.markSize > 0)
        return detected;
    if (QByteArray utf16 = utf16ByZeros(head); !utf16.isEmpty()) {
        detected.codec = utf16;
        return detected;
    }
    Utf8Check check;
    LegacyGuess guess;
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
        guess.feed(chunk.constData(), n);
        detected.zeroBytes =
            detected.zeroBytes || std::memchr(chunk.constData(), 0, static_cast<std::size_t>(n)) != nullptr;
    }
    if (check.valid() && check.sawHighBytes())
        detected.codec = "UTF-8";
    else if (!check.valid())
        detected.codec = guess.codec();
    if (!device.seek(start) && detected.error.isEmpty())
        detected.error = device.errorString();
    return detected;
}

bool isKnown(const QByteArray& codec) {
    return !codec.isEmpty() && QStringDecoder(codec.constData()).isValid();
}

const std::vector<Choice>& choices() {
    static const std::vector<Choice> list = {
        {"UTF-8", QStringLiteral("Unicode (UTF-8)")},
        {"UTF-16LE", QStringLiteral("Unicode (UTF-16 little-endian)")},
        {"UTF-16BE", QStringLiteral("Unicode (UTF-16 big-endian)")},
        {kWestern, QStringLiteral("Western (Windows-1252)")},
        {"ISO-8859-15", QStringLiteral("Western (ISO-8859-15)")},
        {"windows-1250", QStringLiteral("Central European (Windows-1250)")},
        {"ISO-8859-2", QStringLiteral("Central European (ISO-8859-2)")},
        {"windows-1251", QStringLiteral("Cyrillic (Windows-1251)")},
        {"KOI8-R", QStringLiteral("Cyrillic (KOI8-R)")},
        {"IBM866", QStringLiteral("Cyrillic (DOS 866)")},
        {"windows-1253", QStringLiteral("Greek (Windows-1253)")},
        {"ISO-8859-7", QStringLiteral("Greek (ISO-8859-7)")},
        {"windows-1254", QStringLiteral("Turkish (Windows-1254)")},
        {"windows-1255", QStringLiteral("Hebrew (Windows-1255)")},
        {"windows-1256", QStringLiteral("Arabic (Windows-1256)")},
        {"windows-1257", QStringLiteral("Baltic (Windows-1257)")},
        {"windows-1258", QStringLiteral("Vietnamese (Windows-1258)")},
        {"TIS-620", QStringLiteral("Thai (TIS-620)")},
        {"Shift_JIS", QStringLiteral("Japanese (Shift_JIS)")},
        {"EUC-JP", QStringLiteral("Japanese (EUC-JP)")},
        {"GB18030", QStringLiteral("Chinese Simplified (GB18030)")},
        {"Big5", QStringLiteral("Chinese Traditional (Big5)")},
        {"EUC-KR", QStringLiteral("Korean (EUC-KR)")},
        {"windows-949", QStringLiteral("Korean (Windows-949)")},
    };
    return list;
}

QString name(const QByteArray& codec, int markSize) {
    QString label = QString::fromLatin1(codec);
    for (const Choice& c : choices())
        if (c.codec.compare(codec, Qt::CaseInsensitive) == 0)
            label = c.label;
    return markSize > 0 ? label + QStringLiteral(", with byte-order mark") : label;
}

} // namespace CsvEncoding
