#pragma once

#include "core/undo/UndoStep.h"

#include <deque>

class FolderTree;

// The steps of the open file that can be undone and redone, oldest first, with the place the file
// stands at among them and the place it was last saved at. Bounded: beyond the step count or the
// memory allowed, the oldest steps go first (the farthest redo steps when nothing is left to undo);
// the last step made is always kept, however large.
class UndoHistory {
public:
    static constexpr int kMaxSteps = 100;
    static constexpr qsizetype kMaxBytes = qsizetype(200) * 1024 * 1024;

    // A new step after the current place: the steps that could be redone are dropped.
    void push(UndoStep step, const FolderTree& tree);
    void clear();

    bool canUndo() const { return position_ > 0; }
    bool canRedo() const { return position_ < static_cast<int>(steps_.size()); }
    UndoStep& stepToUndo() { return steps_[position_ - 1].step; }
    UndoStep& stepToRedo() { return steps_[position_].step; }
    const UndoStep& stepToUndo() const { return steps_[position_ - 1].step; }
    const UndoStep& stepToRedo() const { return steps_[position_].step; }
    // After the step was applied: the place moves and the step's memory is measured again.
    void undone(const FolderTree& tree);
    void redone(const FolderTree& tree);

    int stepCount() const { return static_cast<int>(steps_.size()); }
    qsizetype memoryBytes() const { return bytes_; }

    // The file now stands as saved; atSavedState() tells whether it stands there again.
    void markSaved() { saved_ = position_; }
    bool atSavedState() const { return saved_ == position_; }
    // The file as it stands was never saved (a new file): no place in the history is.
    void forgetSavedState() { saved_ = -1; }

private:
    struct Entry {
        UndoStep step;
        qsizetype bytes;
    };
    void remeasure(int index, const FolderTree& tree);
    void keepWithinBounds();

    std::deque<Entry> steps_;
    int position_ = 0;
    int saved_ = 0; // -1: the saved state can no longer be reached
    qsizetype bytes_ = 0;
};
