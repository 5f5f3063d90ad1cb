#include "core/vcard/VCardImport.h"

#include "core/contacts/PictureStaging.h"
#include "core/document/ContactDocument.h"
#include "core/pictures/PictureAdding.h"
#include "core/pictures/PictureFile.h"
#include "core/pictures/PictureFormat.h"
#include "core/pictures/PictureUse.h"
#include "core/storage/ContentHash.h"
#include "core/system/LargeBuffer.h"
#include "core/vcard/VCardCardRun.h"
#include "core/vcard/VCardReader.h"
#include "core/vcard/VCardToContact.h"
#include "core/vcard/VCardValue.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <new>
#include <thread>

namespace VCardImport {

namespace {

QString cardName(const VCardCard& card) {
    if (const VCardProperty* fn = card.find("FN"); fn && !fn->value.isEmpty())
        return VCardValue::unescape(fn->value);
    const VCardProperty* n = card.find("N");
    return n ? VCardValue::split(n->value, u';').join(u' ').simplified() : QString();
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

// The file name extension of a photo: what its first bytes say it is, else its TYPE in any of the
// spellings in use ("JPEG", "image/png", "x-png"), else a JPEG.
QString photoSuffix(const QByteArray& bytes, const QString& type) {
    if (const std::optional<PictureFormat::Format> format = PictureFormat::sniff(bytes))
        return QLatin1String(format->suffix);
    QString word = type.section(u'/', -1).trimmed().toLower();
    if (word.startsWith(QLatin1String("x-")))
        word = word.mid(2);
    static const QRegularExpression plain(QStringLiteral("^[a-z0-9]{1,5}$"));
    if (word == u"jpeg" || !plain.match(word).hasMatch())
        return QStringLiteral("jpg");
    return word;
}

// Whether the pictures folder holds exactly these bytes under that name.
bool isStoredAs(const QByteArray& bytes, const QString& name, const QString& picturesFolder) {
    if (name.isEmpty())
        return false;
    QByteArray stored;
    QString error;
    return PictureFile::readFile(QDir(picturesFolder).filePath(name), stored, error) && stored == bytes;
}

// Adds the photo as a picture with its thumbnail, never passing through a file elsewhere (a
// protected file's photos are sealed). Each photo is named after its bytes, so photos never queue
// for one name.
QString keepPhoto(const QByteArray& bytes, const QString& type, const QString& picturesFolder) {
    const QString name = QStringLiteral("photo-%1.").arg(ContentHash::of(bytes), 16, 16, QLatin1Char('0'));
    const PictureAdding::Outcome added =
        PictureAdding::addPictureBytes(bytes, name + photoSuffix(bytes, type), picturesFolder);
    return added.added() ? added.storedName : QString();
}

// Where a large file can be cut in two for reading side by side: the start of a line
// "BEGIN:VCARD" right after a line "END:VCARD", past the middle. Zero when the file is small or no
// such place is found.
qsizetype halfwayCard(const QByteArray& data) {
    if (data.size() < kSplitFrom || std::thread::hardware_concurrency() < 2)
        return 0;
    for (qsizetype at = VCardCardRun::nextCardLine(data, data.size() / 2); at >= 0;
         at = VCardCardRun::nextCardLine(data, at + 1)) {
        const QByteArrayView before = QByteArrayView(data).first(at).chopped(data.at(at - 1) == '\r' ? 1 : 0);
        const qsizetype after = at + VCardCardRun::kCardLine.size();
        const bool wholeLine = after < data.size() && (data.at(after) == '\r' || data.at(after) == '\n');
        if (wholeLine && before.endsWith("\nEND:VCARD"))
            return at + 1;
    }
    return 0;
}

Result resultOf(const VCardCardRun& run) {
    Result result;
    result.imported = run.imported;
    result.unplaced = run.unplaced;
    result.skippedLines = run.skippedLines;
    result.cancelled = run.stopped;
    return result;
}

Result appendInOneRun(const QByteArray& data, double today, QByteArray& block, const Progress& progress,
                      const VCardToContact::PhotoKeeper& keeper) {
    const auto step = [&](int cards, qsizetype position) {
        return !progress || cards % kProgressStep != 0 || progress(cards, position, data.size());
    };
    return resultOf(VCardCardRun::convert(data, today, keeper, block, VCardCardRun::countCards(data), step));
}

// The second half is read on a thread of its own into a block of its own, appended when both
// are done, so the contacts come in file order. A cancel keeps the first half's contacts only,
// those before it in the file.
Result appendInTwoHalves(const QByteArray& data, qsizetype half, double today, QByteArray& block,
                         const Progress& progress, const VCardToContact::PhotoKeeper& keeper) {
    std::mutex keeping; // pictures are added one at a time
    VCardToContact::PhotoKeeper lockedKeeper;
    if (keeper)
        lockedKeeper = [&](const QByteArray& bytes, const QString& type, const QString& sameAs) {
            std::lock_guard lock(keeping);
            return keeper(bytes, type, sameAs);
        };
    const QByteArray first = QByteArray::fromRawData(data.constData(), half);
    const QByteArray second = QByteArray::fromRawData(data.constData() + half, data.size() - half);
    std::atomic<int> secondCards{0};
    std::atomic<qsizetype> secondRead{0};
    std::atomic<bool> stop{false};
    QByteArray secondBlock;
    VCardCardRun secondRun;
    std::promise<void> secondDone;
    std::future<void> secondFinished = secondDone.get_future();
    std::thread reader([&] {
        secondRun = VCardCardRun::convert(second, today, lockedKeeper, secondBlock, VCardCardRun::countCards(second),
                                          [&](int cards, qsizetype position) {
                                              secondCards.store(cards, std::memory_order_relaxed);
                                              secondRead.store(position, std::memory_order_relaxed);
                                              return !stop.load(std::memory_order_relaxed);
                                          });
        secondDone.set_value();
    });
    const auto tell = [&](int firstCards, qsizetype firstRead) {
        return !progress || progress(firstCards + secondCards.load(std::memory_order_relaxed),
                                     firstRead + secondRead.load(std::memory_order_relaxed), data.size());
    };
    const qsizetype startSize = block.size();
    const VCardCardRun firstRun = VCardCardRun::convert(
        first, today, lockedKeeper, block, VCardCardRun::countCards(data),
        [&](int cards, qsizetype position) { return cards % kProgressStep != 0 || tell(cards, position); });
    bool cancelled = firstRun.stopped;
    // The window stays told while the second half is finished.
    while (!cancelled && !firstRun.endedInsideCard &&
           secondFinished.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
        cancelled = !tell(firstRun.imported, half);
    stop = true;
    reader.join();
    if (firstRun.endedInsideCard) { // the cut was inside a card after all: read the file whole
        block.truncate(startSize);
        return appendInOneRun(data, today, block, progress, keeper);
    }
    if (cancelled) {
        Result result = resultOf(firstRun);
        result.cancelled = true;
        return result;
    }
    block.append(secondBlock);
    Result result = resultOf(firstRun);
    result.imported += secondRun.imported;
    result.unplaced += secondRun.unplaced;
    result.skippedLines += secondRun.skippedLines;
    return result;
}

} // namespace

Result appendCards(const QByteArray& data, double today, QByteArray& block, const Progress& progress,
                   const QString& picturesFolder) {
    QStringList kept;
    const VCardToContact::PhotoKeeper keeper = picturesFolder.isEmpty() ? nullptr : photoKeeper(picturesFolder, &kept);
    const qsizetype half = halfwayCard(data);
    Result result = half ? appendInTwoHalves(data, half, today, block, progress, keeper)
                         : appendInOneRun(data, today, block, progress, keeper);
    result.addedPictures = kept;
    return result;
}

VCardToContact::PhotoKeeper photoKeeper(const QString& picturesFolder, QStringList* kept) {
    return [picturesFolder, kept](const QByteArray& bytes, const QString& type, const QString& sameAs) {
        if (isStoredAs(bytes, sameAs, picturesFolder))
            return sameAs;
        const QString name = keepPhoto(bytes, type, picturesFolder);
        if (!name.isEmpty())
            *kept << name;
        return name;
    };
}

void removePictures(const QStringList& storedNames, const QString& picturesFolder) {
    const QDir folder(picturesFolder);
    for (const QString& name : storedNames)
        for (const QString& file : {name, PictureStaging::thumbnailName(name)})
            QFile::remove(folder.filePath(file));
}

Result importInto(ContactDocument& document, Folder& folder, const QByteArray& data, double today,
                  const Progress& progress, const QString& picturesFolder) {
    Result result;
    const OperationResult added = document.addContacts(folder, [&](QByteArray& block) {
        result = appendCards(data, today, block, progress, picturesFolder);
        return result.imported;
    });
    result.error = added.why();
    if (added.ok() && result.imported == 0 && !result.cancelled) // no card is no success
        result.error = QStringLiteral("The file holds no vCard: no BEGIN:VCARD ... END:VCARD was found in it.");
    // Photos of cards a cancel or a second reading dropped belong to no contact.
    const std::optional<QByteArray> block = folder.readContacts();
    QStringList unused;
    for (const QString& name : std::as_const(result.addedPictures))
        if (block && !PictureUse::isNamedInBlock(*block, name))
            unused << name;
    removePictures(unused, picturesFolder);
    for (const QString& name : std::as_const(unused))
        result.addedPictures.removeAll(name);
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
    try {
        LargeBuffer room(bytes);
        room.reserve(file.size(), file.size());
        bytes.resize(file.size());
        const qint64 got = file.read(bytes.data(), bytes.size());
        bytes.resize(std::max<qint64>(got, 0));
        if (got >= 0)
            bytes += file.readAll(); // what was added since the size was taken, or a pipe's whole text
        if (got < 0 || file.error() != QFileDevice::NoError)
            *error = file.errorString();
    } catch (const std::bad_alloc&) {
        *error = QStringLiteral("there is not enough memory to read it");
        return {};
    }
    return bytes;
}

} // namespace VCardImport
