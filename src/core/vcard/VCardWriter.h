#pragma once

#include "core/vcard/VCardProperty.h"

#include <QByteArray>

// Writes vCard 4.0 cards in UTF-8 with CRLF line ends, every line folded so that no line is longer
// than 75 octets and no character is cut in two. Values are written as the property holds them
// (escaped text); binary values go out as base64; parameter values are quoted when they need it.
class VCardWriter {
public:
    void writeCard(const VCardCard& card);
    QByteArray& bytes() { return m_out; }
    // A property as one unfolded line, as writeCard writes it.
    static QByteArray lineOf(const VCardProperty& property);

private:
    void writeProperty(const VCardProperty& property);
    void writeFolded(const QByteArray& line);

    QByteArray m_out;
};
