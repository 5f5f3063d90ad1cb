#pragma once

#include "core/model/ListEntry.h"

#include <QString>
#include <QStringList>

#include <string_view>
#include <vector>

// The image entries of a contact's list: an ID and the stored name of the picture.
namespace ImageEntries {

// The entry's field that holds the stored name.
inline constexpr std::string_view kStoredNameField = "FileName";

// A new entry for a list that holds `countBefore` entries.
ListEntry make(int countBefore, const QString& storedName);
QString storedName(const ListEntry& entry);
// The stored names of a list's entries, in order.
QStringList storedNames(const std::vector<ListEntry>& entries);

} // namespace ImageEntries
