#include "core/vcard/VCardReader.h"

#include "core/vcard/VCardLine.h"
#include "core/vcard/VCardValue.h"

#include <QStringDecoder>

#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Where the line that starts at `from` ends: its first CR or LF, or the end of the data. Sixteen
// bytes at a time where the processor can: this is the one pass over every byte of the file.
qsizetype lineEnd(const char* d, qsizetype from, qsizetype size) {
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; from + 16 <= size; from += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + from));
        if (const int hits = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, cr), _mm_cmpeq_epi8(chunk, lf))))
            return from + __builtin_ctz(static_cast<unsigned>(hits));
    }
#endif
    while (from < size && d[from] != '\r' && d[from] != '\n')
        ++from;
    return from;
}

} // namespace

namespace {

// UTF-16 text (with a byte-order mark, or "BEGIN" with a zero byte beside each letter) as UTF-8,
// which the rest of the reader reads; nothing for any other data.
std::optional<QByteArray> fromUtf16(const QByteArray& data) {
    std::optional<QStringDecoder::Encoding> encoding;
    if (data.startsWith("\xFF\xFE") || data.startsWith(QByteArrayView("B\0E\0", 4)))
        encoding = QStringDecoder::Utf16LE;
    else if (data.startsWith("\xFE\xFF") || data.startsWith(QByteArrayView("\0B\0E", 4)))
        encoding = QStringDecoder::Utf16BE;
    if (!encoding)
        return std::nullopt;
    QStringDecoder decoder(*encoding); // skips the mark
    return QString(decoder.decode(data)).toUtf8();
}

// Whether a line is a quoted-printable line's last one, "END:VCARD", which a soft line break just
// before it must not take in.
bool endsCard(QByteArrayView line) {
    return line.trimmed().compare("END:VCARD", Qt::CaseInsensitive) == 0;
}

} // namespace

VCardReader::VCardReader(QByteArray data) : m_data(std::move(data)) {
    if (std::optional<QByteArray> utf8 = fromUtf16(m_data))
        m_data = std::move(*utf8);
    // Byte-order marks are no text: the one at the start, and those that joining files with
    // marks leaves between their cards, are dropped wherever they stand.
    if (m_data.contains("\xEF\xBB\xBF"))
        m_data.replace("\xEF\xBB\xBF", "");
}

QByteArrayView VCardReader::physicalLine() {
    const qsizetype start = m_pos;
    const char* d = m_data.constData();
    const qsizetype n = m_data.size();
    const qsizetype end = lineEnd(d, start, n);
    m_pos = end;
    while (m_pos < n && d[m_pos] == '\r') // CR CR LF, as some phones write, is one line end
        ++m_pos;
    if (m_pos < n && d[m_pos] == '\n')
        ++m_pos;
    return QByteArrayView(d + start, end - start);
}

// The next logical line: a view of the data itself unless it was folded or soft-broken.
bool VCardReader::nextLine(QByteArrayView& line) {
    line = {};
    while (m_pos < m_data.size() && line.isEmpty())
        line = physicalLine();
    if (line.isEmpty())
        return false;
    const auto goesOn = [this](char first) { return m_pos < m_data.size() && m_data.constData()[m_pos] == first; };
    const bool folded = goesOn(' ') || goesOn('\t');
    // Only a next line of nothing but base64 letters makes the parameters worth a look.
    const bool base64 = !folded && VCardLine::continuesBase64(m_data.constData() + m_pos, m_data.size() - m_pos) &&
                        VCardLine::isBase64(line);
    if (!folded && !line.endsWith('=') && !base64)
        return true;
    const bool quotedPrintable = !base64 && VCardLine::isQuotedPrintable(line);
    if (!folded && !quotedPrintable && !base64)
        return true;
    m_unfolded.resize(0);
    m_unfolded.append(line);
    while (m_pos < m_data.size()) {
        if (goesOn(' ') || goesOn('\t')) {
            m_unfolded.append(physicalLine().sliced(1));
        } else if (quotedPrintable && m_unfolded.endsWith('=')) {
            const qsizetype before = m_pos;
            const QByteArrayView next = physicalLine();
            if (endsCard(next)) {
                m_pos = before;
                break;
            }
            m_unfolded.chop(1);
            m_unfolded.append(next);
        } else if (base64 && VCardLine::continuesBase64(m_data.constData() + m_pos, m_data.size() - m_pos)) {
            m_unfolded.append(physicalLine()); // 2.1 writes base64 lines without a blank in front
        } else {
            break;
        }
    }
    line = m_unfolded;
    return true;
}

VCardProperty VCardReader::spareProperty() {
    return m_spare.isEmpty() ? VCardProperty() : m_spare.takeLast();
}

bool VCardReader::next(VCardCard& card) {
    card.version.clear();
    for (VCardProperty& p : card.properties)
        m_spare.append(std::move(p));
    card.properties.clear(); // keeps its room for the next card
    bool inCard = false;
    int nested = 0;
    QByteArrayView line;
    VCardProperty property = spareProperty();
    const auto done = [&](bool found) {
        m_spare.append(std::move(property));
        return found;
    };
    while (nextLine(line)) {
        if (!VCardLine::parse(line, property)) {
            ++m_skipped;
            continue;
        }
        const auto aboutCard = [&property] {
            return QStringView(property.value).trimmed().compare(u"VCARD", Qt::CaseInsensitive) == 0;
        };
        if (sameName(property.name, "BEGIN") && aboutCard()) {
            nested += inCard ? 1 : 0;
            inCard = true;
        } else if (sameName(property.name, "END") && inCard && aboutCard()) {
            if (nested == 0) {
                if (card.version == "2.1")
                    for (VCardProperty& p : card.properties)
                        VCardValue::keepVersion21Backslashes(p.value);
                return done(true);
            }
            --nested;
        } else if (!inCard || nested > 0) {
            ++m_skipped;
        } else if (sameName(property.name, "VERSION")) {
            card.version = QStringView(property.value).trimmed().toLatin1();
        } else {
            card.properties.append(std::move(property));
            property = spareProperty();
        }
    }
    m_endedInsideCard = m_endedInsideCard || inCard; // a later call finds no card, and must not undo it
    return done(inCard);
}
