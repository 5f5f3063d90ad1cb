#include "core/model/ContactRecord.h"

ContactRecord::ContactRecord() = default;

ContactRecord ContactRecord::fromStoredImage(const char* image) {
    ContactRecord record;
    for (const FieldDef& f : Layouts::contactRecord.fields)
        FieldAccess::copyCanonical(record.image_.data(), image, f);
    return record;
}

std::vector<ListEntry> ContactRecord::entries(ListSlot slot) const {
    const RecordLayout* layout = listSlotInfo(slot).entryLayout;
    std::vector<ListEntry> out;
    if (!layout)
        return out;
    const QByteArray& buffer = list(slot);
    out.reserve((buffer.size() + layout->size - 1) / layout->size);
    for (qsizetype at = 0; at < buffer.size(); at += layout->size)
        out.emplace_back(*layout, buffer.constData() + at, buffer.size() - at);
    return out;
}

void ContactRecord::appendEntry(ListSlot slot, const ListEntry& entry) { list(slot).append(entry.bytes()); }

void ContactRecord::rewriteList(ListSlot slot, const std::vector<ListEntry>& entries) {
    QByteArray& buffer = list(slot);
    buffer.clear();
    for (const ListEntry& entry : entries)
        buffer.append(entry.bytes());
}

bool ContactRecord::isDefaultEntry(ListSlot slot, const ListEntry& entry) const {
    switch (slot) {
    case ListSlot::Telephone:
        return entry.textBytes("CountryCode") == textBytes("DefCountryCode") &&
               entry.textBytes("AreaCode") == textBytes("DefAreaCode") &&
               entry.textBytes("TelephoneNumber") == textBytes("DefTelephoneNumber");
    case ListSlot::ICQs:
        return entry.textBytes("Description") == textBytes("DefICQNumber");
    case ListSlot::EMails:
        return entry.textBytes("EMailAddress") == textBytes("DefEMailAddress");
    case ListSlot::URLs:
        return entry.textBytes("URLAddress") == textBytes("DefURLAddress");
    default:
        return false;
    }
}
