#pragma once

#include "core/model/FieldTable.h"

#include <array>
#include <string_view>

// The thirteen sub-lists of a contact, in slot order; the order is also the stored order.
enum class ListSlot {
    Home,
    Work,
    ICQs,
    Telephone,
    EMails,
    URLs,
    Dates,
    Children,
    Relatives,
    Holidays,
    Ownerships,
    Notes,
    Images,
};
constexpr int kListSlotCount = 13;

struct ListSlotInfo {
    ListSlot slot;
    std::string_view name;           // slot name, also the card templates' list name
    const RecordLayout* entryLayout; // nullptr for Notes (one document, not entries)
    std::string_view countField;     // the record's NumOf... field
};

const ListSlotInfo& listSlotInfo(ListSlot slot);
const std::array<ListSlotInfo, kListSlotCount>& allListSlots();
inline int slotIndex(ListSlot slot) {
    return static_cast<int>(slot);
}
