#pragma once

#include "core/import/CsvFields.h"
#include "core/import/TargetColumns.h"
#include "core/model/ContactRecord.h"

#include <QByteArray>

// The contact one CSV line becomes: marked selected, entered on `today` (a whole day number), with
// the name (or its parts joined), nickname, description, company, job title, department and default
// channels of its targets, one home address entry when
// street, city, state or zip hold more than blanks, one e-mail entry, one web address entry and a
// telephone, fax and mobile entry for each value present. Every other field stays empty.
namespace ImportedContact {

// Writes the contact packed at the end of a folder's block, without building a record first.
// Returns how many of its values were longer than their fields keep and were cut.
int append(QByteArray& block, const CsvFields& values, const TargetColumns& columns, double today);
// Whether a record holds nothing but blanks: it makes no contact.
bool isEmpty(const CsvFields& values);
// The same contact as a record.
ContactRecord build(const CsvFields& values, const TargetColumns& columns, double today);

} // namespace ImportedContact
