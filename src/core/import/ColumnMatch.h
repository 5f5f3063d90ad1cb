#pragma once

#include <QList>
#include <QStringList>

// Targets chosen from a header line's column names, as Google, Outlook and Thunderbird export them
// ("E-mail 1 - Value", "E-mail Address", "Primary Email", ...). Each target goes to the column of its
// best-known name that has values in the rows given (an empty "Home Phone" column never beats a
// filled "Business Phone"); name parts ("First Name", "Last Name") go to their own targets and are
// joined into the full name when no column gives it; unknown names stay "Unused".
namespace ColumnMatch {

// The target tag of each column, one per name; `rows` are the first records under the header.
QList<int> match(const QStringList& headerNames, const QList<QStringList>& rows = {});

} // namespace ColumnMatch
