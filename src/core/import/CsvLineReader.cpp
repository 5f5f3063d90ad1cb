#include "core/import/CsvLineReader.h"

#include "core/import/CsvSeparator.h"
#include "core/text/Cp1252.h"

#include <cstring>

namespace {

constexpr qsizetype kPiece = 1 << 20;

} // namespace

CsvLineReader::CsvLineReader(QIODevice& device, char separator) : m_device(device), m_separator(separator) {
    const CsvEncoding::Detected detected = CsvEncoding::detect(device);
    m_encoding = detected.kind;
    if (!detected.error.isEmpty()) {
        fail(detected.error);
        return;
    }
    if (detected.zeroBytes) {
        fail(QStringLiteral("The file holds binary data, not comma-separated text."));
        return;
    }
    device.skip(detected.markSize);
    if (m_encoding == CsvEncoding::Kind::Utf16LittleEndian)
        m_decoder = QStringDecoder(QStringDecoder::Utf16LE);
    else if (m_encoding == CsvEncoding::Kind::Utf16BigEndian)
        m_decoder = QStringDecoder(QStringDecoder::Utf16BE);
}

bool CsvLineReader::transcoded() const {
    return m_encoding != CsvEncoding::Kind::CodePage;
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
    if (m_decoder.isValid())
        m_buffer.append(QString(m_decoder.decode(m_piece)).toUtf8()); // lines are then found as in UTF-8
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
    if (transcoded()) {
        const QString text = QString::fromUtf8(line);
        m_line = Cp1252::fromUnicode(text);
        if (m_line.count('?') != text.count(u'?')) // a character the contact file cannot hold yet
            ++m_replacedLines;
        line = m_line;
    }
    return true;
}
