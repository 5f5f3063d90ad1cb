/*
 * Translates between contacts and the vCards exchanged with the server. Outgoing, vcardOf gives
 * the bytes to send, while hashOf converts the record without a pictures folder, so noticing a
 * change needs no picture files. Incoming, contactOf parses a card, and conflictCopy gives such a
 * contact an identity of its own.
 */
#include "core/sync/SyncCard.h"

#include "core/storage/ContentHash.h"
#include "core/util/DayNumber.h"
#include "core/vcard/ContactToVCard.h"
#include "core/vcard/VCardExport.h"
#include "core/vcard/VCardImport.h"
#include "core/vcard/VCardReader.h"
#include "core/vcard/VCardToContact.h"
#include "core/vcard/VCardWriter.h"

#include <QCryptographicHash>
#include <QDate>
#include <QRegularExpression>

namespace SyncCard {

const QString kConflictSuffix = QStringLiteral(" (conflict from server)");

QByteArray vcardOf(const ContactRecord& record, const QString& folderPath, const QString& picturesFolder) {
    QByteArray out;
    VCardExport::appendContact(out, record, folderPath, picturesFolder);
    return out;
}

quint64 hashOf(const ContactRecord& record, const QString& folderPath) {
    VCardWriter writer;
    writer.writeCard(ContactToVCard::convert(record, folderPath));
    return ContentHash::of(writer.bytes());
}

QString cardName(const QString& uid) {
    static const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]{0,99}$"));
    QString name = uid;
    if (name.startsWith(QLatin1String("urn:uuid:")))
        name = name.mid(9);
    // The hash covers the whole UID, prefix included: "urn:uuid:12ab" gives "12ab.vcf", but "a/b"
    // or an empty UID gives 40 hex digits and ".vcf", the same at each call.
    if (!safe.match(name).hasMatch())
        name = QString::fromLatin1(QCryptographicHash::hash(uid.toUtf8(), QCryptographicHash::Sha1).toHex());
    return name + QLatin1String(".vcf");
}

std::optional<ContactRecord> contactOf(const QByteArray& vcard, const QString& picturesFolder,
                                       QStringList* keptPictures) {
    VCardReader reader(vcard);
    VCardCard card;
    // Only the first card is taken; anything after it is ignored.
    if (!reader.next(card))
        return std::nullopt;
    // With no pictures folder there is no keeper, and keptPictures stays as it was.
    const VCardToContact::PhotoKeeper keeper =
        picturesFolder.isEmpty() ? nullptr : VCardImport::photoKeeper(picturesFolder, keptPictures);
    return VCardToContact::convert(card, DayNumber::fromDate(QDate::currentDate()), keeper).record;
}

ContactRecord conflictCopy(ContactRecord serverVersion) {
    serverVersion.setUid(ContactRecord::newUid());
    serverVersion.setText("Name", serverVersion.text("Name") + kConflictSuffix);
    return serverVersion;
}

} // namespace SyncCard
