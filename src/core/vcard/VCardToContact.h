#pragma once

#include "core/model/ContactRecord.h"
#include "core/vcard/VCardProperty.h"

#include <QStringList>

#include <functional>

// One card as a contact. Standard properties fill their fields and lists, the program's own
// X-QUORVIN- properties everything else, so a card this program wrote gives back the contact it
// came from. Properties with no place are kept in the notes as text lines, never dropped.
namespace VCardToContact {

struct Result {
    ContactRecord record;
    QStringList unplaced; // the properties kept in the notes, as text lines
};

// Keeps a photo's bytes as one of the contact's pictures: its stored name, or an empty text when it
// cannot be kept (the photo then stays in the notes as text). A picture already stored as `sameAs`
// with these very bytes is taken as it is.
using PhotoKeeper = std::function<QString(const QByteArray& bytes, const QString& type, const QString& sameAs)>;

// `today` (a whole day number) is the date entered of a card that does not carry one. Without a
// keeper, photos stay in the notes as text.
Result convert(const VCardCard& card, double today, const PhotoKeeper& keepPhoto = {});

// The program's own property of a record field ("X-QUORVIN-JOBTITLE"), and the field of such a name.
QByteArray ownFieldProperty(const FieldDef& field);
const FieldDef* fieldOfProperty(QByteArrayView name);

extern const QByteArray kMarker; // "X-QUORVIN-VERSION": the card was written by this program
extern const QByteArray kNotes;  // the notes document, base64

} // namespace VCardToContact
