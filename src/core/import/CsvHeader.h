#pragma once

#include "core/import/CsvLineReader.h"

#include <QString>
#include <QStringList>

// The header line of a CSV file, whose values name the columns. It is the first line, unless that
// line names no column that Match columns knows and a later one among the first kSearched does, with
// only a preamble before it: lines of fewer values than that one, or of one value at most, such as
// the note LinkedIn writes above its header. The preamble is skipped; the separator is the header's,
// since a note's line has none or the wrong one.
struct CsvHeader {
    static constexpr int kSearched = 10; // records, the header among them

    QStringList names;    // the header line's values
    int skippedLines = 0; // the records of the preamble
    QString error;        // why the file has no header line

    // Reads the header from a reader that has given out nothing yet, which then stands at the first
    // record after it and reads with the header's separator.
    static CsvHeader read(CsvLineReader& reader);
};
