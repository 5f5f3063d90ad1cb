#pragma once

#include <QList>
#include <QStringList>

// Targets chosen from a header line's column names, as Google (both layouts), Outlook (in English,
// German, French, Spanish, Italian, Portuguese, Dutch, Japanese and Chinese (Simplified)),
// Thunderbird, Apple Contacts and LinkedIn export them ("E-mail 1 - Value", "E-mail Address",
// "Primary Email", "Geburtstag", ...). Each target goes to the column of its best-known name that has
// values in the rows given (an empty "Home Phone" column never beats a filled "Primary Phone"); name
// and birthday parts go to their own targets and are joined when no column gives them whole; a type
// column right before the value it types ("Phone 1 - Type", "Phone 1 - Value") labels its entry;
// unknown names stay "Unused".
namespace ColumnMatch {

// The target tag of each column, one per name; `rows` are the first records under the header.
QList<int> match(const QStringList& headerNames, const QList<QStringList>& rows = {});

} // namespace ColumnMatch
