#pragma once

#include "core/changes.h"
#include "core/field.h"
#include "document/editgrid.h"
#include "document/recovery.h"
#include "script/script.h"

#include <filesystem>

namespace glintmark {

// The 40 x 4 logo field as an edit grid.
using FieldGrid = EditGrid<kFieldColumns, kFieldRows>;

// The options a logo is saved with.
struct LogoOptions {
    Command command = Command::Say;
    NameChoice name = NameChoice::WithName;
    bool operator==(const LogoOptions &) const = default;
};

// The logo as a document: the field's 160 cells with their history and
// stroke (the grid it is), the four scripts that always equal the scripts
// of the codes shown, the options it is saved with, its own file and the
// saved mark. Every change of the field goes through the grid's operations,
// which here rebuild the scripts and say what changed. A write that changes
// nothing records no step, but the scripts are rebuilt all the same, as
// every applied click does.
class Logo : public FieldGrid {
public:
    Logo();

    FieldCodes codes() const { return codes_of(cells()); }
    const Scripts &scripts() const { return scripts_; }

    // Blanks the whole field ("Reset"), as one step.
    Changes reset() { return replace(blank_field()); }

    const LogoOptions &options() const { return options_; }
    void setOptions(LogoOptions options) { options_ = options; }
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

private:
    // Starting over would leave the scripts behind; a new logo is a new Logo.
    using FieldGrid::startOver;

    Scripts scripts_;
    LogoOptions options_;
    std::filesystem::path file_;
};

} // namespace glintmark
