#include "core/model/Folder.h"

#include "core/model/FolderContactBlock.h"

#include <algorithm>
#include <atomic>

// Takes the sub-tree apart one folder at a time: a file of deeply nested folders would otherwise
// end in a recursion as deep as its nesting.
Folder::~Folder() {
    std::vector<std::unique_ptr<Folder>> pending = std::move(children_);
    while (!pending.empty()) {
        std::unique_ptr<Folder> folder = std::move(pending.back());
        pending.pop_back();
        for (auto& child : folder->children_)
            pending.push_back(std::move(child));
        folder->children_.clear();
    }
}

bool Folder::isInside(const Folder* ancestor) const {
    for (const Folder* f = this; f; f = f->parent_)
        if (f == ancestor)
            return true;
    return false;
}

namespace {

std::optional<QByteArray> readSource(const BlockSource& source, qint64 offset, qint64 length) {
    QByteArray block(length, Qt::Uninitialized);
    if (!source.read(offset, length, block.data()))
        return std::nullopt;
    return block;
}

} // namespace

std::optional<QByteArray> Folder::readContacts() const {
    if (!source_)
        return contacts_;
    std::vector<TextCut> cuts;
    std::optional<QByteArray> block = held().copy(&cuts);
    if (block && sourceForm_ != TextForm::Unicode)
        cuts_ = std::move(cuts);
    return block;
}

quint64 Folder::nextVersion() {
    static std::atomic<quint64> last{0};
    return ++last;
}

HeldBlock Folder::held() const {
    if (source_)
        return {version_, source_, sourceOffset_, sourceLength_, sourceForm_};
    return {version_, contacts_};
}

void Folder::restoreHeld(const HeldBlock& held) {
    version_ = held.version_;
    contacts_ = held.inMemory_;
    source_ = held.source_;
    sourceOffset_ = held.offset_;
    sourceLength_ = held.length_;
    sourceForm_ = held.form_;
    cuts_.clear();
}

void Folder::setContacts(QByteArray block) {
    version_ = nextVersion();
    source_.reset();
    contacts_ = std::move(block);
}

bool Folder::appendContacts(const QByteArray& bytes) {
    if (source_) {
        std::optional<QByteArray> block = readContacts();
        if (!block)
            return false;
        setContacts(std::move(*block));
    }
    contacts_.append(bytes);
    version_ = nextVersion();
    return true;
}

bool Folder::writeContacts(QIODevice& device, TextForm form) const {
    if (!source_ || sourceForm_ != form) {
        const std::optional<QByteArray> block = readContacts();
        if (!block)
            return false;
        if (form == TextForm::Unicode)
            return device.write(*block) == block->size();
        // Converted a few contacts at a time: a copy of a large block for its conversion would cost
        // as much memory again as the block and most of the save's time.
        for (qsizetype at = 0, end; at < block->size(); at = end) {
            end = FolderContactBlock::wholeContactsEnd(*block, at, 1 << 20);
            QByteArray piece = block->sliced(at, end - at);
            TextFormConversion::convertBlock(piece, TextForm::Unicode, form, nullptr);
            if (device.write(piece) != piece.size())
                return false;
        }
        return true;
    }
    QByteArray chunk(std::min<qint64>(sourceLength_, 1 << 20), Qt::Uninitialized);
    for (qint64 done = 0; done < sourceLength_;) {
        const qint64 n = std::min<qint64>(chunk.size(), sourceLength_ - done);
        if (!source_->read(sourceOffset_ + done, n, chunk.data()) || device.write(chunk.constData(), n) != n)
            return false;
        done += n;
    }
    return true;
}

void Folder::takeWrittenForm(TextForm form) {
    cuts_.clear();
    if (!source_ || sourceForm_ == form)
        return;
    if (std::optional<QByteArray> block = readContacts()) // in the Unicode form, as it was written
        setContacts(std::move(*block));
    cuts_.clear();
}

void Folder::setContactsInFile(std::shared_ptr<const BlockSource> source, qint64 offset, qint64 length, TextForm form) {
    contacts_.clear();
    version_ = nextVersion();
    source_ = std::move(source);
    sourceOffset_ = offset;
    sourceLength_ = length;
    sourceForm_ = form;
}

bool Folder::contactsFitCodePage() const {
    if (source_ && sourceForm_ == TextForm::CodePage)
        return true;
    const std::optional<QByteArray> block = readContacts();
    return !block || TextFormConversion::blockFitsCodePage(*block);
}

bool Folder::contactsHaveExtensions() const {
    if (source_ && sourceForm_ == TextForm::CodePage)
        return false;
    const std::optional<QByteArray> block = readContacts();
    return block && FolderContactBlock::hasExtensions(*block);
}

std::vector<TextCut> Folder::textCuts(TextForm form) const {
    // Cuts made when a block came into memory count once it is written from there; a block still in
    // its source is written as it lies there, or converted whole below.
    std::vector<TextCut> cuts = source_ ? std::vector<TextCut>() : cuts_;
    std::optional<QByteArray> stored;
    TextForm from = TextForm::Unicode;
    if (source_ && sourceForm_ != form) {
        stored = readSource(*source_, sourceOffset_, sourceLength_);
        from = sourceForm_;
    } // a block in memory goes to Windows-1252 only when every text fits
    if (stored)
        for (TextCut& cut : TextFormConversion::cutsOf(*stored, from, form))
            cuts.push_back(std::move(cut));
    return cuts;
}
