#pragma once

#include "core/brush.h"
#include "core/cell.h"
#include "core/changes.h"
#include "core/field.h"
#include "core/history.h"
#include "document/stepnames.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace glintmark {

// A grid of cells with its undo history and the stroke the pointer has
// open. Every change of its cells goes through it: a write records one step
// or joins the open one, undo and redo walk the history, and each operation
// says which cells changed (as indices of this grid in `Changes::cells`).
// The logo and the character editor are each one of these: they differ only
// in what a brush writes into a cell and in what follows a change of the
// cells (`followed`).
template <int Columns, int Rows>
class EditGrid {
public:
    static constexpr int kColumns = Columns;
    static constexpr int kRows = Rows;
    static constexpr int kCells = Columns * Rows;
    using Cells = std::array<Cell, kCells>;
    // The cells a brush writes when it is applied at cell k.
    using Paint = std::vector<CellWrite> (*)(const Cells &cells, const Brush &brush, int k);

    // Blank cells, no history, no stroke.
    explicit EditGrid(Paint paint);

    const Cells &cells() const { return cells_; }
    const Cell &cell(int k) const { return cells_[k]; }
    static constexpr bool contains(int k) { return k >= 0 && k < kCells; }

    // How a write joins the history.
    enum class Step {
        New,   // a step of its own (a click, a stamp, Reset, opening a file)
        Merge, // joins the open step, or opens one that later writes join
    };
    // Writes the cells; a write outside the grid or one that changes nothing
    // is passed over, and a write that changes nothing records no step (nor
    // does one the owner counts as no step, see countsAsStep, unless it
    // joins an open step). The step is called `name` in the Edit menu.
    Changes write(std::span<const CellWrite> writes, Step step = Step::New, std::string_view name = {});
    // The whole grid at once, as one step of its own.
    Changes replace(const Cells &cells, std::string_view name = {});
    // Starts over from these cells: no history, no stroke, nothing saved.
    void startOver(const Cells &cells);

    // Ends the open step (a stroke released, a run of typing ended).
    void closeStep() { history_.close(); }
    // Takes back the open step and forgets it; nothing when none is open.
    Changes cancelStep();
    // The step undone or redone; nothing when there is none.
    Changes undo();
    Changes redo();
    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }
    // What undo and redo would take back or do again ("Stroke"); empty for
    // nothing or a step without a name.
    const std::string &undoName() const { return history_.undoName(); }
    const std::string &redoName() const { return history_.redoName(); }

    // The unsaved-change mark: the cells differ from the last save.
    bool isModified() const { return !history_.isAtSaved(); }
    void markSaved() { history_.markSaved(); }
    void markUnsaved() { history_.markUnsaved(); }
    const History &history() const { return history_; }

    // ---- The stroke. A press paints cell k with the brush and opens a step;
    // every cell the pointer then passes over is painted into that step (a
    // fast move fills the line between), and the release closes it, so the
    // whole stroke is one undo step. Each returns nothing when it does not
    // apply (no stroke, a cell outside the grid, the same cell again).
    Changes press(int k, const Brush &brush);
    Changes move(int k);
    // A stroke's step is called "Erase" with the eraser, else "Stroke".
    // The stroke's step closed; Changes::modified, since undo now has it.
    Changes release();
    // The grid as it was before the press.
    Changes cancel();
    bool isStroking() const { return stroke_.has_value(); }
    // Forgets the stroke, leaving its cells and its open step as they are.
    void dropStroke() { stroke_.reset(); }

protected:
    // What follows every change of the cells that happened (a write, a
    // stroke step, undo, redo, a cancel that took a step back): the owner's
    // own state brought in line, and what else changed. As it is, nothing.
    virtual Changes followed(Changes changes) { return changes; }
    // Whether a written edit is a step of its own; as it is, every edit
    // that changes a cell is.
    virtual bool countsAsStep(const Edit &) const { return true; }
    // What an undone or redone step changes beside the cells (before
    // `followed` runs); as it is, nothing.
    virtual Changes appliedBeside(const Edit &, bool /*forward*/) { return {}; }

    // Writes the cells into `edit` (which may already carry more) and
    // records it as `write` does, then `followed`. With `everyChange` any
    // edit is a step, whatever countsAsStep says.
    Changes writeEdit(std::span<const CellWrite> writes, Step step, Edit edit, Changes changes = {},
                      bool everyChange = false);
    // The cells that differ from `cells`, as writes.
    std::vector<CellWrite> writesTo(const Cells &cells) const;

private:
    struct Stroke {
        int last = -1;
        Brush brush;
    };

    Changes apply(const Edit &edit, bool forward);
    std::string_view strokeName() const;

    Paint paint_;
    Cells cells_{};
    History history_;
    std::optional<Stroke> stroke_;
};


} // namespace glintmark
