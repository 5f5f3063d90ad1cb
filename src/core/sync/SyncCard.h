#pragma once

#include "core/model/ContactRecord.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// A contact as the sync sends it and tells it changed: its vCard, the hash of that vCard without its
// photos (a changed photo has a new stored name, which the hash sees), and the name of its card.
namespace SyncCard {

// The suffix of the name of a server's version kept beside a contact changed on both sides.
extern const QString kConflictSuffix; // " (conflict from server)"

// The card sent to the server: with the contact's pictures inline, read from `picturesFolder`.
QByteArray vcardOf(const ContactRecord& record, const QString& folderPath, const QString& picturesFolder);
quint64 hashOf(const ContactRecord& record, const QString& folderPath);
// The file name of a new contact's card in the address book: its UUID, or a hash of a UID that
// would not make a safe name, and ".vcf".
QString cardName(const QString& uid);

// The server's card as a contact, its photos kept in `picturesFolder` (their stored names added to
// `keptPictures`); nothing when the resource holds no card.
std::optional<ContactRecord> contactOf(const QByteArray& vcard, const QString& picturesFolder,
                                       QStringList* keptPictures);
// The server's version of a contact changed on both sides, to be kept beside it as a contact of its
// own: a new UID and its name marked.
ContactRecord conflictCopy(ContactRecord serverVersion);

} // namespace SyncCard
