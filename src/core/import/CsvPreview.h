#pragma once

#include "core/import/CsvEncoding.h"

#include <QList>
#include <QString>
#include <QStringList>

// The first lines of a CSV file after its header (CsvHeader), as the import window shows them before
// importing.
struct CsvPreview {
    static constexpr int kRows = 150;
    static constexpr int kValues = 50;
    static constexpr int kValueLength = 255;

    QStringList header;      // the header line's values
    QList<QStringList> rows; // at most kRows, each with its first kValues values cut to kValueLength
    int columnCount = 0;     // the values of the widest of the header and the rows, at most kValues
    QByteArray encoding = CsvEncoding::kWestern; // the one given, or the detected one
    int markSize = 0;
    char separator = ','; // the one given, or the one the header line uses
    QString error;        // why the file shows nothing, or stopped early

    // A file that does not exist gives an empty preview and no error. Without a separator, the one
    // the header line uses is taken; without an encoding, the detected one.
    static CsvPreview load(const QString& path, char separator = 0, const QByteArray& encoding = {});
};
