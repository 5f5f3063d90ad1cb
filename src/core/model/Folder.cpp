#include "core/model/Folder.h"

#include <algorithm>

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

std::optional<QByteArray> Folder::readContacts() const {
    if (!source_)
        return contacts_;
    QByteArray block(sourceLength_, Qt::Uninitialized);
    if (!source_->read(sourceOffset_, sourceLength_, block.data()))
        return std::nullopt;
    return block;
}

void Folder::setContacts(QByteArray block) {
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
    return true;
}

bool Folder::writeContacts(QIODevice& device) const {
    if (!source_)
        return device.write(contacts_) == contacts_.size();
    QByteArray chunk(std::min<qint64>(sourceLength_, 1 << 20), Qt::Uninitialized);
    for (qint64 done = 0; done < sourceLength_;) {
        const qint64 n = std::min<qint64>(chunk.size(), sourceLength_ - done);
        if (!source_->read(sourceOffset_ + done, n, chunk.data()) || device.write(chunk.constData(), n) != n)
            return false;
        done += n;
    }
    return true;
}

void Folder::setContactsInFile(std::shared_ptr<const BlockSource> source, qint64 offset, qint64 length) {
    contacts_.clear();
    source_ = std::move(source);
    sourceOffset_ = offset;
    sourceLength_ = length;
}
