/*
 * Keeps undo steps in a deque, with a position that splits done steps from redoable ones, a saved
 * position and an open flag. push either merges into the open last step or starts a new one,
 * trimming the redo steps and any step beyond the limit. undo, redo and dropOpen move the position
 * and hand back a step for the caller to apply, shifting or invalidating the saved position as
 * steps go.
 */
#include "core/history.h"

#include <algorithm>

namespace glintmark {

namespace {

// A cell already in the step keeps its first before and takes the newer after. A new cell is
// appended, so changes stay in the order they were first made.
void merge_into(Edit &step, const Edit &edit)
{
    for (const CellChange &change : edit.changes) {
        auto same = std::find_if(step.changes.begin(), step.changes.end(),
                                 [&](const CellChange &c) { return c.index == change.index; });
        if (same == step.changes.end())
            step.changes.push_back(change);
        else
            same->after = change.after;
    }
    if (edit.options) {
        if (step.options)
            step.options->after = edit.options->after;
        else
            step.options = edit.options;
    }
}

// A lasting empty string, so undoName and redoName can return a reference when there is no step.
const std::string kNoName;

} // namespace

void History::push(Edit edit, bool merge)
{
    // Merging only into the last step, with no redo steps after it, leaves the redo steps
    // untouched.
    if (merge && open_ && position_ == steps_.size() && position_ > 0) {
        merge_into(steps_.back(), edit);
        // A step that changed the cells back is still a step: undo gives the
        // same cells and redo too, which is harmless.
        return;
    }
    steps_.resize(position_);
    if (saved_ > static_cast<long>(position_))
        saved_ = -1; // the saved state was among the dropped redo steps
    steps_.push_back(std::move(edit));
    ++position_;
    open_ = merge;
    if (steps_.size() > limit_) {
        steps_.erase(steps_.begin());
        --position_;
        // Dropping the oldest step shifts the saved position down by one, so 2 becomes 1; a saved
        // position of 0 lay before the dropped step and becomes unreachable.
        saved_ = saved_ > 0 ? saved_ - 1 : -1;
    }
}

const Edit *History::undo()
{
    open_ = false;
    if (!canUndo())
        return nullptr;
    return &steps_[--position_];
}

const Edit *History::redo()
{
    open_ = false;
    if (!canRedo())
        return nullptr;
    return &steps_[position_++];
}

const Edit *History::dropOpen()
{
    if (!open_ || position_ == 0 || position_ != steps_.size())
        return nullptr;
    open_ = false;
    // The step moves into dropped_ so the returned pointer outlives pop_back.
    dropped_ = std::move(steps_.back());
    steps_.pop_back();
    --position_;
    if (saved_ > static_cast<long>(position_))
        saved_ = -1;
    return &dropped_;
}

const std::string &History::undoName() const
{
    return canUndo() ? steps_[position_ - 1].name : kNoName;
}

const std::string &History::redoName() const
{
    return canRedo() ? steps_[position_].name : kNoName;
}

void History::markSaved()
{
    saved_ = static_cast<long>(position_);
}

void History::clear()
{
    steps_.clear();
    position_ = 0;
    // An empty history counts as the saved state.
    saved_ = 0;
    open_ = false;
}

} // namespace glintmark
