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
    // Dates; one that cannot be read is left out and counted.
    Birthday,
    Anniversary, // a special date labelled "Anniversary"
    // A birthday in three columns; joined when no column gives it whole.
    BirthYear,
    BirthMonth,
    BirthDay,
    // The work address, as Street1 to Country give the home address.
    WorkStreet1,
    WorkStreet2,
    WorkStreet3,
    WorkCity,
    WorkState,
    WorkZip,
    WorkCountry,
    EMail2,
    EMail3,
    Telephone2,
    Telephone3,
    WorkTelephone,
    OtherTelephone,
    Pager,
    // The label of the entry the column right after it makes: the type column that exports put
    // before a value ("Phone 1 - Type", "Phone 1 - Value").
    NextLabel,
    Url2, // a second web address
};
constexpr int kCount = 44;

QString caption(int tag);
// The longest value the field keeps; longer values are cut. 0 for a target that is read rather than
// kept as text (dates, labels), which is never cut.
int maxLength(int tag);
// The label of the list entry a target makes when the file gives none ("Work" for Work Telephone);
// empty for a target that makes no entry of its own.
const char* entryLabel(int tag);
// The menu shows a separator after each group of targets: "Unused", "Home Page URL", "Address -
// Country", "Mobile Number", "Name - Last", "Department", "Notes", "Birthday - Day", "Work Address -
// Country", "Pager Number" and "Label of the Next Column".
bool separatorAfter(int tag);
// Whether the user's language writes the family name first (Hungarian, Chinese, Japanese, Korean,
// Vietnamese), which is the order the name parts are joined in.
bool familyNameFirst();

// "1,0,4,13": the target of each column from the first; nullopt when a tag is no number of 0..43.
std::optional<QList<int>> parseTags(const QString& text);

} // namespace ImportTarget
