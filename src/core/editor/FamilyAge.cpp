#include "core/editor/FamilyAge.h"

#include "core/card/CardValueFormat.h"
#include "core/model/ListEntry.h"

namespace FamilyAge {

QString text(const ListEntry& member, const QDate& today) {
    // The record card shows ages by the same rule.
    return CardValueFormat::age(member.date("DateOfBirth"), today);
}

} // namespace FamilyAge
