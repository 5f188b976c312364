/*
 * Makes the logo document out of the generic edit grid. The grid's hooks patch or rebuild the four
 * scripts after each applied change, decide whether an edit becomes an undo step, and carry the
 * options through undo and redo. Whole-field replacements (open, restore, reset through replace)
 * and option changes close the open step before and after writing, so each stands alone in the
 * history. Tool writes leave closing the step to their caller. Open and restore drop a stroke
 * under way before replacing, and set the saved mark and the file only after the step is written.
 */
#include "document/logo.h"

#include <algorithm>

namespace glintmark {

namespace {
// A stroke paints with a glyph or the eraser; stamps land through the
// composer, which knows whether they skip blank cells.
std::vector<CellWrite> stroke_writes(const FieldCells &cells, const Brush &brush, int k)
{
    // Handed to the grid at construction as its stroke rule; it adds nothing to brush_writes.
    return brush_writes(cells, brush, k);
}
} // namespace

// The scripts start from blank_scripts rather than empty, so there is a full set for followed to
// patch.
Logo::Logo() : FieldGrid(stroke_writes), scripts_(blank_scripts()) {}

Changes Logo::followed(Changes changes)
{
    // Patching stops at the first cell patch_scripts cannot do in place; the remaining cells are
    // then skipped and all four scripts are rebuilt from every code.
    bool patched = true;
    changes.forEachCell([&](int k) {
        if (patched)
            patched = patch_scripts(scripts_, k, cell(k).code);
    });
    if (!patched)
        rebuild_scripts(codes(), scripts_);
    // Both flags are set even when no cell's code changed, so the window refreshes the scripts
    // after every applied change.
    changes.scripts = true;
    changes.modified = true;
    return changes;
}

bool Logo::countsAsStep(const Edit &edit) const
{
    // Changed options are enough on their own; otherwise at least one cell's code must differ. For
    // example, two changes that each keep code 5 (looks only) give false.
    return edit.options
        || std::any_of(edit.changes.begin(), edit.changes.end(),
                       [](const CellChange &c) { return c.before.code != c.after.code; });
}

Changes Logo::appliedBeside(const Edit &edit, bool forward)
{
    Changes changes;
    // Only the options live beside the cells: forward (redo) takes the after value, backward
    // (undo) the before value.
    if (edit.options) {
        options_ = forward ? edit.options->after : edit.options->before;
        changes.options = true;
    }
    return changes;
}

Changes Logo::replaceWith(const FieldCells &cells, const LogoOptions &options, std::string_view name)
{
    const std::vector<CellWrite> writes = writesTo(cells);
    Edit edit;
    edit.name = name;
    Changes changes;
    // The options go into the same edit as the cell writes, so one undo takes back both; equal
    // options leave edit.options empty.
    if (options != options_) {
        edit.options = OptionsChange{options_, options};
        options_ = options;
        changes.options = true;
    }
    // Closing before and after keeps the replacement from joining an open step, and keeps the next
    // write from joining it.
    closeStep();
    changes = writeEdit(writes, Step::New, std::move(edit), changes);
    closeStep();
    return changes;
}

Changes Logo::writeTool(std::span<const CellWrite> writes, std::string_view name)
{
    Edit edit;
    edit.name = name;
    // No closeStep here: Session::applyWrites closes the open step before it calls this.
    return writeEdit(writes, Step::New, std::move(edit), {}, true);
}

Changes Logo::setOptions(const LogoOptions &options)
{
    // Equal options record nothing and report no change.
    if (options == options_)
        return {};
    Edit edit;
    edit.options = OptionsChange{options_, options};
    edit.name = step_name::kOptions;
    options_ = options;
    Changes changes;
    changes.options = true;
    closeStep();
    changes = writeEdit({}, Step::New, std::move(edit), changes);
    closeStep();
    return changes;
}

Changes Logo::open(const FieldCodes &codes, LogoOptions options, const std::filesystem::path &path)
{
    // A stroke under way is dropped before its field is replaced.
    dropStroke();
    Changes changes = replaceWith(cells_for_codes(codes), options, step_name::kOpen);
    // The logo is marked saved only after the replacement step exists, so the opened content is
    // the saved state.
    markSaved();
    file_ = path;
    return changes;
}

Changes Logo::restore(const RecoveryData &data)
{
    dropStroke();
    Changes changes = replaceWith(cells_for_codes(data.codes), {data.command, data.name}, step_name::kRestore);
    // Restored work is unsaved even where its codes match the field it
    // replaces, and no undo makes it the file's content.
    markUnsaved();
    file_ = data.file;
    changes.modified = true;
    return changes;
}

RecoveryData Logo::recoveryData() const
{
    // The path is kept as its string; a logo without a file gives an empty one.
    return {codes(), options_.command, options_.name, file_.string()};
}

Changes Logo::saved(const std::filesystem::path &path, bool ownFile)
{
    // A copy written elsewhere (ownFile false) still marks the logo saved but keeps its file;
    // modified tells the window to refresh the mark.
    markSaved();
    if (ownFile)
        file_ = path;
    Changes changes;
    changes.modified = true;
    return changes;
}

} // namespace glintmark
