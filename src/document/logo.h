#pragma once

#include "core/changes.h"
#include "core/field.h"
#include "core/logooptions.h"
#include "document/editgrid.h"
#include "document/recovery.h"
#include "script/script.h"

#include <filesystem>

namespace glintmark {

// The 40 x 4 logo field as an edit grid.
using FieldGrid = EditGrid<kFieldColumns, kFieldRows>;

// The logo as a document: the field's 160 cells with their history and
// stroke (the grid it is), the four scripts that always equal the scripts
// of the codes shown, the options it is saved with, its own file and the
// saved mark. Every change of the field goes through the grid's operations,
// which here rebuild the scripts and say what changed; every change of the
// options through `setOptions`. A write that leaves every code as it was
// records no step and leaves the unsaved-change mark alone: the looks it
// changes are shown all the same (the start-up brush hides a blank cell's
// border) and, within an open step, join it. The scripts are rebuilt all
// the same, as every applied click does.
class Logo : public FieldGrid {
public:
    Logo();

    FieldCodes codes() const { return codes_of(cells()); }
    const Scripts &scripts() const { return scripts_; }

    // Blanks the whole field ("Reset"), as one step.
    Changes reset() { return replace(blank_field(), step_name::kReset); }

    // A drawing tool's writes (a shape, a fill, a flip) as one step of its
    // own, looks included, so one undo takes back all the tool changed.
    Changes writeTool(std::span<const CellWrite> writes, std::string_view name);

    const LogoOptions &options() const { return options_; }
    // Other options, as one step of their own ("Options"); the options the
    // logo already has change nothing.
    Changes setOptions(const LogoOptions &options);
    // The logo's own file: the one it was opened from or last saved as with
    // "Save As"; empty for none.
    const std::filesystem::path &file() const { return file_; }

    // Shows a logo script's codes and options, as one undo step; the logo's
    // file becomes `path` and the logo counts as saved.
    Changes open(const FieldCodes &codes, LogoOptions options, const std::filesystem::path &path);
    // Unsaved work back from a recovery file: the codes as one step, the
    // options and the file; it stays unsaved.
    Changes restore(const RecoveryData &data);
    RecoveryData recoveryData() const;
    // The logo was written to `path`. With `ownFile` (File > Save, Save As)
    // that becomes the logo's file.
    Changes saved(const std::filesystem::path &path, bool ownFile);

protected:
    // Brings the scripts in line with the cells: the changed cells are
    // patched in place where that gives the same texts, else all four are
    // rebuilt.
    Changes followed(Changes changes) override;
    // A step changes what the logo's file would hold: a code or the
    // options. A change of looks alone is no step of its own.
    bool countsAsStep(const Edit &edit) const override;
    // Undo and redo bring the options back as well.
    Changes appliedBeside(const Edit &edit, bool forward) override;

private:
    // The whole field and the options at once, as one step (a file opened,
    // work restored).
    Changes replaceWith(const FieldCells &cells, const LogoOptions &options, std::string_view name);
    // Starting over would leave the scripts behind; a new logo is a new Logo.
    using FieldGrid::startOver;

    Scripts scripts_;
    LogoOptions options_;
    std::filesystem::path file_;
};

} // namespace glintmark
