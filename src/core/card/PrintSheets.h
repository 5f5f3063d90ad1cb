#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class ContactRecord;

// The HTML of what the File menu prints besides a single card: a folder's contacts as a list, and a
// run of card pages, one after another. Both are laid out for paper in the light print style.
namespace PrintSheets {

// One line of the folder list.
struct ListRow {
    QString name;
    QString email;     // DefEMailAddress
    QString telephone; // DefTelephoneNumber
    QString city;      // of the first home address
};

ListRow rowOf(const ContactRecord& record);

// A title with the folder's name and a table with one row per contact, in the given order. The
// column captions are a table header, which paper printing repeats at the top of every page.
QString folderList(const QString& folderName, const std::vector<ListRow>& rows);

// Card pages (each a whole HTML page) as one document, each card starting on a new paper page. The
// pages' style sheets are kept (once each); their body colours are not: paper stays white.
QString cardRun(const QStringList& pages);

} // namespace PrintSheets
