#include "core/field.h"

#include "core/cellnumber.h"
#include "core/geometry.h"

#include <optional>

namespace glintmark {

namespace {

void pick_glyph(State &state, Picture large, Picture small, int code)
{
    brush_predef_clear(state);
    show_picture(state.brush.large, large);
    state.brush.small = small;
    state.brush.mode = "pic";
    state.brush.code = std::to_string(code);
}

} // namespace

void brush_set_special(State &state, int k)
{
    if (k < 0 || k >= kSpecialCount)
        return;
    pick_glyph(state, Picture::special(k), Picture::smallSpecial(k), state.glyph_codes[k]);
}

void brush_set_letter(State &state, int k)
{
    if (k < 0 || k >= kLetterCount)
        return;
    pick_glyph(state, Picture::letter(k), Picture::letter(k), state.glyph_codes[kSpecialCount + k]);
}

void brush_set_eraser(State &state)
{
    state.brush.mode = "clear";
    show_picture(state.brush.large, Picture::empty());
    state.brush.large.width = 360;
    state.brush.large.height = 360;
}

void brush_predef_clear(State &state)
{
    state.brush.predef.fill(blank_cell());
}

bool field_click(State &state, int k)
{
    if (k < 0 || k >= kFieldCells)
        return false;
    CellLook &cell = state.field[k];
    const std::string &mode = state.brush.mode;
    if (mode == "pic") {
        show_picture(cell, state.brush.small);
        cell.border = false;
        state.logo_cells[k] = state.brush.code;
    } else if (mode == "clear") {
        show_picture(cell, Picture::empty());
        cell.border = true;
        cell.height = 210;
        cell.width = 210;
        state.logo_cells[k] = "32";
    } else if (mode == "predef") {
        return field_stamp(state, k);
    } else {
        return false;
    }
    rebuild_scripts(state.logo_cells, state.scripts);
    return true;
}

bool field_stamp(State &state, int k)
{
    if (k < 0 || k >= kFieldCells)
        return false;
    // The stamp carries its own codes and extent, taken together with its
    // pictures when it was armed.
    const int W = state.brush.stamp_width;
    const int H = state.brush.stamp_height;
    if (W < 0 || W > kBlockColumns || H < 0 || H > kBlockRows)
        return false;
    const int row = k / kFieldColumns;
    const int column = k % kFieldColumns;
    // The block must end in the row where it starts and not run below row 3.
    if (column + W > kFieldColumns || row + H > kFieldRows)
        return false;

    for (int i = 0; i < H; ++i) {
        for (int j = 0; j < W; ++j) {
            const int dest = k + kFieldColumns * i + j;
            const int src = kBlockColumns * i + j;
            state.field[dest] = state.brush.predef[src];
            state.logo_cells[dest] = std::to_string(state.brush.stamp_codes[src]);
        }
    }
    rebuild_scripts(state.logo_cells, state.scripts);
    return true;
}

void field_reset(State &state)
{
    state.logo_cells.fill("32");
    state.field.fill(blank_cell());
    rebuild_scripts(state.logo_cells, state.scripts);
}

} // namespace glintmark
