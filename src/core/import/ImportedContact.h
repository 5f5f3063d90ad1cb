#pragma once

#include "core/import/CsvFields.h"
#include "core/import/TargetColumns.h"
#include "core/model/ContactRecord.h"

#include <QByteArray>
#include <QList>

// The contact one CSV line becomes: marked selected, entered on `today` (a whole day number), with
// the name (or its parts joined), nickname, description, company, job title, department, birthday
// (or its parts joined) and default channels of its targets; one home and one work address entry
// when street, city, state or zip hold more than blanks; an entry of the e-mail, web address and
// telephone lists for each of their targets with a value, labelled by the file's label column
// before it or else by the target (ImportTarget::entryLabel); an anniversary in the special dates.
// The default of each channel list is the entry whose label the file marks with "*", else its
// first. Every other field stays empty.
namespace ImportedContact {

// What a line gave besides its contact.
struct Outcome {
    int cut = 0;           // values longer than their fields keep, cut
    QList<int> unreadable; // the targets whose value could not be read (a birthday that is no date)
};

// Writes the contact packed at the end of a folder's block, without building a record first.
Outcome append(QByteArray& block, const CsvFields& values, const TargetColumns& columns, double today);
// Whether a record holds nothing but blanks: it makes no contact.
bool isEmpty(const CsvFields& values);
// The same contact as a record.
ContactRecord build(const CsvFields& values, const TargetColumns& columns, double today);

} // namespace ImportedContact
