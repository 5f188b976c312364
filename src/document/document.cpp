/*
 * Keeps the logo's cells, scripts, options and undo history in step. A field write goes through
 * writeCells, which notes each changed cell in an Edit, then record, which decides whether that
 * edit becomes a history step, then rebuilt, which patches or rebuilds the scripts and reports
 * them. Undo, redo and cancelStep take an Edit from the history and replay it through apply,
 * forward with the after values or backward in reverse order, again ending in rebuilt. Both
 * replace overloads and setOptions close the open step first, so they never join a stroke or a run
 * of typing.
 */
#include "document/document.h"

#include <algorithm>

namespace glintmark {

namespace {

// Whether the edit changes what the logo's file would hold: a code or the
// options. A change of looks alone is no step of its own.
bool changes_logo(const Edit &edit)
{
    // Options in the edit count even when no cell changed; a cell change that keeps the same code,
    // such as 65 staying 65, does not.
    return edit.options
        || std::any_of(edit.changes.begin(), edit.changes.end(),
                       [](const CellChange &c) { return c.before.code != c.after.code; });
}

} // namespace

Document::Document() : cells_(blank_field()), scripts_(blank_scripts()) {}

Changes Document::rebuilt(Changes changes)
{
    // Starts true so the loop runs; the first cell patch_scripts cannot patch ends the loop. With
    // cells 3 and 7 changed and 3 failing, 7 is never patched and the full rebuild below covers
    // both.
    bool patched = true;
    for (int k = 0; patched && k < kFieldCells; ++k) {
        if (changes.cells.test(k))
            patched = patch_scripts(scripts_, k, cells_[k].code);
    }
    if (!patched)
        rebuild_scripts(codes_of(cells_), scripts_);
    // Set even when no cell changed, so every write, replace and undo reports the scripts and the
    // modified mark.
    changes.scripts = true;
    changes.modified = true;
    return changes;
}

Changes Document::writeCells(std::span<const CellWrite> writes, Edit &edit)
{
    Changes changes;
    for (const CellWrite &w : writes) {
        // Indices outside the field are passed over without a word.
        if (!is_field_cell(w.index))
            continue;
        Cell &cell = cells_[w.index];
        // An equal cell adds no CellChange, so writing the same cell again leaves the edit empty.
        if (cell == w.cell)
            continue;
        // The old cell is captured before the assignment below, which is what undo restores.
        edit.changes.push_back({w.index, cell, w.cell});
        cell = w.cell;
        changes.cells.set(w.index);
    }
    return changes;
}

void Document::record(Edit edit, Step step)
{
    const bool merge = step == Step::Merge;
    // An empty edit never touches the history, so an open step stays open.
    if (edit.empty())
        return;
    // A looks-only edit joins an open Merge step so undo takes it back with the rest; with no open
    // step it is dropped, though its cells are already written.
    if (changes_logo(edit) || (merge && history_.isOpen()))
        history_.push(std::move(edit), merge);
}

Changes Document::write(std::span<const CellWrite> writes, Step step, std::string_view name)
{
    Edit edit;
    edit.name = name;
    const Changes changes = writeCells(writes, edit);
    record(std::move(edit), step);
    return rebuilt(changes);
}

Changes Document::replace(const FieldCells &cells, std::string_view name)
{
    // Closing first keeps the replacement out of a stroke or typing step still open.
    history_.close();
    Changes changes = write(field_writes(cells_, cells), Step::New, name);
    history_.close();
    return changes;
}

Changes Document::replace(const FieldCells &cells, const LogoOptions &options, std::string_view name)
{
    history_.close();
    Edit edit;
    edit.name = name;
    Changes changes = writeCells(field_writes(cells_, cells), edit);
    // Equal options add no OptionsChange, so a file opened with the same options and cells records
    // nothing.
    if (options != options_) {
        edit.options = OptionsChange{options_, options};
        options_ = options;
        changes.options = true;
    }
    record(std::move(edit), Step::New);
    return rebuilt(changes);
}

Changes Document::setOptions(const LogoOptions &options)
{
    if (options == options_)
        return {};
    history_.close();
    Edit edit;
    edit.options = OptionsChange{options_, options};
    edit.name = step_name::kOptions;
    options_ = options;
    // Pushed straight to the history rather than through record, and with no rebuilt, since no
    // cell changed.
    history_.push(std::move(edit));
    Changes changes;
    changes.options = changes.modified = true;
    return changes;
}

Changes Document::apply(const Edit &edit, bool forward)
{
    Changes changes;
    if (edit.options) {
        options_ = forward ? edit.options->after : edit.options->before;
        changes.options = true;
    }
    if (forward) {
        for (const CellChange &c : edit.changes) {
            cells_[c.index] = c.after;
            changes.cells.set(c.index);
        }
    } else {
        // Reverse order matters when one edit touches a cell twice: cell 5 going A to B then B to
        // C is undone as B, then A, ending at the earliest value.
        for (auto c = edit.changes.rbegin(); c != edit.changes.rend(); ++c) {
            cells_[c->index] = c->before;
            changes.cells.set(c->index);
        }
    }
    return rebuilt(changes);
}

Changes Document::cancelStep()
{
    // The open edit is taken back but not kept for redo.
    const Edit *open = history_.dropOpen();
    return open ? apply(*open, false) : Changes{};
}

Changes Document::undo()
{
    const Edit *step = history_.undo();
    return step ? apply(*step, false) : Changes{};
}

Changes Document::redo()
{
    const Edit *step = history_.redo();
    return step ? apply(*step, true) : Changes{};
}

} // namespace glintmark
