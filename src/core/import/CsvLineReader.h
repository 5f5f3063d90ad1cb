#pragma once

#include "core/import/CsvEncoding.h"
#include "core/import/CsvFields.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <QStringDecoder>

// Reads a CSV file record by record in pieces, never the whole file at once, and gives each record
// as UTF-8 text, whatever the file's encoding. A record ends with CR
// LF or LF outside a quoted value (see CsvQuoting): a quoted value may hold line ends. Binary data
// and endless records are refused with a reason.
class CsvLineReader {
public:
    static constexpr qsizetype kLongestLine = 1 << 20;

    // `device` is open for reading and stands at the file's start. Without a separator, the one the
    // first line uses is taken (CsvSeparator::detect); without an encoding, the detected one.
    explicit CsvLineReader(QIODevice& device, char separator = 0, const QByteArray& encoding = {});

    // The encoding read with, and the byte-order mark skipped.
    const QByteArray& encoding() const { return m_encoding; }
    int markSize() const { return m_markSize; }
    // The separator in use; known once the first record was read.
    char separator() const { return m_separator; }
    // The records from the next one on are read with `separator`: a header found below the first
    // line may use another one than that line.
    void setSeparator(char separator) { m_separator = separator; }
    // Reads again from the first record, with the separator in use, as when the lines read ahead
    // for the header were no header; false, with the error set, when the file cannot go back.
    bool rewind();
    // The next record, valid until the next call; false at the end or on failure.
    bool next(QByteArrayView& line);
    // Why reading stopped early; empty at the file's end.
    QString error() const { return m_error; }
    qint64 linesRead() const { return m_lines; }
    // How far the file has been read, for progress.
    qint64 position() const { return m_device.pos(); }
    // The bytes of the lines given out so far (for files not in UTF-8, of their UTF-8 form).
    qint64 consumed() const { return m_device.pos() - (m_buffer.size() - m_start); }
    qint64 size() const { return m_device.size(); }

private:
    bool fill();
    bool fail(const QString& why);
    qsizetype recordEnd();
    void detectSeparator();

    QIODevice& m_device;
    QByteArray m_encoding;
    int m_markSize = 0;
    qint64 m_firstRecord = -1;         // where the text starts in the device; -1 when it cannot be read
    bool m_asciiPassesThrough = false; // an 8-bit encoding whose ASCII bytes are ASCII characters
    QByteArray m_buffer;               // bytes read and not yet given out, from m_start on, in UTF-8
    qsizetype m_start = 0;
    QByteArray m_piece;       // files not in UTF-8: the piece last read, before decoding
    QStringDecoder m_decoder; // files not in UTF-8
    qint64 m_lines = 0;
    char m_separator = 0;
    CsvQuoting::State m_state = CsvQuoting::State::FieldStart; // at m_start + m_scanned
    qsizetype m_scanned = 0; // bytes from m_start already looked at for the record's end
    bool m_atEnd = false;
    QString m_error;
};
