/*
 * Turns contact blocks into one run of folded texts each and caches the runs by block version. A
 * block's fields and notes go through a writer that works in memory its thread reuses, and the
 * finished run is copied out at its exact size. Single lookups and the threaded preparation both
 * fold through foldAndKeep, so they fill the same cache.
 */
#include "core/search/FolderSearchIndex.h"

#include "core/model/Folder.h"
#include "core/model/FolderContactBlock.h"
#include "core/text/SearchFold.h"
#include "core/util/VersionedCache.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>

namespace {

// Writes folded texts into room it grows as needed and the thread keeps for its next block: a
// block holds millions of short texts, too many to append one at a time to a QString, and taking
// new memory costs more than the folding.
class FoldedTextWriter {
public:
    // Every writer on a thread shares that thread's room, so only one may be in use at a time: a
    // second would overwrite the first one's texts.
    FoldedTextWriter() : room_(scratch()) {}
    ~FoldedTextWriter() {
        // Room above 8 << 20 units, 16 MB, is given back, so one huge block does not hold its
        // memory for as long as the thread lives.
        if (room_.capacity > kMostKept)
            room_ = {};
    }
    FoldedTextWriter(const FoldedTextWriter&) = delete;
    FoldedTextWriter& operator=(const FoldedTextWriter&) = delete;

    void appendUtf8(const char* bytes, qsizetype length) {
        // The fold is given no limit to stop at, so the room must be there first: two units a byte
        // and one for the separator.
        makeRoom(2 * length + 1);
        char16_t* end = SearchFold::foldUtf8(bytes, length, room_.units.get() + size_);
        *end++ = FolderSearchIndex::kSeparator;
        size_ = end - room_.units.get();
    }
    void append(QStringView words) {
        makeRoom(3 * words.size() + 1); // no unit folds to more than three
        const QString folded = SearchFold::folded(words);
        std::copy_n(folded.utf16(), folded.size(), room_.units.get() + size_);
        size_ += folded.size();
        room_.units[size_++] = FolderSearchIndex::kSeparator;
    }

    qsizetype size() const { return size_; }
    // The room is overwritten by the thread's next block, so the index needs its own copy. At
    // least one unit is allocated even when no text was written.
    std::shared_ptr<const char16_t[]> copy() const {
        auto own = std::make_shared_for_overwrite<char16_t[]>(static_cast<size_t>(std::max<qsizetype>(size_, 1)));
        std::copy_n(room_.units.get(), size_, own.get());
        return own;
    }

private:
    struct Room {
        std::unique_ptr<char16_t[]> units;
        qsizetype capacity = 0;
    };
    static constexpr qsizetype kMostKept = 8 << 20; // units of room a thread keeps for its next block

    static Room& scratch() {
        thread_local Room room;
        return room;
    }
    void makeRoom(qsizetype more) {
        if (size_ + more <= room_.capacity)
            return;
        // Doubling keeps the number of copies low. With 4096 units of room, 4000 used and 201 more
        // wanted, the new room is 8192; the first request gets at least 4096.
        const qsizetype capacity = std::max(2 * room_.capacity, std::max<qsizetype>(size_ + more, 4096));
        auto larger = std::make_unique_for_overwrite<char16_t[]>(static_cast<size_t>(capacity));
        std::copy_n(room_.units.get(), size_, larger.get());
        room_ = {std::move(larger), capacity};
    }

