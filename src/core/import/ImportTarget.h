#pragma once

#include <QList>
#include <QString>

#include <optional>

// The contact fields a CSV column can go to, by the tag of the column header menu's items.
namespace ImportTarget {

enum Tag {
    Unused = 0,
    FullName,
    Nickname,
    Description,
    EMail,
    Url,
    Street1,
    Street2,
    Street3,
    City,
    State,
    Zip,
    Country,
    Telephone,
    Fax,
    Mobile,
    // The parts of a name that exports give in columns of their own; joined into the full name when
    // no column gives it whole.
    FirstName,
    MiddleName,
    LastName,
    Company,
    JobTitle,
    Department,
    Notes, // plain text, kept as the contact's notes
};
constexpr int kCount = 23;

QString caption(int tag);
// The longest value the field keeps; longer values are cut.
int maxLength(int tag);
// The menu shows a separator after "Unused", "Home Page URL", "Address - Country", "Mobile Number" and
// "Name - Last" and "Department".
bool separatorAfter(int tag);
// Whether the user's language writes the family name first (Hungarian, Chinese, Japanese, Korean,
// Vietnamese), which is the order the name parts are joined in.
bool familyNameFirst();

// "1,0,4,13": the target of each column from the first; nullopt when a tag is no number of 0..22.
std::optional<QList<int>> parseTags(const QString& text);

} // namespace ImportTarget
