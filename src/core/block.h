#pragma once

#include "core/cell.h"
#include "core/cursor.h"

#include <string>
#include <string_view>
#include <vector>

namespace glintmark {

// A rectangle of field cells, its corners included: rows top to bottom,
// columns left to right, always inside the field.
struct Selection {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;

    constexpr int width() const { return right - left + 1; }
    constexpr int height() const { return bottom - top + 1; }
    constexpr bool contains(int row, int column) const
    {
        return row >= top && row <= bottom && column >= left && column <= right;
    }
    constexpr bool operator==(const Selection &) const = default;
};

// The rectangle with corners a and b, in either order; corners outside the
// field are brought in first.
Selection selection_between(Cursor a, Cursor b);
// The whole field.
Selection whole_field_selection();

// A block of cells as the clipboard holds it: width x height cells (at most
// 40 x 4), row by row, each with its code and look.
struct Block {
    int width = 0;
    int height = 0;
    std::vector<Cell> cells;

    const Cell &at(int row, int column) const { return cells[row * width + column]; }
    bool isEmpty() const { return width == 0 || height == 0; }
    bool operator==(const Block &) const = default;
};

// Copy: the selected cells.
Block copy_block(const FieldCells &cells, Selection selection);
// Delete: the selected cells become blank.
FieldCells blank_selection(const FieldCells &cells, Selection selection);

// Cut: the selected cells as a block, and the field with them blanked.
struct CutResult {
    Block block;
    FieldCells cells;
};
CutResult cut_block(const FieldCells &cells, Selection selection);

// Paste: the block with its top left corner at the cursor, every cell of
// the block written (blanks too); the part beyond the field's right or
// bottom edge is left out.
FieldCells paste_block(const FieldCells &cells, const Block &block, Cursor at);

// The block as plain text for other programs: a line a row, joined by
// "\n" without one after the last; a blank is a space, a code the palettes
// have is its character, any other code a dot. Rows keep their full width.
std::string block_text(const Block &block);

// Where a block holds a code that can never stand in a say text ("row 1,
// column 3 of the block: code 10 would end the console line"); empty when
// it holds none. Such a block is never pasted.
std::string block_code_problem(const Block &block);

// Where plain text holds a character whose code can never stand in a say
// text ("line 1, column 7 of the text: code 34 would end the quoted text"),
// counting lines as block_from_text does and columns in characters; empty
// when it holds none. Line breaks only part the rows. Such text is never
// pasted: a quote would otherwise come out as a blank without a word.
std::string text_code_problem(std::string_view text);

// Plain text from another program as a block: a row a line ("\n", "\r\n" or
// "\r"; an ending line break adds no row), a cell a character. Printable
// characters with a Letters glyph become that glyph as typing places it;
// any other character becomes a blank cell, so the rest of its line keeps
// its columns. Rows after the fourth and cells after the fortieth are left
// out; shorter lines are filled with blanks to the longest line's width.
Block block_from_text(std::string_view text);

// A change of the whole field that can be refused. ok false: cells is the
// field as it was and reason says why. selection is where the moved cells
// now are.
struct FieldEdit {
    bool ok = false;
    FieldCells cells;
    Selection selection;
    std::string reason;
};

// Centre Logo: the used columns (from the first to the last column with a
// non-blank cell in any row) move so that the first of them becomes
// (40 - their width) / 2, rounded down. All rows move together. Refused on a
// blank field. selection: the used columns, all rows, where they now are.
FieldEdit centre_logo(const FieldCells &cells);

enum class ShiftDirection { Left, Right };

// Moves the selected cells one column; the column they leave becomes blank
// and the cells they move onto are written over. The selection moves with
// them; at the field's edge it stays where it is and its cells move inside
// it. Refused when a non-blank cell would be pushed off the field. For the
// whole field pass whole_field_selection().
FieldEdit shift_cells(const FieldCells &cells, Selection selection, ShiftDirection direction);

} // namespace glintmark
