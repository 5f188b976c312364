/*
 * Moves the keyboard cursor over the field and applies typing keys to a copy of the cells. Each
 * key clamps the cursor first. It then builds a TypeResult either through place, which copies the
 * field and writes one cell, or through unchanged, which returns the field as given plus an
 * optional reason. type_char checks the console refusal before the glyph lookup, so a misread code
 * reports its real problem.
 */
#include "core/cursor.h"

#include "core/consolecode.h"
#include "core/letters.h"

#include <algorithm>

namespace glintmark {

namespace {

TypeResult unchanged(const FieldCells &cells, Cursor cursor, std::string status = {})
{
    return {false, cells, cursor, std::move(status)};
}

TypeResult place(const FieldCells &cells, Cursor at, const Cell &cell, Cursor after)
{
    // The whole field is copied into the result; the caller's cells are left as they were.
    TypeResult result{true, cells, after, {}};
    result.cells[at.cell()] = cell;
    return result;
}

} // namespace

Cursor clamp_cursor(Cursor cursor)
{
    return {std::clamp(cursor.row, 0, kFieldRows - 1), std::clamp(cursor.column, 0, kFieldColumns - 1)};
}

Cursor move_cursor(Cursor cursor, CursorKey key)
{
    // Clamped first, so a cursor given outside the field moves from its nearest cell.
    Cursor c = clamp_cursor(cursor);
    switch (key) {
    case CursorKey::Left:
        --c.column;
        break;
    case CursorKey::Right:
        ++c.column;
        break;
    case CursorKey::Up:
        --c.row;
        break;
    case CursorKey::Down:
        ++c.row;
        break;
    case CursorKey::Home:
        c.column = 0;
        break;
    case CursorKey::End:
        c.column = kFieldColumns - 1;
        break;
    case CursorKey::Enter:
        ++c.row;
        c.column = 0;
        break;
    }
    // This second clamp is what stops moves at the edges. Left in column 0 gives -1, which clamps
    // back to 0. Enter on row 3 gives row 4, which clamps to 3, so the cursor lands at the start
    // of the last row.
    return clamp_cursor(c);
}

std::string position_text(Cursor cursor)
{
    return "column " + std::to_string(cursor.column + 1) + ", row " + std::to_string(cursor.row + 1);
}

TypeResult type_char(const FieldCells &cells, Cursor cursor, char32_t ch)
{
    const Cursor at = clamp_cursor(cursor);
    // In column 39, Right clamps back to 39, so the cursor stays on the cell just typed.
    const Cursor next = move_cursor(at, CursorKey::Right);
    if (ch == U' ')
        return place(cells, at, Cell{}, next);
    // A key whose code the console would misread says so rather than that
    // it has no glyph.
    if (ch <= 255) {
        // Only characters 0 to 255 can be console codes; wider characters go straight to the glyph
        // lookup.
        if (const std::string refusal = console_code_refusal(static_cast<Code>(ch)); !refusal.empty())
            return unchanged(cells, at, refusal);
    }
    const auto code = letter_code(ch);
    if (!code)
        return unchanged(cells, at, "no glyph for " + describe_char(ch));
    return place(cells, at, cell_for_code(*code), next);
}

TypeResult backspace(const FieldCells &cells, Cursor cursor)
{
    const Cursor at = clamp_cursor(cursor);
    if (at.column == 0)
        return unchanged(cells, at);
    const Cursor left = move_cursor(at, CursorKey::Left);
    return place(cells, left, Cell{}, left);
}

TypeResult delete_at(const FieldCells &cells, Cursor cursor)
{
    const Cursor at = clamp_cursor(cursor);
    return place(cells, at, Cell{}, at);
}

} // namespace glintmark
