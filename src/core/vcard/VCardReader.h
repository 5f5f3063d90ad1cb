#pragma once

#include "core/vcard/VCardProperty.h"

#include <QByteArray>
#include <QList>

// Reads the cards of a vCard file of version 2.1, 3.0 or 4.0 one after the other: a leading byte
// order mark, CRLF, LF or CR line ends, folded lines, quoted-printable soft line breaks, base64 and
// quoted-printable values and the CHARSET parameter. Whatever the bytes, reading ends: lines that
// are no property are skipped and counted, and a card cut short at the end gives what it holds.
class VCardReader {
public:
    explicit VCardReader(QByteArray data);

    // The next card; false when no card is left. Reading into the same card again reuses the room
    // of its properties.
    bool next(VCardCard& card);

    qsizetype position() const { return m_pos; }
    qsizetype size() const { return m_data.size(); }
    int skippedLines() const { return m_skipped; }
    // Whether the data ended inside a card: the last card given was cut short.
    bool endedInsideCard() const { return m_endedInsideCard; }

private:
    bool nextLine(QByteArrayView& line);
    QByteArrayView physicalLine();
    VCardProperty spareProperty();

    QByteArray m_data;
    qsizetype m_pos = 0;
    int m_skipped = 0;
    bool m_endedInsideCard = false;
    QByteArray m_unfolded;        // a line made of several, until the next one is read
    QList<VCardProperty> m_spare; // properties of cards read before, their room kept
};
