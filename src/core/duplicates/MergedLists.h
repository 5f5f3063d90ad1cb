#pragma once

#include "core/model/ContactRecord.h"

#include <QByteArray>
#include <QString>

#include <vector>

// What a merge keeps of the contacts' lists: every entry, an entry equal in its value to one kept
// already only once, and the notes joined.
namespace MergedLists {

// The entries of one list of all the contacts, in their order. An entry's value is every field but
// its label and number; e-mail and web addresses are compared without case and outer blanks.
std::vector<ListEntry> keptEntries(const std::vector<ContactRecord>& contacts, ListSlot slot);
// An entry of the list holding the record's Def... value of it (Telephone, EMails, URLs, ICQs).
ListEntry defaultEntry(const ContactRecord& record, ListSlot slot);
// Sets the record's Def... fields of the list to the entry's value.
void setDefault(ContactRecord& record, ListSlot slot, const ListEntry& entry);
bool sameValue(const ListEntry& a, const ListEntry& b, ListSlot slot);
// Every field of the entry but its number is empty.
bool isBlank(const ListEntry& entry);

struct JoinedNotes {
    QByteArray notes;
    int measure = 0;
    QString problem; // notes that cannot be read cannot be joined
};
// The contacts' notes one after the other, the same notes once; notes of one contact alone are kept
// as they are.
JoinedNotes joinNotes(const std::vector<ContactRecord>& contacts);

} // namespace MergedLists
