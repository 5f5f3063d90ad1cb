#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <vector>

// How a CSV file's text is encoded. A byte-order mark tells UTF-8 and both byte orders of UTF-16;
// without one, a file of ASCII text with a zero byte beside every character is UTF-16, a file that
// is valid UTF-8 and holds bytes above 127 is UTF-8, and any other file is handed to the charset
// detector (uchardet), which knows the legacy encodings of every region. Plain ASCII, or a file the
// detector cannot place, is taken as Windows-1252.
namespace CsvEncoding {

inline constexpr char kWestern[] = "windows-1252";

struct Detected {
    QByteArray codec = kWestern; // the name QStringDecoder knows it by
    int markSize = 0;            // bytes of the byte-order mark to skip
    bool zeroBytes = false;      // text in an 8-bit encoding or UTF-8 never holds them: binary data
    QString error;               // the device could not be read
};

// Reads the device from where it stands to its end in pieces, never all of it at once, and goes
// back to where it started.
Detected detect(QIODevice& device);
// Whether the decoder knows the name.
bool isKnown(const QByteArray& codec);

// An encoding the user can pick in the import window, and with --encoding.
struct Choice {
    QByteArray codec;
    QString label; // "Cyrillic (Windows-1251)"
};
const std::vector<Choice>& choices();
// What the import window shows: the choice's label, or the codec's name when it is none of them.
QString name(const QByteArray& codec, int markSize = 0);

} // namespace CsvEncoding
