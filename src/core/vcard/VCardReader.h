#pragma once

#include "core/vcard/VCardProperty.h"

#include <QByteArray>

// Reads the cards of a vCard file of version 2.1, 3.0 or 4.0 one after the other: a leading byte
// order mark, CRLF, LF or CR line ends, folded lines, quoted-printable soft line breaks, base64 and
// quoted-printable values and the CHARSET parameter. Whatever the bytes, reading ends: lines that
// are no property are skipped and counted, and a card cut short at the end gives what it holds.
class VCardReader {
public:
    explicit VCardReader(QByteArray data);

    // The next card; false when no card is left.
    bool next(VCardCard& card);

    qsizetype position() const { return m_pos; }
    qsizetype size() const { return m_data.size(); }
    int skippedLines() const { return m_skipped; }

private:
    bool nextLine(QByteArray& line);
    QByteArrayView physicalLine();

    QByteArray m_data;
    qsizetype m_pos = 0;
    int m_skipped = 0;
};

namespace VCardLine {
// One unfolded line as a property; false when it is none (no colon, no valid name).
bool parse(QByteArrayView line, VCardProperty& property);
} // namespace VCardLine
