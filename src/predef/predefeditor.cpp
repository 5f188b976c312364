#include "predef/predefeditor.h"

#include "core/consolecode.h"

#include <algorithm>

namespace glintmark {

namespace {

void show_extent(PredefDraft &draft, Extent extent)
{
    draft.grid.width_text = std::to_string(extent.width);
    draft.grid.height_text = std::to_string(extent.height);
}

} // namespace

EditorStart start_new_predef(State &state, PredefWorkspace &predefs)
{
    // The list needs one place for the save.
    if (predefs.library.isFull())
        return EditorStart::ListFull;
    state.layout = Layout::Edit;
    PredefDraft &draft = predefs.draft;
    blank_editor_grid(draft);
    draft.predef = Predef{};
    draft.edits.reset();
    show_extent(draft, {});
    return EditorStart::Started;
}

EditorStart start_edit_predef(State &state, PredefWorkspace &predefs)
{
    const PredefLibrary &library = predefs.library;
    const std::optional<Predef> selected = library.selected();
    if (!selected)
        return EditorStart::NoSelection;
    if (library.isFull())
        return EditorStart::ListFull;
    state.layout = Layout::Edit;
    PredefDraft &draft = predefs.draft;
    clear_editor(draft);
    draft.grid.width_text = library.preview().width_text;
    draft.grid.height_text = library.preview().height_text;
    // Only the pictures come over from the preview: every editor cell keeps
    // the border and the 210 x 210 that clear_editor gave it.
    for (int k = 0; k < kBlockCells; ++k)
        draft.grid.cells[k].picture = library.preview().cells[k].picture;
    draft.predef = *selected;
    draft.edits = library.selectedIndex();
    return EditorStart::Started;
}

std::string list_full_message()
{
    return "The list of predefined characters is full: it holds " + std::to_string(kPredefEntries)
           + " characters, the most Glintmark can keep.";
}

void clear_editor(PredefDraft &draft)
{
    blank_editor_grid(draft);
    draft.predef.codes = blank_block_codes();
    draft.predef.width = 0;
    draft.predef.height = 0;
    show_extent(draft, {});
}

void blank_editor_grid(PredefDraft &draft)
{
    draft.grid.cells.fill(blank_cell());
}

void paint_editor_cell(const Brush &brush, PredefDraft &draft, int k)
{
    if (k < 0 || k >= kBlockCells)
        return;
    CellLook &cell = draft.grid.cells[k];
    const auto *glyph = std::get_if<GlyphBrush>(&brush);
    // A code the console would misread never reaches the drawing.
    if (glyph && !console_code_problem(glyph->code)) {
        // Editor cells keep their size: only the picture and the border change.
        cell.picture = glyph->small;
        cell.border = false;
        draft.predef.codes[k] = glyph->code;
    } else if (std::holds_alternative<EraserBrush>(brush)) {
        cell = blank_cell();
        draft.predef.codes[k] = kBlankCode;
    }
    // A block stamp paints nothing, but the extent is measured all the same.
    remeasure(draft);
}

void remeasure(PredefDraft &draft)
{
    const Extent extent = measure_extent(draft.predef.codes);
    draft.predef.width = extent.width;
    draft.predef.height = extent.height;
    show_extent(draft, extent);
}

Extent measure_extent(const BlockCodes &codes)
{
    Extent extent;
    for (int r = 0; r < kBlockRows; ++r) {
        int run = 0;
        for (int c = kBlockColumns - 1; c >= 0; --c) {
            if (codes[r * kBlockColumns + c] != kBlankCode) {
                run = c + 1;
                break;
            }
        }
        if (run > 0)
            extent.height = r + 1;
        extent.width = std::max(extent.width, run);
    }
    return extent;
}

void leave_editor(State &state)
{
    state.layout = Layout::Compose;
}

} // namespace glintmark