    Room& room_;
    qsizetype size_ = 0;
};

// The words of a notes buffer: its text outside the markup, after the document's head.
void appendNotesWords(const char* bytes, qint32 length, FoldedTextWriter& out) {
    const QByteArrayView notes(bytes, length);
    // Without a body tag the whole buffer is read. With one, reading begins at the tag itself,
    // which the loop then skips like other markup.
    qsizetype at = notes.indexOf("<body");
    at = at < 0 ? 0 : at;
    while (at < notes.size()) {
        const qsizetype tag = notes.indexOf('<', at);
        const qsizetype end = tag < 0 ? notes.size() : tag;
        // Each stretch between tags becomes a text of its own: "<body>Tom &amp; Jo<br>Ann" gives
        // "Tom & Jo" and "Ann". A search text therefore cannot match across a tag.
        if (end > at) {
            QString words = QString::fromUtf8(notes.sliced(at, end - at));
            words.replace(QLatin1String("&amp;"), QLatin1String("&"))
                .replace(QLatin1String("&lt;"), QLatin1String("<"))
                .replace(QLatin1String("&gt;"), QLatin1String(">"))
                .replace(QLatin1String("&quot;"), QLatin1String("\""));
            out.append(words);
        }
        if (tag < 0)
            break;
        // A tag that is never closed ends the reading, and what follows its "<" is not indexed.
        const qsizetype close = notes.indexOf('>', tag);
        at = close < 0 ? notes.size() : close + 1;
    }
}

// The folded texts kept: 128 MB of them.
VersionedCache<FolderSearchIndex>& cache() {
    // The limit is counted in UTF-16 units, two bytes each.
    static VersionedCache<FolderSearchIndex> kept(64 << 20, [](const FolderSearchIndex& i) { return i.text().size(); });
    return kept;
}

} // namespace

FolderSearchIndex FolderSearchIndex::ofBlock(const QByteArray& block) {
    FoldedTextWriter out;
    FolderContactBlock::forEachText(
        block,
        [&](const FieldDef& f, const char* image, std::string_view) {
            // The field's first byte is the length of the text behind it. It is read unsigned, so
            // 200 does not turn negative, and cut to the field's capacity, so a wrong length
            // cannot read into the next field. An empty field writes nothing, not even a
            // separator.
            if (const int length = std::min<int>(static_cast<unsigned char>(image[f.offset]), f.capacity()))
                out.appendUtf8(image + f.offset + 1, length);
        },
        [&](const char* bytes, qint32 length) { appendNotesWords(bytes, length, out); });
    FolderSearchIndex index;
    index.text_ = out.copy();
    index.size_ = out.size();
    return index;
}

FolderSearchIndex FolderSearchIndex::ofContact(const ContactRecord& record) {
    // The contact is packed as a block of one, so it is folded by the same code as a stored block.
    QByteArray packed;
    FolderContactBlock::append(packed, record);
    return ofBlock(packed);
}

std::shared_ptr<const FolderSearchIndex> FolderSearchIndex::foldAndKeep(const HeldBlock& held) {
    const std::optional<QByteArray> block = held.view();
    if (!block)
        return nullptr;
    auto made = std::make_shared<const FolderSearchIndex>(ofBlock(*block));
    // Kept under the version of the held block that was folded, so the texts and their key belong
    // together.
    cache().keep(held.version(), made);
    return made;
}

std::shared_ptr<const FolderSearchIndex> FolderSearchIndex::of(const Folder& folder) {
    if (auto kept = cache().find(folder.contactsVersion()))
        return kept;
    return foldAndKeep(folder.held());
}

bool FolderSearchIndex::isKept(const Folder& folder) {
    return cache().holds(folder.contactsVersion());
}

void FolderSearchIndex::prepare(const std::vector<HeldBlock>& blocks, int threads, std::stop_token stop) {
    // The shared counter hands each place in `blocks` to one thread only, and a thread that gets a
    // small block soon comes back for another.
    std::atomic<size_t> next{0};
    const auto work = [&] {
        // A stop is noticed between blocks; a block already begun is still folded and kept.
        for (size_t i = next++; i < blocks.size() && !stop.stop_requested(); i = next++)
            if (!cache().holds(blocks[i].version()))
                foldAndKeep(blocks[i]);
    };
    // Declared after `next` and `work`, so the helpers are joined before these are destroyed, and
    // prepare() returns only when every helper has ended.
    std::vector<std::jthread> helpers;
    // Counts from 1 because the calling thread works too: 8 threads and 3 blocks start 2 helpers.
    for (int n = 1; n < std::min<qsizetype>(threads, std::ssize(blocks)); ++n)
        helpers.emplace_back(work);
    work();
}
