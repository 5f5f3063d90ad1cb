#pragma once

#include "core/model/ContactRecord.h"
#include "core/vcard/VCardProperty.h"

#include <QStringList>

#include <functional>

// One card as a contact. Standard properties fill their fields and lists, the program's own
// X-QUORVIN- properties everything else, so a card this program wrote gives back the contact it
// came from. Properties with no place are kept with the contact (its extension area) and go out again
// with it, never dropped; a card without a UID gets a new one.
namespace VCardToContact {

struct Result {
    ContactRecord record;
    QList<QByteArray> unplaced; // the properties kept with the contact, as 4.0 lines
};

// Keeps a photo's bytes as one of the contact's pictures: its stored name, or an empty text when it
// cannot be kept (the photo is then kept with the contact as its property). A picture already stored as `sameAs`
// with these very bytes is taken as it is.
using PhotoKeeper = std::function<QString(const QByteArray& bytes, const QString& type, const QString& sameAs)>;

// `today` (a whole day number) is the date entered of a card that does not carry one. Without a
// keeper, photos are kept as properties.
Result convert(const VCardCard& card, double today, const PhotoKeeper& keepPhoto = {});

// The program's own property of a record field ("X-QUORVIN-JOBTITLE"), and the field of such a name.
QByteArray ownFieldProperty(const FieldDef& field);
const FieldDef* fieldOfProperty(QByteArrayView name);

extern const QByteArray kMarker; // "X-QUORVIN-VERSION": the card was written by this program
extern const QByteArray kNotes;  // the notes document, base64
// The contact's extension area, base64, when the card's other properties would not give it back.
extern const QByteArray kExtension;

} // namespace VCardToContact
