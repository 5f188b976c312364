/*
 * Rectangle editing on the logo field, done on copies of the cell array so the input field is
 * never changed. Selections are first put in order and brought inside the field. Copy, blank and
 * paste are the building blocks: Centre Logo and shift_cells copy a block, blank where it came
 * from, then paste it at the new column, so a block may overlap its old place without leaving
 * stale cells. Text import and export map between blocks and plain lines through the Letters
 * tables. Two checkers name the first cell or character that console_code_refusal rejects.
 */
#include "core/block.h"

#include "core/consolecode.h"
#include "core/letters.h"

#include <algorithm>

namespace glintmark {

namespace {

// Selections built by hand may have swapped or outside corners; going through selection_between
// gives top <= bottom and left <= right inside the field before any loop indexes cells.
Selection clamp_selection(Selection s)
{
    return selection_between({s.top, s.left}, {s.bottom, s.right});
}

// A refusal carries the unchanged field, so a caller can take cells from any FieldEdit without
// first checking ok.
FieldEdit refused(const FieldCells &cells, Selection selection, std::string reason)
{
    return {false, cells, selection, std::move(reason)};
}

} // namespace

// Each corner is clamped on its own, then min and max give the top-left and bottom-right,
// whichever corner came first.
Selection selection_between(Cursor a, Cursor b)
{
    a = clamp_cursor(a);
    b = clamp_cursor(b);
    return {std::min(a.row, b.row), std::min(a.column, b.column), std::max(a.row, b.row),
            std::max(a.column, b.column)};
}

Selection whole_field_selection()
{
    return {0, 0, kFieldRows - 1, kFieldColumns - 1};
}

// Cells are taken row by row, matching Block::at (row * width + column); a selection from row 1,
// column 5 to row 2, column 7 gives 6 cells.
Block copy_block(const FieldCells &cells, Selection selection)
{
    const Selection s = clamp_selection(selection);
    Block block{s.width(), s.height(), {}};
    block.cells.reserve(static_cast<std::size_t>(block.width * block.height));
    for (int row = s.top; row <= s.bottom; ++row) {
        for (int column = s.left; column <= s.right; ++column)
            block.cells.push_back(cells[cell_index(row, column)]);
    }
    return block;
}

FieldCells blank_selection(const FieldCells &cells, Selection selection)
{
    const Selection s = clamp_selection(selection);
    FieldCells out = cells;
    for (int row = s.top; row <= s.bottom; ++row) {
        for (int column = s.left; column <= s.right; ++column)
            out[cell_index(row, column)] = Cell{};
    }
    return out;
}

// Both calls read the unchanged input, so the block holds the cells as they were before blanking.
CutResult cut_block(const FieldCells &cells, Selection selection)
{
    return {copy_block(cells, selection), blank_selection(cells, selection)};
}

// The pasted part is cut at the field's edge: with 40 columns, a 10-wide block at column 35 writes
// only its first 5 columns (40 - 35).
FieldCells paste_block(const FieldCells &cells, const Block &block, Cursor at)
{
    const Cursor origin = clamp_cursor(at);
    FieldCells out = cells;
    const int rows = std::min(block.height, kFieldRows - origin.row);
    const int columns = std::min(block.width, kFieldColumns - origin.column);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            out[cell_index(origin.row + row, origin.column + column)] = block.at(row, column);
    }
    return out;
}

// A code letter_char has no character for becomes '.'.
std::string block_text(const Block &block)
{
    std::string text;
    for (int row = 0; row < block.height; ++row) {
        if (row > 0)
            text += '\n';
        for (int column = 0; column < block.width; ++column)
            text += letter_char(block.at(row, column).code).value_or('.');
    }
    return text;
}

// Cells are checked in row order and the first refusal wins; row and column are counted from 1 in
// the message.
std::string block_code_problem(const Block &block)
{
    for (int row = 0; row < block.height; ++row) {
        for (int column = 0; column < block.width; ++column) {
            const std::string refusal = console_code_refusal(block.at(row, column).code);
            if (!refusal.empty())
                return "row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1)
                       + " of the block: " + refusal;
        }
    }
    return {};
}

std::string text_code_problem(std::string_view text)
{
    const std::u32string chars = decode_utf8(text);
    int line = 1;
    int column = 0;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char32_t ch = chars[i];
        if (ch == U'\r' || ch == U'\n') {
            // "\r\n" counts as one break, as in block_from_text, so both number lines the same
            // way.
            if (ch == U'\r' && i + 1 < chars.size() && chars[i + 1] == U'\n')
                ++i;
            ++line;
            column = 0;
            continue;
        }
        ++column;
        // Only characters that fit in 0..255 are handed to console_code_refusal; any other
        // character passes this check.
        if (ch > 255)
            continue;
        const std::string refusal = console_code_refusal(static_cast<Code>(ch));
        if (!refusal.empty())
            return "line " + std::to_string(line) + ", column " + std::to_string(column) + " of the text: " + refusal;
    }
    return {};
}

