#pragma once

#include "core/cell.h"
#include "core/logooptions.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace glintmark {

// One cell's change: what it was and what it became.
struct CellChange {
    int index = 0;
    Cell before;
    Cell after;
    bool operator==(const CellChange &) const = default;
};

// A change of the logo's options: what they were and what they became.
struct OptionsChange {
    LogoOptions before;
    LogoOptions after;
    bool operator==(const OptionsChange &) const = default;
};

// One undo step: the cells it changed, each once, in the order first
// changed, and the options if it changed them. Its name ("Stroke", "Paste")
// is what the Edit menu says it undoes; empty for a step without one.
struct Edit {
    std::vector<CellChange> changes;
    std::optional<OptionsChange> options;
    std::string name;
    bool empty() const { return changes.empty() && !options; }
    bool operator==(const Edit &) const = default;
};

// The undo history of a grid of cells. A step can be left open, so that the
// pieces of a stroke or a run of typing merge into it until it is closed.
// It knows the position of the last save, so the unsaved-change mark can
// follow undo and redo.
class History {
public:
    // Keeps at most `limit` steps; the oldest go first.
    explicit History(std::size_t limit = 10000) : limit_(limit) {}

    // Records an edit. With `merge` and an open step, the edit joins it (a
    // cell changed twice keeps its first "before" and its last "after");
    // otherwise it is a new step, which drops every redo step. The new step
    // stays open while `merge` is asked for again. A merged edit keeps the
    // open step's name.
    void push(Edit edit, bool merge = false);
    // Ends the open step: the next push starts a new one.
    void close() { open_ = false; }
    bool isOpen() const { return open_; }

    // The step to undo (apply each change's "before", last first) or to
    // redo (apply each "after"); nothing when there is none. Undoing closes
    // the open step.
    const Edit *undo();
    const Edit *redo();
    // Undoes the open step and forgets it, as if it never was (a cancelled
    // stroke). Nothing when no step is open.
    const Edit *dropOpen();

    bool canUndo() const { return position_ > 0; }
    bool canRedo() const { return position_ < steps_.size(); }
    // The names of the steps that undo and redo would take; empty for none.
    const std::string &undoName() const;
    const std::string &redoName() const;
    std::size_t size() const { return steps_.size(); }

    void markSaved();
    // The cells are unsaved whatever undo and redo do, until the next save
    // (work brought back from a recovery file).
    void markUnsaved() { saved_ = -1; }
    // Whether the cells are as they were at the last save (or at the start).
    bool isAtSaved() const { return saved_ == static_cast<long>(position_); }
    void clear();

private:
    std::deque<Edit> steps_;
    std::size_t position_ = 0; // steps before it are done
    long saved_ = 0;           // -1 when the saved state is no longer reachable
    bool open_ = false;
    std::size_t limit_;
    Edit dropped_;
};

} // namespace glintmark
