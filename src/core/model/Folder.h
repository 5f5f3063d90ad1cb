#pragma once

#include "core/model/FolderRecord.h"

#include <QByteArray>

#include <memory>
#include <vector>

class FolderTree;

// One folder of the tree: its record, its contact block and its place among its siblings.
class Folder {
public:
    FolderRecord record;
    // The folder's FolderContactBlock. Out of date while the folder's contacts are in the list.
    QByteArray contacts;
    // Bytes of a damaged block that could not be read as contacts while the folder is unpacked;
    // packing writes them back after the contacts so the user's bytes are never dropped.
    QByteArray unreadableRest;

    Folder* parent() const { return parent_; } // nullptr for a top-level folder
    int childCount() const { return static_cast<int>(children_.size()); }
    Folder* child(int index) const { return children_[index].get(); }
    int indexInParent() const { return index_; }
    bool isExpanded() const { return expanded_; }
    bool isSelected() const { return selected_; }
    int depth() const;
    bool isInside(const Folder* ancestor) const; // true when ancestor is this folder or above it

private:
    friend class FolderTree;
    Folder* parent_ = nullptr;
    int index_ = 0;
    bool expanded_ = false;
    bool selected_ = false;
    std::vector<std::unique_ptr<Folder>> children_;
};