Block block_from_text(std::string_view text)
{
    std::vector<std::vector<Cell>> rows;
    std::vector<Cell> line;
    bool open = false; // a line has begun since the last break
    const std::u32string chars = decode_utf8(text);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char32_t ch = chars[i];
        if (ch == U'\r' || ch == U'\n') {
            if (ch == U'\r' && i + 1 < chars.size() && chars[i + 1] == U'\n')
                ++i;
            // A break always ends a row, even an empty one: "AB\n\nC" gives three rows ("AB", "",
            // "C") of width 2, while "AB\n" gives one row because open is false after the last
            // break.
            rows.push_back(std::move(line));
            line.clear();
            open = false;
            continue;
        }
        open = true;
        // Characters past the last field column are dropped, but the line still counts as begun.
        if (line.size() >= static_cast<std::size_t>(kFieldColumns))
            continue;
        const auto code = letter_code(ch);
        line.push_back(code ? cell_for_code(*code) : Cell{});
    }
    if (open)
        rows.push_back(std::move(line));
    if (rows.size() > static_cast<std::size_t>(kFieldRows))
        rows.resize(kFieldRows);

    Block block;
    block.height = static_cast<int>(rows.size());
    for (const auto &row : rows)
        block.width = std::max(block.width, static_cast<int>(row.size()));
    // Text made only of breaks has rows but no width; height is set to 0 so isEmpty holds.
    if (block.width == 0) {
        // Only empty lines: nothing to paste.
        block.height = 0;
        return block;
    }
    // Every cell starts blank, so rows shorter than the widest are padded with blanks on the
    // right.
    block.cells.assign(static_cast<std::size_t>(block.width * block.height), Cell{});
    for (int r = 0; r < block.height; ++r)
        std::copy(rows[r].begin(), rows[r].end(), block.cells.begin() + r * block.width);
    return block;
}

FieldEdit centre_logo(const FieldCells &cells)
{
    int first = kFieldColumns;
    int last = -1;
    // Every cell of every row is scanned, so the used columns span all rows together.
    for (int k = 0; k < kFieldCells; ++k) {
        if (cells[k].isBlank())
            continue;
        first = std::min(first, column_of(k));
        last = std::max(last, column_of(k));
    }
    if (last < 0)
        return refused(cells, whole_field_selection(), "the field is blank: nothing to centre");
    const int width = last - first + 1;
    // Used columns 3 to 12 give width 10 and target (40 - 10) / 2 = 15, so they move to columns 15
    // to 24.
    const int target = (kFieldColumns - width) / 2;
    const Selection used{0, first, kFieldRows - 1, last};
    const Block block = copy_block(cells, used);
    // Blanking before pasting matters when the old and new column ranges overlap.
    const FieldCells moved = paste_block(blank_selection(cells, used), block, {0, target});
    return {true, moved, {0, target, kFieldRows - 1, target + width - 1}, {}};
}

FieldEdit shift_cells(const FieldCells &cells, Selection selection, ShiftDirection direction)
{
    const Selection s = clamp_selection(selection);
    const bool left = direction == ShiftDirection::Left;
    const int step = left ? -1 : 1;
    const bool atEdge = left ? s.left == 0 : s.right == kFieldColumns - 1;

    Selection source = s;
    Selection moved = s;
    // At the edge the selection stays put and its cells slide inside it: shifting columns 0 to 4
    // left needs column 0 blank, pastes columns 1 to 4 at 0 to 3 and leaves column 4 blank.
    if (atEdge) {
        // The edge column drops off the field: only blanks may go.
        const int edge = left ? s.left : s.right;
        for (int row = s.top; row <= s.bottom; ++row) {
            if (!cells[cell_index(row, edge)].isBlank())
                return refused(cells, s, "a glyph would be pushed off the field");
        }
        // A one-column selection at the edge has nothing left to move; its already blank column is
        // returned as is.
        if (s.width() == 1)
            return {true, blank_selection(cells, s), s, {}};
        if (left)
            ++source.left;
        else
            --source.right;
    } else {
        moved.left += step;
        moved.right += step;
    }
    const Block block = copy_block(cells, source);
    // The whole selection is blanked first, so the column the cells leave ends up blank.
    const FieldCells out = paste_block(blank_selection(cells, s), block, {source.top, source.left + step});
    return {true, out, moved, {}};
}

} // namespace glintmark
