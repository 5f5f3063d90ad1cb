#pragma once

#include "core/model/ContactRecord.h"

#include <QString>

#include <array>
#include <vector>

// The focused contact's lists, copied out of its record for the record card.
struct FocusedContactDetails {
    std::array<std::vector<ListEntry>, kListSlotCount> lists; // the Notes slot stays empty
    int currentImageIndex = 0;
    QString currentImageFileName;
    long double totalOwnerships = 0; // summed in extended precision

    const std::vector<ListEntry>& list(ListSlot slot) const { return lists[slotIndex(slot)]; }

    // Copies every entry list and the ownership total. The notes document and the shown picture
    // belong to the views and are loaded by them.
    void load(const ContactRecord& record);
    void clear();
};
