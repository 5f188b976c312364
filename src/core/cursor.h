#pragma once

#include "core/cell.h"

#include <string>

namespace glintmark {

// The keyboard cursor on the logo field: a row (0 to 3) and a column (0 to
// 39). Every move keeps it inside the field.
struct Cursor {
    int row = 0;
    int column = 0;

    constexpr int cell() const { return cell_index(row, column); }
    constexpr bool operator==(const Cursor &) const = default;
};

// The nearest cursor inside the field.
Cursor clamp_cursor(Cursor cursor);

enum class CursorKey { Left, Right, Up, Down, Home, End, Enter };

// Arrows move one cell and stop at the field's edges (no wrapping); Home and
// End go to the first and last column of the row; Enter goes to the start of
// the next row, and on the last row to the start of that row.
Cursor move_cursor(Cursor cursor, CursorKey key);

// "column 13, row 4": counted from 1, as the user reads them.
std::string position_text(Cursor cursor);

// What a typing key did. accepted is false when the key changed nothing;
// status then says why, if there is anything to say. cells and cursor are
// the field and cursor after the key (the ones given when not accepted).
struct TypeResult {
    bool accepted = false;
    FieldCells cells;
    Cursor cursor;
    std::string status;
};

// Places the Letters glyph of `ch` (its own code, looking as the palette
// brush places it: small picture, border hidden) at the cursor and moves
// right; in the last column the cursor stays. The space blanks the cell and
// moves right. A character the palettes have no glyph for changes nothing.
TypeResult type_char(const FieldCells &cells, Cursor cursor, char32_t ch);

// Backspace: blanks the cell left of the cursor and moves there; in the
// first column it does nothing (it does not reach into the row above).
TypeResult backspace(const FieldCells &cells, Cursor cursor);

// Delete: blanks the cell at the cursor; the cursor stays.
TypeResult delete_at(const FieldCells &cells, Cursor cursor);

} // namespace glintmark
