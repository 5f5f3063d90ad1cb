#pragma once

#include "core/model/FolderRecord.h"
#include "core/undo/ContactBlockChange.h"
#include "core/undo/TreeSnapshot.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class FileKey;
class Folder;
class FolderTree;
class PictureHold;

// One change of the open file the user can take back, kept as the difference between the states
// before and after it. Applying it turns the tree into the other state and the step into the way
// back, so undo and redo are the same move. A change within folders keeps only what changed (the
// records and the contacts that differ); a change of the tree's shape keeps the other tree whole,
// its blocks shared with the live tree where they are the same.
class UndoStep {
public:
    // What the tree came to after applying a step: the folder to show and the places of its
    // contacts the step changed (stored order, from 0).
    struct Shown {
        Folder* folder = nullptr;
        std::vector<int> places;
    };

    // The step from `before` to the tree as it stands (`now` taken of it); a step that changes
    // nothing when nothing in the tree changed (isEmpty()).
    static UndoStep between(const TreeSnapshot& before, const TreeSnapshot& now, QString what);

    const QString& what() const { return what_; }
    bool isEmpty() const { return !tree_ && folders_.empty() && !keyChanged_ && !pictures_; }
    bool changesShape() const { return tree_.has_value(); }

    // The file's key before the step (nullptr: no password), when the step changed it.
    void keepKey(std::shared_ptr<const FileKey> other);
    // Swaps the key the step holds with `key`, when the step changed it.
    void swapKey(std::shared_ptr<const FileKey>& key);
    bool changesKey() const { return keyChanged_; }
    // Picture files the step took away from the pictures folder, which undo puts back.
    void keepPictures(std::shared_ptr<PictureHold> pictures) { pictures_ = std::move(pictures); }
    PictureHold* pictures() const { return pictures_.get(); }

    // Turns the tree into the other state and the step into the way back. False, changing nothing,
    // when the tree's contacts are not those the step was made against.
    bool apply(FolderTree& tree, Shown* shown);
    // The memory the step holds beyond what `tree` holds.
    qsizetype memoryBytes(const FolderTree& tree) const;

private:
    struct FolderChange {
        int place; // in the tree's pre-order
        std::optional<FolderRecord> record;
        std::optional<ContactBlockChange> contacts;
    };
    bool applyToFolders(FolderTree& tree, Shown* shown);

    QString what_;
    std::optional<TreeSnapshot> tree_;
    std::vector<FolderChange> folders_;
    bool keyChanged_ = false;
    std::shared_ptr<const FileKey> key_;
    std::shared_ptr<PictureHold> pictures_;
};
