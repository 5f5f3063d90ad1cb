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
};
constexpr int kCount = 16;

QString caption(int tag);
// The longest value the field keeps; longer values are cut.
int maxLength(int tag);
// The menu shows a separator after "Unused", "Home Page URL" and "Address - Country".
bool separatorAfter(int tag);

// "1,0,4,13": the target of each column from the first; nullopt when a tag is no number of 0..15.
std::optional<QList<int>> parseTags(const QString& text);

} // namespace ImportTarget
