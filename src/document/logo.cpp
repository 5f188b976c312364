#include "document/logo.h"

namespace glintmark {

namespace {
// A stroke paints with a glyph or the eraser; stamps land through the
// composer, which knows whether they skip blank cells.
std::vector<CellWrite> stroke_writes(const FieldCells &cells, const Brush &brush, int k)
{
    return brush_writes(cells, brush, k);
}
} // namespace

Logo::Logo() : FieldGrid(stroke_writes), scripts_(blank_scripts()) {}

Changes Logo::followed(Changes changes)
{
    bool patched = true;
    for (int k = 0; patched && k < kFieldCells; ++k) {
        if (changes.cells.test(k))
            patched = patch_scripts(scripts_, k, cell(k).code);
    }
    if (!patched)
        rebuild_scripts(codes(), scripts_);
    changes.scripts = true;
    changes.modified = true;
    return changes;
}

Changes Logo::open(const FieldCodes &codes, LogoOptions options, const std::filesystem::path &path)
{
    dropStroke();
    Changes changes = replace(cells_for_codes(codes));
    markSaved();
    options_ = options;
    file_ = path;
    return changes;
}

Changes Logo::restore(const RecoveryData &data)
{
    dropStroke();
    Changes changes = replace(cells_for_codes(data.codes));
    // Restored work is unsaved even where its codes match the field it
    // replaces, and no undo makes it the file's content.
    markUnsaved();
    options_ = {data.command, data.name};
    file_ = data.file;
    changes.modified = true;
    return changes;
}

RecoveryData Logo::recoveryData() const
{
    return {codes(), options_.command, options_.name, file_.string()};
}

Changes Logo::saved(const std::filesystem::path &path, bool ownFile)
{
    markSaved();
    if (ownFile)
        file_ = path;
    Changes changes;
    changes.modified = true;
    return changes;
}

} // namespace glintmark
