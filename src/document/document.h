#pragma once

#include "core/changes.h"
#include "core/field.h"
#include "core/history.h"
#include "script/script.h"

#include <span>
#include <string>
#include <string_view>

namespace glintmark {

// The names of the steps, as the Edit menu shows them after "Undo" and
// "Redo"; the operation that makes a step gives it its name.
namespace step_name {
inline constexpr std::string_view kStroke = "Stroke";
inline constexpr std::string_view kErase = "Erase";
inline constexpr std::string_view kStamp = "Stamp";
inline constexpr std::string_view kTyping = "Typing";
inline constexpr std::string_view kCut = "Cut";
inline constexpr std::string_view kDelete = "Delete";
inline constexpr std::string_view kPaste = "Paste";
inline constexpr std::string_view kCentre = "Centre Logo";
inline constexpr std::string_view kShiftLeft = "Shift Left";
inline constexpr std::string_view kShiftRight = "Shift Right";
inline constexpr std::string_view kBigText = "Big Text";
inline constexpr std::string_view kReset = "Reset";
inline constexpr std::string_view kOptions = "Options";
inline constexpr std::string_view kOpen = "Open";
inline constexpr std::string_view kRestore = "Restore";
inline constexpr std::string_view kClear = "Clear"; // the editor's grid
} // namespace step_name

// The logo as a document: the 160 cells, the four scripts that always equal
// the scripts of the codes shown, the options it is saved with, and the undo
// history. Every change of the field goes through `write` (or `replace`),
// every change of the options through `setOptions`; each records the step
// under the name the caller gives, rebuilds the scripts and says what
// changed.
class Document {
public:
    Document();

    const FieldCells &cells() const { return cells_; }
    const Cell &cell(int k) const { return cells_[k]; }
    FieldCodes codes() const { return codes_of(cells_); }
    const Scripts &scripts() const { return scripts_; }
    const LogoOptions &options() const { return options_; }

    // How a write joins the history.
    enum class Step {
        New,   // a step of its own (a click, a stamp, Reset, opening a file)
        Merge, // joins the open step, or opens one that later writes join
    };

    // Writes the cells. A write that leaves every code as it was records no
    // step and leaves the unsaved-change mark alone: the looks it changes
    // are shown all the same (the start-up brush hides a blank cell's
    // border) and, within an open step, join it. The scripts are rebuilt
    // all the same, as every applied click does.
    Changes write(std::span<const CellWrite> writes, Step step = Step::New,
                  std::string_view name = {});
    // The whole field at once, as one step.
    Changes replace(const FieldCells &cells, std::string_view name = {});
    // The whole field and the options at once, as one step (a file opened,
    // work restored).
    Changes replace(const FieldCells &cells, const LogoOptions &options, std::string_view name);
    // Blanks the whole field ("Reset").
    Changes reset() { return replace(blank_field(), step_name::kReset); }
    // Other options, as one step of their own (kOptions); the options the
    // logo already has change nothing.
    Changes setOptions(const LogoOptions &options);

    // Ends the open step (a stroke released, a run of typing ended).
    void closeStep() { history_.close(); }
    // Takes back the open step and forgets it (Escape during a stroke).
    Changes cancelStep();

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

private:
    // Writes the cells that differ, noting each in `edit`.
    Changes writeCells(std::span<const CellWrite> writes, Edit &edit);
    // Records a written edit as a step (see write).
    void record(Edit edit, Step step);
    Changes apply(const Edit &edit, bool forward);
    // Brings the scripts in line with the cells: the changed cells are
    // patched in place where that gives the same texts, else all four are
    // rebuilt.
    Changes rebuilt(Changes changes);

    FieldCells cells_;
    Scripts scripts_;
    LogoOptions options_;
    History history_;
};

} // namespace glintmark
