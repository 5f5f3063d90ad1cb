/*
 * Ties each list kind to the contact's sub-list slot and, through the slot, to the name templates
 * use for it. The name is not stored here: nameOf() goes by way of slotOf() to the slot's own
 * information.
 */
#include "core/card/CardListKind.h"

namespace CardListKinds {

namespace {
constexpr std::array<CardListKind, kCount> kKinds = {
    CardListKind::Home,     CardListKind::Work,     CardListKind::ICQs,      CardListKind::Telephone,
    CardListKind::EMails,   CardListKind::URLs,     CardListKind::Dates,     CardListKind::Ownerships,
    CardListKind::Holidays, CardListKind::Children, CardListKind::Relatives, CardListKind::Images,
};
// Must keep the enum's order, since slotOf() uses the kind's number as the position: Dates is 6
// and has to find ListSlot::Dates there.
constexpr std::array<ListSlot, kCount> kSlots = {
    ListSlot::Home,     ListSlot::Work,     ListSlot::ICQs,      ListSlot::Telephone,
    ListSlot::EMails,   ListSlot::URLs,     ListSlot::Dates,     ListSlot::Ownerships,
    ListSlot::Holidays, ListSlot::Children, ListSlot::Relatives, ListSlot::Images,
};
} // namespace

const std::array<CardListKind, kCount>& all() {
    return kKinds;
}

// There is no range check, so kUnknown must be sorted out before a number is turned into a kind.
ListSlot slotOf(CardListKind kind) {
    return kSlots[static_cast<std::size_t>(kind)];
}

std::string_view nameOf(CardListKind kind) {
    return listSlotInfo(slotOf(kind)).name;
}

} // namespace CardListKinds
