#include "core/model/ListSlot.h"

namespace {
const std::array<ListSlotInfo, kListSlotCount> kSlots = {{
    {ListSlot::Home, "Home", &Layouts::addressEntry, "NumOfHomeAddresses"},
    {ListSlot::Work, "Work", &Layouts::addressEntry, "NumOfWorkAddresses"},
    {ListSlot::ICQs, "ICQs", &Layouts::icqEntry, "NumOfICQNumbers"},
    {ListSlot::Telephone, "Telephone", &Layouts::phoneEntry, "NumOfTelNumbers"},
    {ListSlot::EMails, "EMails", &Layouts::emailEntry, "NumOfEMailAddresses"},
    {ListSlot::URLs, "URLs", &Layouts::urlEntry, "NumOfURLAddresses"},
    {ListSlot::Dates, "Dates", &Layouts::specialDateEntry, "NumOfSpecialDates"},
    {ListSlot::Children, "Children", &Layouts::childEntry, "NumOfChildren"},
    {ListSlot::Relatives, "Relatives", &Layouts::relativeEntry, "NumOfRelatives"},
    {ListSlot::Holidays, "Holidays", &Layouts::holidayEntry, "NumOfHolidayDates"},
    {ListSlot::Ownerships, "Ownerships", &Layouts::ownershipEntry, "NumOfOwnerships"},
    {ListSlot::Notes, "Notes", nullptr, "NumOfNotes"},
    {ListSlot::Images, "Images", &Layouts::imageEntry, "NumOfImages"},
}};
} // namespace

const ListSlotInfo& listSlotInfo(ListSlot slot) {
    return kSlots[static_cast<int>(slot)];
}
const std::array<ListSlotInfo, kListSlotCount>& allListSlots() {
    return kSlots;
}
