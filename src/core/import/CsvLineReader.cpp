#include "core/import/CsvLineReader.h"

#include "core/import/CsvSeparator.h"

#include <algorithm>

#include <cstring>

namespace {

constexpr qsizetype kPiece = 1 << 20;

} // namespace

CsvLineReader::CsvLineReader(QIODevice& device, char separator, const QByteArray& encoding)
    : m_device(device), m_separator(separator) {
    const CsvEncoding::Detected detected = CsvEncoding::detect(device);
    m_encoding = encoding.isEmpty() ? detected.codec : encoding;
    const bool utf16 = m_encoding.startsWith("UTF-16");
    if (!detected.error.isEmpty()) {
        fail(detected.error);
        return;
    }
    if (!CsvEncoding::isKnown(m_encoding)) {
        fail(QStringLiteral("The encoding \"%1\" is not one Quorvin can read.").arg(QString::fromLatin1(m_encoding)));
        return;
    }
    if (detected.zeroBytes && !utf16) {
        fail(QStringLiteral("The file holds binary data, not comma-separated text."));
        return;
    }
    // A mark of the encoding read with is skipped; one of another is the user's to see.
    if (detected.codec == m_encoding)
        m_markSize = detected.markSize;
    device.skip(m_markSize);
    m_firstRecord = device.pos();
    if (m_encoding != "UTF-8")
        m_decoder = QStringDecoder(m_encoding.constData());
    m_asciiPassesThrough = m_encoding == CsvEncoding::kWestern;
}

bool CsvLineReader::rewind() {
    if (m_firstRecord < 0) // the file was refused: that reason stays
        return false;
    if (!m_device.seek(m_firstRecord))
        return fail(QStringLiteral("The file cannot be read again from its start: %1").arg(m_device.errorString()));
    m_buffer.clear();
    m_start = 0;
    m_piece.clear();
    m_decoder.resetState();
    m_lines = 0;
    m_state = CsvQuoting::State::FieldStart;
    m_scanned = 0;
    m_atEnd = false;
    m_error.clear();
    return true;
}

bool CsvLineReader::fail(const QString& why) {
    m_error = why;
    m_atEnd = true;
    return false;
}

// Reads one more piece behind what is not given out yet; false when nothing more came.
bool CsvLineReader::fill() {
    if (m_atEnd)
        return false;
    m_buffer.remove(0, m_start);
    m_start = 0;
    // 8-bit and UTF-8 text is read straight behind what is left; UTF-16 goes through the decoder.
    QByteArray& target = m_decoder.isValid() ? m_piece : m_buffer;
    const qsizetype had = m_decoder.isValid() ? 0 : m_buffer.size();
    target.resize(had + kPiece);
    const qint64 n = m_device.read(target.data() + had, kPiece);
    target.resize(had + std::max<qint64>(n, 0));
    if (n < 0)
        return fail(m_device.errorString());
    if (n == 0) {
        m_atEnd = true;
        return false;
    }
    if (m_decoder.isValid()) {
        const bool ascii = m_asciiPassesThrough && std::all_of(m_piece.cbegin(), m_piece.cend(), [](char c) {
                               return static_cast<unsigned char>(c) < 0x80;
                           });
        if (ascii)
            m_buffer.append(m_piece); // the same bytes in UTF-8, without the round trip
        else
            m_buffer.append(QString(m_decoder.decode(m_piece)).toUtf8()); // lines are then found as in UTF-8
    }
    return true;
}

// Where the record from m_start ends (its LF), or -1 when the buffer ends first. Lines are found by
// memchr; only the part of a line up to its last quote goes through the quoting rules byte by byte.
qsizetype CsvLineReader::recordEnd() {
    using CsvQuoting::State;
    const char* data = m_buffer.constData();
    const qsizetype size = m_buffer.size();
    for (qsizetype at = m_start + m_scanned; at < size;) {
        const auto* lf = static_cast<const char*>(std::memchr(data + at, '\n', static_cast<std::size_t>(size - at)));
        const qsizetype lineEnd = lf ? lf - data : size;
        // Past the line's last quote only whether a value starts next counts, unless a quoted value
        // is still open there.
        const auto* lastQuote =
            static_cast<const char*>(memrchr(data + at, '"', static_cast<std::size_t>(lineEnd - at)));
        const qsizetype quotedUpTo = lastQuote ? lastQuote - data + 1 : at;
        for (qsizetype i = at; i < quotedUpTo; ++i)
            m_state = CsvQuoting::next(m_state, data[i], m_separator);
        if (m_state != State::Quoted && lineEnd > quotedUpTo)
            m_state = data[lineEnd - 1] == m_separator ? State::FieldStart : State::Plain;
        if (lf && m_state != State::Quoted)
            return lineEnd;
        at = lineEnd + 1; // a line end inside a quoted value belongs to it
    }
    m_scanned = size - m_start;
    return -1;
}

// The separator of the first line, read as far as its line end (or the longest line).
void CsvLineReader::detectSeparator() {
    while (m_buffer.indexOf('\n', m_start) < 0 && m_buffer.size() - m_start <= kLongestLine && fill()) {
    }
    const qsizetype lf = m_buffer.indexOf('\n', m_start);
    const qsizetype end = lf >= 0 ? lf : m_buffer.size();
    m_separator = CsvSeparator::detect(QByteArrayView(m_buffer.constData() + m_start, end - m_start));
}

bool CsvLineReader::next(QByteArrayView& line) {
    if (!m_error.isEmpty())
        return false;
    if (m_separator == 0)
        detectSeparator();
    for (;;) {
        const qsizetype end = recordEnd();
        if (end >= 0) {
            line = QByteArrayView(m_buffer.constData() + m_start, end - m_start);
            m_start = end + 1;
            break;
        }
        if (m_buffer.size() - m_start > kLongestLine)
            return fail(QStringLiteral("Line %1 is longer than 1 MB: the file does not look like comma-separated text.")
                            .arg(m_lines + 1));
        if (!fill()) {
            if (!m_error.isEmpty() || m_start >= m_buffer.size())
                return false;
            line = QByteArrayView(m_buffer.constData() + m_start, m_buffer.size() - m_start); // no line end
            m_start = m_buffer.size();
            break;
        }
    }
    m_scanned = 0;
    m_state = CsvQuoting::State::FieldStart;
    if (line.endsWith('\r'))
        line.chop(1);
    ++m_lines;
    return true;
}
