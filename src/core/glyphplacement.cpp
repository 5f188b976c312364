/*
 * Works out where glyphs made from a picture land, and writes them into a copy of the field.
 * picture_area picks the target cells, lay_glyphs stamps a row-by-row list of codes into them, and
 * default_picture_blanks decides whether blank codes overwrite cells when the user has not chosen.
 */
#include "core/glyphplacement.h"

#include <algorithm>

namespace glintmark {

Selection picture_area(const std::optional<Selection> &selected, Cursor corner, PlaceAt at)
{
    if (selected)
        return *selected;
    if (at == PlaceAt::Centre)
        return whole_field_selection();
    // Clamping pulls a corner past the field back in, so a corner at row 9 becomes row kFieldRows
    // - 1 and the area still holds at least one cell.
    const int row = std::clamp(corner.row, 0, kFieldRows - 1);
    const int column = std::clamp(corner.column, 0, kFieldColumns - 1);
    return Selection{row, column, kFieldRows - 1, kFieldColumns - 1};
}

FieldCells lay_glyphs(const FieldCells &field, std::span<const Code> codes, Selection area, StampBlanks blanks)
{
    FieldCells laid = field;
    // The product is taken in size_t. A wrong count returns the field unchanged rather than laying
    // only part of the codes.
    if (codes.size() != static_cast<std::size_t>(area.width()) * static_cast<std::size_t>(area.height()))
        return laid;
    for (int row = 0; row < area.height(); ++row) {
        for (int column = 0; column < area.width(); ++column) {
            const Code code = codes[static_cast<std::size_t>(row * area.width() + column)];
            if (code == kBlankCode && blanks == StampBlanks::Skip)
                continue;
            laid[cell_index(area.top + row, area.left + column)] = cell_for_code(code);
        }
    }
    return laid;
}

StampBlanks default_picture_blanks(const FieldCells &field)
{
    // A field with no cells also counts as empty, so blanks are written.
    const bool empty = std::all_of(field.begin(), field.end(), [](const Cell &cell) { return cell.isBlank(); });
    return empty ? StampBlanks::Write : StampBlanks::Skip;
}

} // namespace glintmark
