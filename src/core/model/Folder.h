#pragma once

#include "core/model/BlockSource.h"
#include "core/model/FolderRecord.h"

#include <QByteArray>
#include <QIODevice>

#include <memory>
#include <optional>
#include <vector>

class FolderTree;

// One folder of the tree: its record, its contact block and its place among its siblings.
class Folder {
public:
    FolderRecord record;

    // The folder's FolderContactBlock; out of date while the folder's contacts are in the list. A block
    // still in the source it was read from is copied out on each call. nullopt when the source
    // cannot give it: damage to report, never an empty folder.
    std::optional<QByteArray> readContacts() const;
    void setContacts(QByteArray block);
    // False, changing nothing, when the block cannot be read.
    bool appendContacts(const QByteArray& bytes);
    // The block lies in a source that can no longer give it: it can be neither read nor written out.
    bool contactsLost() const { return source_ && !source_->isIntact(); }
    QString contactsProblem() const { return source_ ? source_->problem() : QString(); }
    bool contactsInFile() const { return source_ != nullptr; }
    qint64 contactsSize() const { return source_ ? sourceLength_ : contacts_.size(); }
    // Copies the block to a file being written without another copy in memory.
    bool writeContacts(QIODevice& device) const;
    // Leaves the block where it lies in the source it was read from.
    void setContactsInFile(std::shared_ptr<const BlockSource> source, qint64 offset, qint64 length);

    // Bytes of a damaged block that could not be read as contacts while the folder is unpacked;
    // packing writes them back after the contacts so the user's bytes are never dropped.
    QByteArray unreadableRest;

    ~Folder();
    Folder() = default;
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    Folder* parent() const { return parent_; } // nullptr for a top-level folder
    int childCount() const { return static_cast<int>(children_.size()); }
    Folder* child(int index) const { return children_[index].get(); }
    int indexInParent() const { return index_; }
    bool isExpanded() const { return expanded_; }
    bool isSelected() const { return selected_; }
    int depth() const { return depth_; }         // 0 for a top-level folder
    bool isInside(const Folder* ancestor) const; // true when ancestor is this folder or above it

private:
    friend class FolderTree;
    Folder* parent_ = nullptr;
    int index_ = 0;
    int depth_ = 0;
    bool expanded_ = false;
    bool selected_ = false;
    std::vector<std::unique_ptr<Folder>> children_;
    QByteArray contacts_;
    std::shared_ptr<const BlockSource> source_;
    qint64 sourceOffset_ = 0;
    qint64 sourceLength_ = 0;
};
