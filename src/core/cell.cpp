/*
 * Builds field cells from codes: code_look picks the picture, and an empty picture leaves Cell's
 * default blank look.
 */
#include "core/cell.h"

#include "core/glyphs.h"

namespace glintmark {

FieldCells blank_field()
{
    FieldCells cells;
    cells.fill(Cell{});
    return cells;
}

FieldCodes codes_of(const FieldCells &cells)
{
    FieldCodes codes{};
    for (int k = 0; k < kFieldCells; ++k)
        codes[k] = cells[k].code;
    return codes;
}

Cell cell_for_code(Code code)
{
    Cell cell;
    cell.code = code;
    const Picture picture = code_look(code);
    if (!picture.isEmpty()) {
        show_picture(cell.look, picture);
        // The border is turned off after show_picture, so a placed glyph cell never shows one.
        cell.look.border = false;
    }
    return cell;
}

FieldCells cells_for_codes(const FieldCodes &codes)
{
    FieldCells cells;
    for (int k = 0; k < kFieldCells; ++k)
        cells[k] = cell_for_code(codes[k]);
    return cells;
}

} // namespace glintmark
