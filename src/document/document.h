#pragma once

#include "core/changes.h"
#include "core/field.h"
#include "core/history.h"
#include "script/script.h"

#include <span>

namespace glintmark {

// The logo as a document: the 160 cells, the four scripts that always equal
// the scripts of the codes shown, and the undo history. Every change of the
// field goes through `write` (or `replace`), which records the step, rebuilds
// the scripts and says what changed.
class Document {
public:
    Document();

    const FieldCells &cells() const { return cells_; }
    const Cell &cell(int k) const { return cells_[k]; }
    FieldCodes codes() const { return codes_of(cells_); }
    const Scripts &scripts() const { return scripts_; }

    // How a write joins the history.
    enum class Step {
        New,   // a step of its own (a click, a stamp, Reset, opening a file)
        Merge, // joins the open step, or opens one that later writes join
    };

    // Writes the cells. A write that changes nothing records no step, but
    // the scripts are rebuilt all the same, as every applied click does.
    Changes write(std::span<const CellWrite> writes, Step step = Step::New);
    // The whole field at once, as one step.
    Changes replace(const FieldCells &cells);
    // Blanks the whole field ("Reset").
    Changes reset() { return replace(blank_field()); }

    // Ends the open step (a stroke released, a run of typing ended).
    void closeStep() { history_.close(); }
    // Takes back the open step and forgets it (Escape during a stroke).
    Changes cancelStep();

    Changes undo();
    Changes redo();
    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }

    // The unsaved-change mark: the cells differ from the last save.
    bool isModified() const { return !history_.isAtSaved(); }
    void markSaved() { history_.markSaved(); }
    void markUnsaved() { history_.markUnsaved(); }

    const History &history() const { return history_; }

private:
    Changes apply(const Edit &edit, bool forward);
    // Brings the scripts in line with the cells: the changed cells are
    // patched in place where that gives the same texts, else all four are
    // rebuilt.
    Changes rebuilt(Changes changes);

    FieldCells cells_;
    Scripts scripts_;
    History history_;
};

} // namespace glintmark
