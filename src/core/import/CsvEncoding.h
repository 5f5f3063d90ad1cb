#pragma once

#include <QIODevice>
#include <QString>

// How a CSV file's text is encoded. A byte-order mark tells UTF-8 and both byte orders of UTF-16;
// without one, a file that is valid UTF-8 and holds bytes above 127 is UTF-8, and any other file is
// 8-bit text in the contact file's code page.
namespace CsvEncoding {

enum class Kind { CodePage, Utf8, Utf8WithMark, Utf16LittleEndian, Utf16BigEndian };

struct Detected {
    Kind kind = Kind::CodePage;
    int markSize = 0;       // bytes of the byte-order mark to skip
    bool zeroBytes = false; // 8-bit text never holds them: binary data
    QString error;          // the device could not be read
};

// Reads the device from where it stands to its end in pieces, never all of it at once, and goes
// back to where it started.
Detected detect(QIODevice& device);
// What the import window shows above its grid.
QString name(Kind kind);

} // namespace CsvEncoding
