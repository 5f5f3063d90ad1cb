#pragma once

#include "core/model/ListEntry.h"

#include <QStringView>

// An entry of a contact's special dates list, as the imports make it.
namespace SpecialDate {

// The label of a wedding anniversary, as the imports write it and the vCard export looks for it.
inline constexpr char kAnniversary[] = "Anniversary";

// `day` is a day number (DayNumber).
ListEntry entry(QStringView label, double day);

} // namespace SpecialDate
