#pragma once

#include "core/model/ContactRecord.h"
#include "core/vcard/VCardProperty.h"

#include <QString>

// One contact as a vCard 4.0 card: the standard properties other programs read (FN, N, NICKNAME,
// ORG, TITLE, ROLE, GENDER, BDAY, ANNIVERSARY, ADR, TEL, EMAIL, URL, IMPP, NOTE, CATEGORIES, REV)
// and X-QUORVIN- properties for the rest. The card is read back before it is handed out, and every
// field or entry that would not come back exactly is added in its exact form, so export then import
// gives the same record and lists byte for byte (bytes that no field names in the record aside).
namespace ContactToVCard {

// `folderPath` is the folder the contact lies in, its names joined by "/"; empty for none.
VCardCard convert(const ContactRecord& record, const QString& folderPath);

} // namespace ContactToVCard
