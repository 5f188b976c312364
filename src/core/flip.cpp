/*
 * Builds the writes that flip a rectangle of the field, and lists the glyphs a horizontal flip
 * leaves unmirrored. Both functions put the corners in order with selection_between and walk the
 * area in reading order. flip_writes reads only from the unchanged cells array, so every target
 * takes its pre-flip source even where sources and targets overlap.
 */
#include "core/flip.h"

#include "core/mirror.h"

#include <algorithm>

namespace glintmark {

namespace {

// The cell as its mirror image shows it.
Cell mirrored_cell(const Cell &cell)
{
    // A code that is its own mirror keeps the whole cell; a different twin is rebuilt from its
    // code and takes only the old border.
    const Code twin = mirror_code(cell.code);
    if (twin == cell.code)
        return cell;
    Cell out = cell_for_code(twin);
    out.look.border = cell.look.border;
    return out;
}

} // namespace

std::vector<CellWrite> flip_writes(const FieldCells &cells, Selection area, FlipAxis axis)
{
    const Selection s = selection_between({area.top, area.left}, {area.bottom, area.right});
    std::vector<CellWrite> writes;
    for (int row = s.top; row <= s.bottom; ++row) {
        for (int column = s.left; column <= s.right; ++column) {
            const int k = cell_index(row, column);
            Cell cell;
            // Horizontally column c takes column left + right − c: in an area spanning columns 3
            // to 7, column 4 takes 6 and column 5 stays; vertically row r takes top + bottom − r
            // the same way.
            if (axis == FlipAxis::Horizontal)
                cell = mirrored_cell(cells[cell_index(row, s.left + s.right - column)]);
            else
                cell = cells[cell_index(s.top + s.bottom - row, column)];
            if (cell != cells[k])
                writes.push_back({k, cell});
        }
    }
    return writes;
}

Unmirrored unmirrored_cells(const FieldCells &cells, Selection area)
{
    const Selection s = selection_between({area.top, area.left}, {area.bottom, area.right});
    Unmirrored out;
    for (int row = s.top; row <= s.bottom; ++row) {
        for (int column = s.left; column <= s.right; ++column) {
            const Code code = cells[cell_index(row, column)].code;
            if (mirrors_truly(code))
                continue;
            ++out.cells;
            if (std::find(out.codes.begin(), out.codes.end(), code) == out.codes.end())
                out.codes.push_back(code);
        }
    }
    return out;
}

} // namespace glintmark
