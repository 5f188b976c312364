#include "predef/predeflist.h"

#include "core/field.h"

#include <string>

namespace glintmark {

namespace {

bool has_entry(const State &state, int index)
{
    return index >= 0 && index < static_cast<int>(state.predef_list.size()) && index < kPredefSlots;
}

} // namespace

void preview_clear(State &state)
{
    state.preview.cells.fill(blank_cell());
}

void preview_render(State &state)
{
    const int s = state.selected;
    if (!has_entry(state, s))
        return;
    const PredefSlot &values = state.predef_store[s];
    for (int k = 0; k < kPredefCells; ++k) {
        CellLook &cell = state.preview.cells[k];
        cell.border = false;
        const CodePicture drawn = picture_for_code(values[k]);
        switch (drawn.kind) {
        case CodePicture::Kind::Glyph:
            // A glyph picture makes the cell as large as the picture.
            show_picture(cell, drawn.picture);
            break;
        case CodePicture::Kind::Blank:
            show_picture(cell, Picture::empty());
            cell.border = true;
            break;
        case CodePicture::Kind::None:
            // A code without a picture keeps what the cell shows; after
            // preview_clear that is the empty picture, without border.
            break;
        }
    }
    state.preview.width_text = std::to_string(values[kPredefWidthValue]);
    state.preview.height_text = std::to_string(values[kPredefHeightValue]);
}

void predef_select(State &state, int index)
{
    if (!has_entry(state, index))
        return;
    state.selected = index;
    preview_clear(state);
    preview_render(state);
}

void predef_use(State &state)
{
    brush_predef_clear(state);
    // The brush takes the preview's pictures only; every brush cell keeps its
    // border shown, also where the preview hides it. A glyph picture sizes
    // its cell as everywhere else, and stamping copies that size.
    for (int k = 0; k < kPredefCells; ++k)
        show_picture(state.brush.predef[k], state.preview.cells[k].picture);
    state.brush.mode = "predef";
    show_picture(state.brush.large, Picture::empty());
    state.brush.large.width = 360;
    state.brush.large.height = 360;
}

} // namespace glintmark
