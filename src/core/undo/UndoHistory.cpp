/*
 * Keeps undo steps in a deque with position_ as the border: steps before it can be undone, those
 * from it on redone. saved_ is a border of the same kind, so both shift when the oldest step goes,
 * and bytes_ stays the sum of the entries' sizes.
 */
#include "core/undo/UndoHistory.h"

void UndoHistory::push(UndoStep step, const FolderTree& tree) {
    while (canRedo()) {
        bytes_ -= steps_.back().bytes;
        steps_.pop_back();
    }
    // With three steps, position 1 and a save at 3, the save lay among the dropped steps; a save
    // at 1 would stay.
    if (saved_ > position_)
        saved_ = -1;
    const qsizetype bytes = step.memoryBytes(tree);
    steps_.push_back({std::move(step), bytes});
    bytes_ += bytes;
    ++position_;
    keepWithinBounds();
}

// Leaves the empty history counting as saved, so forgetSavedState has to follow clear, not precede
// it.
void UndoHistory::clear() {
    steps_.clear();
    position_ = 0;
    saved_ = 0;
    bytes_ = 0;
}

// The step just undone sits at the lowered position_, hence the decrement first; redone measures
// before it increments for the same reason.
void UndoHistory::undone(const FolderTree& tree) {
    --position_;
    remeasure(position_, tree);
    keepWithinBounds();
}

void UndoHistory::redone(const FolderTree& tree) {
    remeasure(position_, tree);
    ++position_;
    keepWithinBounds();
}

void UndoHistory::remeasure(int index, const FolderTree& tree) {
    Entry& entry = steps_[index];
    bytes_ -= entry.bytes;
    entry.bytes = entry.step.memoryBytes(tree);
    bytes_ += entry.bytes;
}

void UndoHistory::keepWithinBounds() {
    while (steps_.size() > 1 && (stepCount() > kMaxSteps || bytes_ > kMaxBytes)) {
        // The step just made or applied sits next to the current place and is never the one to go.
        if (position_ > 1) {
            bytes_ -= steps_.front().bytes;
            steps_.pop_front();
            --position_;
            // A save at 5 becomes 4; one at 0, before the oldest step, is lost with it.
            saved_ = saved_ > 0 ? saved_ - 1 : -1;
        } else if (position_ < stepCount() - 1) {
            bytes_ -= steps_.back().bytes;
            steps_.pop_back();
            if (saved_ > stepCount())
                saved_ = -1;
        } else {
            break;
        }
    }
}
