#include "core/pictures/ImageEntries.h"

#include "core/model/ListSlot.h"

namespace ImageEntries {

ListEntry make(int countBefore, const QString& storedName) {
    ListEntry entry(*listSlotInfo(ListSlot::Images).entryLayout);
    entry.setInteger("EntryNumber", countBefore);
    entry.setText(kStoredNameField, storedName);
    return entry;
}

QString storedName(const ListEntry& entry) {
    return entry.text(kStoredNameField);
}

QStringList storedNames(const std::vector<ListEntry>& entries) {
    QStringList names;
    for (const ListEntry& entry : entries)
        names << storedName(entry);
    return names;
}

} // namespace ImageEntries
