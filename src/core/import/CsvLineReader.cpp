#include "core/import/CsvLineReader.h"

#include "core/text/Cp1252.h"

namespace {

constexpr qsizetype kPiece = 1 << 20;

} // namespace

CsvLineReader::CsvLineReader(QIODevice& device) : m_device(device) {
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

bool CsvLineReader::transcoded() const { return m_encoding != CsvEncoding::Kind::CodePage; }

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

bool CsvLineReader::next(QByteArrayView& line) {
    if (!m_error.isEmpty())
        return false;
    for (;;) {
        const qsizetype end = m_buffer.indexOf('\n', m_start);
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
    if (line.endsWith('\r'))
        line.chop(1);
    ++m_lines;
    if (transcoded()) {
        m_line = Cp1252::fromUnicode(QString::fromUtf8(line));
        line = m_line;
    }
    return true;
}
