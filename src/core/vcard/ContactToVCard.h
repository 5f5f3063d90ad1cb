#pragma once

#include "core/model/ContactRecord.h"
#include "core/vcard/VCardProperty.h"

#include <QString>

#include <functional>
#include <optional>

// One contact as a vCard 4.0 card: the standard properties other programs read (FN, N, NICKNAME,
// ORG, TITLE, ROLE, GENDER, BDAY, ANNIVERSARY, ADR, TEL, EMAIL, URL, IMPP, NOTE, CATEGORIES, REV)
// and X-QUORVIN- properties for the rest. The card is read back before it is handed out, and every
// field or entry that would not come back exactly is added in its exact form, so export then import
// gives the same record and lists byte for byte (bytes that no field names in the record aside).
namespace ContactToVCard {

// The bytes of a stored picture; nothing when it cannot be read.
using PictureReader = std::function<std::optional<QByteArray>(const QString& storedName)>;

// The name of the PHOTO parameter that says which of the contact's pictures a photo is.
extern const QByteArray kImageParameter; // "X-QUORVIN-IMAGE"

// The N value a card gets for a name: the last word is the family name, the rest the given names.
QString structuredName(const QString& name);
// The N value the card came with, when it said more than structuredName would and the contact still
// has the name it came with (its parts are then kept); empty otherwise.
QString keptStructuredName(const ContactRecord& record);
// Keeps `n` for `record`'s current name, when it says more than structuredName would.
void keepStructuredName(ContactRecord& record, const QString& n);
// The extension area that keeps `n` for a contact named `name`; empty when there is nothing to keep.
QByteArray structuredNameArea(const QString& n, const QString& name);

// `folderPath` is the folder the contact lies in, its names joined by "/"; empty for none. With a
// reader, each picture that can be read goes out as a PHOTO too, inline, for other programs.
VCardCard convert(const ContactRecord& record, const QString& folderPath, const PictureReader& readPicture = {});

} // namespace ContactToVCard
