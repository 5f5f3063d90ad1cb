#include "core/search/FolderSearchIndex.h"

#include "core/model/Folder.h"
#include "core/model/FolderContactBlock.h"
#include "core/text/SearchFold.h"

#include <QMutex>

#include <list>
#include <utility>

namespace {

// The words of a notes buffer: its text outside the markup, after the document's head.
void appendNotesWords(const char* bytes, qint32 length, QString& out) {
    const QByteArrayView notes(bytes, length);
    qsizetype at = notes.indexOf("<body");
    at = at < 0 ? 0 : at;
    while (at < notes.size()) {
        const qsizetype tag = notes.indexOf('<', at);
        const qsizetype end = tag < 0 ? notes.size() : tag;
        if (end > at) {
            QString words = QString::fromUtf8(notes.sliced(at, end - at));
            words.replace(QLatin1String("&amp;"), QLatin1String("&"))
                .replace(QLatin1String("&lt;"), QLatin1String("<"))
                .replace(QLatin1String("&gt;"), QLatin1String(">"))
                .replace(QLatin1String("&quot;"), QLatin1String("\""));
            SearchFold::appendFolded(words, out);
            out += QChar(FolderSearchIndex::kSeparator);
        }
        if (tag < 0)
            break;
        const qsizetype close = notes.indexOf('>', tag);
        at = close < 0 ? notes.size() : close + 1;
    }
}

void appendField(const FieldDef& f, const char* image, QString& out) {
    const int length = std::min<int>(static_cast<unsigned char>(image[f.offset]), f.capacity());
    if (length == 0)
        return;
    SearchFold::appendFoldedUtf8(image + f.offset + 1, length, out);
    out += QChar(FolderSearchIndex::kSeparator);
}

// The folded texts kept, newest last, up to a total size.
class IndexCache {
public:
    std::shared_ptr<const FolderSearchIndex> find(quint64 version) {
        const QMutexLocker lock(&mutex_);
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->first == version) {
                entries_.splice(entries_.end(), entries_, it);
                return entries_.back().second;
            }
        return nullptr;
    }
    void keep(quint64 version, std::shared_ptr<const FolderSearchIndex> index) {
        const QMutexLocker lock(&mutex_);
        units_ += index->text().size();
        entries_.emplace_back(version, std::move(index));
        while (units_ > kMostUnits && entries_.size() > 1) {
            units_ -= entries_.front().second->text().size();
            entries_.pop_front();
        }
    }

private:
    static constexpr qsizetype kMostUnits = 64 << 20; // 128 MB of folded text
    QMutex mutex_;
    std::list<std::pair<quint64, std::shared_ptr<const FolderSearchIndex>>> entries_;
    qsizetype units_ = 0;
};

IndexCache& cache() {
    static IndexCache kept;
    return kept;
}

} // namespace

FolderSearchIndex FolderSearchIndex::ofBlock(const QByteArray& block) {
    FolderSearchIndex index;
    index.text_.reserve(block.size() / 16); // texts are a small part of a block
    FolderContactBlock::forEachText(
        block, [&](const FieldDef& f, const char* image, std::string_view) { appendField(f, image, index.text_); },
        [&](const char* bytes, qint32 length) { appendNotesWords(bytes, length, index.text_); });
    return index;
}

FolderSearchIndex FolderSearchIndex::ofContact(const ContactRecord& record) {
    QByteArray packed;
    FolderContactBlock::append(packed, record);
    return ofBlock(packed);
}

std::shared_ptr<const FolderSearchIndex> FolderSearchIndex::of(const Folder& folder) {
    const quint64 version = folder.contactsVersion();
    if (auto kept = cache().find(version))
        return kept;
    const std::optional<QByteArray> block = folder.viewContacts();
    if (!block)
        return nullptr;
    auto made = std::make_shared<const FolderSearchIndex>(ofBlock(*block));
    cache().keep(version, made);
    return made;
}
