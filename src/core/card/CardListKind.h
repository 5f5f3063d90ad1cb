#pragma once

#include "core/model/ListSlot.h"

#include <array>

// The lists a card template can repeat a block over, numbered as the templates' block kinds. The
// names in "|~ListStart.NAME~|" are the slot names of the contact's sub-lists.
enum class CardListKind {
    Home,
    Work,
    ICQs,
    Telephone,
    EMails,
    URLs,
    Dates,
    Ownerships,
    Holidays,
    Children,
    Relatives,
    Images,
};

namespace CardListKinds {

constexpr int kCount = 12;
constexpr int kUnknown = -1; // a list start whose name is none of the kinds

// Every kind in number order; when a line names several lists, the last one in this order wins.
const std::array<CardListKind, kCount>& all();
ListSlot slotOf(CardListKind kind);
std::string_view nameOf(CardListKind kind);

} // namespace CardListKinds
