#include "core/vcard/VCardImport.h"

#include "core/document/ContactDocument.h"
#include "core/model/FolderContactBlock.h"
#include "core/pictures/PictureAdding.h"
#include "core/system/LargeBuffer.h"
#include "core/vcard/VCardReader.h"
#include "core/vcard/VCardToContact.h"
#include "core/vcard/VCardValue.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>


namespace VCardImport {

namespace {

QString cardName(const VCardCard& card) {
    if (const VCardProperty* fn = card.find("FN"); fn && !fn->value.isEmpty())
        return VCardValue::unescape(fn->value);
    const VCardProperty* n = card.find("N");
    return n ? VCardValue::split(n->value, u';').join(u' ').simplified() : QString();
}

// Lines that begin a card; a card begun twice or never ended is counted all the same, which only
// makes the room taken for the cards a little larger.
qsizetype countCards(const QByteArray& data) {
    static const QByteArrayView begin("BEGIN:VCARD");
    qsizetype cards = 0;
    const char* at = data.constData();
    const char* const end = at + data.size();
    while (at < end) {
        cards += (end - at >= begin.size() && std::memcmp(at, begin.data(), begin.size()) == 0) ? 1 : 0;
        const void* newline = std::memchr(at, '\n', end - at);
        at = newline ? static_cast<const char*>(newline) + 1 : end;
    }
    return cards;
}

// Room for every card at once, so the block is not copied over and over as it grows, and large
// pages, which make the first writes to so many new bytes several times cheaper.
void makeRoom(LargeBuffer& room, const QByteArray& block, qsizetype needed, qsizetype cards) {
    if (needed > block.capacity())
        room.reserve(std::max({needed, 2 * block.capacity(), block.size() + cards * (FolderContactBlock::kEmptyContactSize + 2048)}),
                     needed + cards * FolderContactBlock::kEmptyContactSize);
}

} // namespace

Preview preview(const QByteArray& data, int names) {
    Preview result;
    VCardReader reader(data);
    VCardCard card;
    while (reader.next(card)) {
        if (result.firstNames.size() < names)
            result.firstNames << cardName(card);
        ++result.count;
    }
    return result;
}

namespace {

// Writes the photo to a file of its own and adds it as a picture with its thumbnail.
QString keepPhoto(const QByteArray& bytes, const QString& type, const QString& picturesFolder) {
    const QString suffix = type.isEmpty() ? QStringLiteral("jpg") : type.toLower() == u"jpeg" ? QStringLiteral("jpg") : type.toLower();
    QTemporaryDir staging;
    const QString path = staging.filePath(QStringLiteral("photo.") + suffix);
    QFile file(path);
    if (!staging.isValid() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    file.close();
    const PictureAdding::Outcome added = PictureAdding::addPicture(path, picturesFolder);
    return added.added() ? added.storedName : QString();
}

} // namespace

Result appendCards(const QByteArray& data, double today, QByteArray& block, const Progress& progress,
                   const QString& picturesFolder) {
    VCardToContact::PhotoKeeper keeper;
    if (!picturesFolder.isEmpty())
        keeper = [&picturesFolder](const QByteArray& bytes, const QString& type) { return keepPhoto(bytes, type, picturesFolder); };
    Result result;
    const qsizetype cards = countCards(data);
    VCardReader reader(data);
    VCardCard card;
    LargeBuffer room(block);
    while (reader.next(card)) {
        const VCardToContact::Result contact = VCardToContact::convert(card, today, keeper);
        makeRoom(room, block, block.size() + FolderContactBlock::packedSize(contact.record), cards - result.imported);
        FolderContactBlock::append(block, contact.record);
        result.unplaced += int(contact.unplaced.size());
        ++result.imported;
        if (progress && result.imported % kProgressStep == 0 &&
            !progress(result.imported, reader.position(), reader.size())) {
            result.cancelled = true;
            break;
        }
    }
    result.skippedLines = reader.skippedLines();
    return result;
}

Result importInto(ContactDocument& document, Folder& folder, const QByteArray& data, double today,
                  const Progress& progress, const QString& picturesFolder) {
    Result result;
    const QString refused = document.addContacts(folder, [&](QByteArray& block) {
        result = appendCards(data, today, block, progress, picturesFolder);
        return result.imported;
    });
    result.error = refused;
    return result;
}

QByteArray readFile(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    // Read into room of its own, on huge pages where the system offers them: the reader then walks
    // the whole file with far fewer address translations missed, which is most of its time on
    // some machines.
    QByteArray bytes;
    LargeBuffer room(bytes);
    room.reserve(file.size(), file.size());
    bytes.resize(file.size());
    const qint64 got = file.read(bytes.data(), bytes.size());
    bytes.resize(std::max<qint64>(got, 0));
    if (got >= 0)
        bytes += file.readAll(); // what was added since the size was taken, or a pipe's whole text
    if (got < 0 || file.error() != QFileDevice::NoError)
        *error = file.errorString();
    return bytes;
}

} // namespace VCardImport
