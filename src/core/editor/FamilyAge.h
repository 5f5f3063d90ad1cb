#pragma once

#include <QDate>
#include <QString>

class ListEntry;

// The age shown beside a child or relative.
namespace FamilyAge {

// Whole years of 365.25 days between the date of birth and today, either way round: "" without a
// date of birth or below one year, "1 yr", then "N yrs".
QString text(const ListEntry& member, const QDate& today);

} // namespace FamilyAge
