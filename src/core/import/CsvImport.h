#pragma once

#include "core/import/CsvLineReader.h"
#include "core/import/TargetColumns.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>

class ContactDocument;
class Folder;

// Turns every record of a CSV file after its header into a contact at the end of a folder's stored
// contacts, the file streamed in pieces.
namespace CsvImport {

// Told after every 50th line (counted from 1 after the header) with that count and how far the file
// has been read; false stops the import, keeping the contacts added so far.
using Progress = std::function<bool(qint64 line, qint64 position)>;

struct Result {
    int imported = 0;
    int preambleSkipped = 0;   // lines before a header found below the first line (CsvHeader)
    int valuesCut = 0;         // longer than their fields keep
    int emptySkipped = 0;      // records of nothing but blanks, which make no contact
    QMap<int, int> unreadable; // by target: values that could not be read, left out
    bool cancelled = false;
    QString error; // the file or the folder could not be read: why
    bool ok() const { return error.isEmpty(); }
    // "Imported 2 contacts." with what was cut, skipped or left out, for the user.
    QString summary() const;
    // Whether the summary tells more than the count of contacts.
    bool hasRemarks() const {
        return preambleSkipped > 0 || valuesCut > 0 || emptySkipped > 0 || !unreadable.isEmpty();
    }
};

constexpr int kProgressStep = 50;

// Appends one contact per record after the header (CsvHeader) to a folder's packed block. A file
// without even a header line is an error.
Result appendContacts(CsvLineReader& reader, const TargetColumns& columns, double today, QByteArray& block,
                      const Progress& progress = {});
// Imports a file into a folder of the open document, as the import window's OK does. `columnTags`
// holds the target of each column from the first; `today` is a whole day number. Without a
// separator, the one the header line uses is taken; without an encoding, the detected one.
Result importFile(ContactDocument& document, Folder& folder, const QString& path, const QList<int>& columnTags,
                  double today, const Progress& progress = {}, char separator = 0, const QByteArray& encoding = {});

} // namespace CsvImport
