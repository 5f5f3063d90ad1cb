#pragma once

#include "core/import/CsvEncoding.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <QStringDecoder>

// Reads a CSV file line by line in pieces, never the whole file at once, and gives each line as
// text in the contact file's code page (characters outside it become "?"). A line ends with CR LF
// or LF. Binary data and endless lines are refused with a reason.
class CsvLineReader {
public:
    static constexpr qsizetype kLongestLine = 1 << 20;

    // `device` is open for reading and stands at the file's start.
    explicit CsvLineReader(QIODevice& device);

    CsvEncoding::Kind encoding() const { return m_encoding; }
    // The next line, valid until the next call; false at the end or on failure.
    bool next(QByteArrayView& line);
    // Why reading stopped early; empty at the file's end.
    QString error() const { return m_error; }
    qint64 linesRead() const { return m_lines; }
    // How far the file has been read, for progress.
    qint64 position() const { return m_device.pos(); }
    // The bytes of the lines given out so far (for UTF-16 files, of their UTF-8 form).
    qint64 consumed() const { return m_device.pos() - (m_buffer.size() - m_start); }
    qint64 size() const { return m_device.size(); }

private:
    bool fill();
    bool fail(const QString& why);
    bool transcoded() const;

    QIODevice& m_device;
    CsvEncoding::Kind m_encoding = CsvEncoding::Kind::CodePage;
    QByteArray m_buffer;   // bytes read and not yet given out, from m_start on (UTF-16 as UTF-8)
    qsizetype m_start = 0;
    QByteArray m_piece;    // UTF-16 files: the piece last read, before decoding
    QStringDecoder m_decoder; // UTF-16 files
    QByteArray m_line;     // a converted line
    qint64 m_lines = 0;
    bool m_atEnd = false;
    QString m_error;
};
