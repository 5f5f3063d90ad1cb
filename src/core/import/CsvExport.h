#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

class Folder;

// Contacts as a CSV file in the layout Google Contacts exports (UTF-8, a header line, CR LF, values
// quoted as RFC 4180 has it), which most address books and spreadsheets read: the name and its
// parts, nickname, birthday, organization; every e-mail address and telephone number as a type and
// value pair, the default marked "* "; the first home and work address as "Address 1" and
// "Address 2" (two street lines each); the default web address; every special date as an "Event".
// Each column is one the CSV import's Match columns knows, so the import takes back every value it
// has a field for: the first three e-mail addresses and telephone numbers and the first event.
namespace CsvExport {

struct Result {
    int exported = 0;
    QString error; // a folder whose contacts cannot all be read: nothing is given for a part of the file
    bool ok() const { return error.isEmpty(); }
};

// The header line and one line per stored contact of these folders, in turn.
Result write(QByteArray& out, const std::vector<const Folder*>& folders);

} // namespace CsvExport
