#pragma once

#include "core/code.h"
#include "core/geometry.h"
#include "core/picture.h"

#include <array>

namespace glintmark {

// One cell of the logo field: the code the scripts get and the look the
// field shows.
struct Cell {
    Code code = kBlankCode;
    CellLook look = blank_cell();

    constexpr bool isBlank() const { return code == kBlankCode; }
    constexpr bool operator==(const Cell &) const = default;
};

using FieldCells = std::array<Cell, kFieldCells>;

// The start-up field: every cell blank.
FieldCells blank_field();

// The codes of a field, row by row.
FieldCodes codes_of(const FieldCells &cells);

// The cell that shows a code the way a glyph brush would place it: the
// glyph's small picture without a border; the blank cell for 32; the
// placeholder picture, without a border, for a code no glyph picture shows.
Cell cell_for_code(Code code);

// A field that shows the codes as a glyph brush would have placed them.
FieldCells cells_for_codes(const FieldCodes &codes);

} // namespace glintmark
