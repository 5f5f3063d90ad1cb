/*
 * Refills the per-slot lists from a record, then derives the ownership total and the first image's
 * file name from those copies; clear runs first because the total is added to, not assigned.
 */
#include "core/model/FocusedContactDetails.h"

void FocusedContactDetails::load(const ContactRecord& record) {
    clear();
    for (const ListSlotInfo& info : allListSlots())
        if (info.entryLayout)
            lists[slotIndex(info.slot)] = record.entries(info.slot);
    for (const ListEntry& entry : list(ListSlot::Ownerships))
        totalOwnerships += entry.money("Value");
    if (!list(ListSlot::Images).empty())
        currentImageFileName = list(ListSlot::Images).front().text("FileName");
}

void FocusedContactDetails::clear() {
    for (auto& entries : lists)
        entries.clear();
    currentImageIndex = 0;
    currentImageFileName.clear();
    totalOwnerships = 0;
}
