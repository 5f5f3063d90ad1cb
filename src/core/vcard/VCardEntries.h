#pragma once

#include "core/model/ListEntry.h"
#include "core/model/ListSlot.h"
#include "core/vcard/VCardProperty.h"

#include <optional>

// The list entries that have a standard vCard property: home and work addresses (ADR), telephone
// numbers (TEL), e-mail addresses (EMAIL), web addresses (URL) and messenger identifiers (IMPP and
// the older X-ICQ, X-AIM, X-JABBER and the like). The entry's label and number travel as
// X-QUORVIN- parameters; the rest of every other list goes as an X-QUORVIN- property of its own.
namespace VCardEntries {

// The list of a standard property; nullopt for any other property.
std::optional<ListSlot> slotOf(const VCardProperty& property);
// The names slotOf knows.
const QList<QByteArray>& standardPropertyNames();
bool hasStandardProperty(ListSlot slot);

VCardProperty toProperty(ListSlot slot, const ListEntry& entry, bool isDefault);
// `own` is true for a card this program wrote: labels then come from its parameters only.
ListEntry fromProperty(ListSlot slot, const VCardProperty& property, bool own);
bool isPreferred(const VCardProperty& property);

// The program's own property of a list without a standard one ("X-QUORVIN-CHILDREN").
QByteArray ownPropertyName(ListSlot slot);
VCardProperty toOwnProperty(ListSlot slot, const ListEntry& entry);
ListEntry fromOwnProperty(ListSlot slot, const VCardProperty& property);

// Replaces the entry's bytes with those of an X-QUORVIN-RAW parameter, when it has one of the right size.
void applyRawBytes(const VCardProperty& property, ListEntry& entry);
void addRawBytes(VCardProperty& property, const ListEntry& entry);

} // namespace VCardEntries
