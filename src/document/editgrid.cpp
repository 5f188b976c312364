/*
 * Edits a fixed-size grid of cells with undo, shared by the logo field and a character's block;
 * the size and the paint function are the only things fixed per instance. Writes flow through
 * writeEdit, which compares each write, notes the changes in an Edit, pushes it to the history by
 * the step rule and ends in the followed hook. A stroke runs press, then move for each cell the
 * pointer reaches, then release or cancel: press closes any open step and writes with Merge, moves
 * merge into that step, release closes it, and cancel takes it back through cancelStep. Undo, redo
 * and cancel replay an Edit through apply, which lets appliedBeside run before the cells change
 * and followed after.
 */
#include "document/editgrid.h"

#include "core/shapes.h"

#include <utility>
#include <variant>

namespace glintmark {

// Only the paint function is taken; the cells start value-initialised and the history and stroke
// start empty.
template <int Columns, int Rows>
EditGrid<Columns, Rows>::EditGrid(Paint paint) : paint_(paint)
{
}

template <int Columns, int Rows>
Changes EditGrid<Columns, Rows>::write(std::span<const CellWrite> writes, Step step, std::string_view name)
{
    Edit edit;
    edit.name = name;
    // A fresh edit carrying only the name; writeEdit fills in the cells.
    return writeEdit(writes, step, std::move(edit));
}

template <int Columns, int Rows>
Changes EditGrid<Columns, Rows>::writeEdit(std::span<const CellWrite> writes, Step step, Edit edit,
                                           Changes changes, bool everyChange)
{
    for (const CellWrite &w : writes) {
        // Guards the array index, so a write for cell -1 or for kCells is passed over.
        if (!contains(w.index))
            continue;
        Cell &cell = cells_[w.index];
        if (cell == w.cell)
            continue;
        edit.changes.push_back({w.index, cell, w.cell});
        cell = w.cell;
        changes.cells.set(w.index);
    }
    const bool merge = step == Step::Merge;
    // An edit the owner counts as no step still joins an open one, so undo
    // takes it back with the rest.
    if (!edit.empty() && (everyChange || countsAsStep(edit) || (merge && history_.isOpen())))
        history_.push(std::move(edit), merge);
    // followed runs even when nothing changed, so the owner sees every write.
    return followed(changes);
}

template <int Columns, int Rows>
std::vector<CellWrite> EditGrid<Columns, Rows>::writesTo(const Cells &cells) const
{
    std::vector<CellWrite> writes;
    for (int k = 0; k < kCells; ++k) {
        // Only differing cells become writes, so replacing a grid with identical cells records no
        // step.
        if (cells_[k] != cells[k])
            writes.push_back({k, cells[k]});
    }
    return writes;
}

template <int Columns, int Rows>
Changes EditGrid<Columns, Rows>::replace(const Cells &cells, std::string_view name)
{
    const std::vector<CellWrite> writes = writesTo(cells);
    // Closing on both sides keeps the replacement from merging with a step before it or after it.
    history_.close();
    Changes changes = write(writes, Step::New, name);
    history_.close();
    return changes;
}

template <int Columns, int Rows>
void EditGrid<Columns, Rows>::startOver(const Cells &cells)
{
    // Assigned directly, bypassing write: no followed hook runs and no Changes are returned.
    cells_ = cells;
    history_.clear();
    stroke_.reset();
}

template <int Columns, int Rows>
Changes EditGrid<Columns, Rows>::apply(const Edit &edit, bool forward)
{
    // The owner's own part of the step is applied before the cells, and followed sees both.
    Changes changes = appliedBeside(edit, forward);
    if (forward) {
        for (const CellChange &c : edit.changes) {
            cells_[c.index] = c.after;
            changes.cells.set(c.index);
        }
    } else {
        // Reverse order restores the earliest before value of a cell the edit touched twice, as a
        // stroke crossing itself does.
        for (auto c = edit.changes.rbegin(); c != edit.changes.rend(); ++c) {
            cells_[c->index] = c->before;
            changes.cells.set(c->index);
        }
    }
    return followed(changes);
}

template <int Columns, int Rows>
Changes EditGrid<Columns, Rows>::cancelStep()
{
    const Edit *open = history_.dropOpen();
    return open ? apply(*open, false) : Changes{};
}

template <int Columns, int Rows>
Changes EditGrid<Columns, Rows>::undo()
{
    const Edit *step = history_.undo();
    return step ? apply(*step, false) : Changes{};
}

template <int Columns, int Rows>
Changes EditGrid<Columns, Rows>::redo()
{
    const Edit *step = history_.redo();
    return step ? apply(*step, true) : Changes{};
}

template <int Columns, int Rows>
Changes EditGrid<Columns, Rows>::press(int k, const Brush &brush)
{
    // A press outside the grid starts no stroke, so later moves and the release do nothing.
    if (!contains(k))
        return {};
    // Closing first makes the Merge write below open a new step instead of joining typing or an
    // earlier stroke.
    history_.close();
    stroke_ = Stroke{k, brush};
    return write(paint_(cells_, brush, k), Step::Merge, strokeName());
}

template <int Columns, int Rows>
Changes EditGrid<Columns, Rows>::move(int k)
{
    // Holding still on the same cell repaints nothing and adds nothing to the step.
    if (!stroke_ || !contains(k) || k == stroke_->last)
        return {};
    // A fast move skips cells: the line between the two places fills them,
    // all in one write.
    const std::vector<int> line = line_cells(stroke_->last, k, kColumns);
    std::vector<CellWrite> writes;
    writes.reserve(line.size());
    // Starting at 1 skips the line's first cell, which stands for stroke_->last and was painted
    // already; from 0 to 3 along a row, cells 1, 2 and 3 are painted.
    for (std::size_t i = 1; i < line.size(); ++i) {
        for (const CellWrite &w : paint_(cells_, stroke_->brush, line[i]))
            writes.push_back(w);
    }
    // Updated before the write, so the next move draws its line from here.
    stroke_->last = k;
    return write(writes, Step::Merge, strokeName());
}

template <int Columns, int Rows>
std::string_view EditGrid<Columns, Rows>::strokeName() const
{
    // The eraser is told apart by the brush variant's alternative; with no stroke the name is
    // "Stroke".
    return stroke_ && std::holds_alternative<EraserBrush>(stroke_->brush) ? step_name::kErase
                                                                           : step_name::kStroke;
}

template <int Columns, int Rows>
Changes EditGrid<Columns, Rows>::release()
{
    if (!stroke_)
        return {};
    // The stroke is forgotten and its step closed; modified is reported even when the stroke
    // changed no cell.
    stroke_.reset();
    history_.close();
    Changes changes;
    changes.modified = true;
    return changes;
}

template <int Columns, int Rows>
Changes EditGrid<Columns, Rows>::cancel()
{
    if (!stroke_)
        return {};
    // Forgotten before cancelStep so nothing else sees a stroke during the take-back; with no open
    // step cancelStep changes nothing.
    stroke_.reset();
    return cancelStep();
}

// The two grids the program edits: the logo field and a character's block.
template class EditGrid<kFieldColumns, kFieldRows>;
template class EditGrid<kBlockColumns, kBlockRows>;

} // namespace glintmark
