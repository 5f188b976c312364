#pragma once

// Helpers for the composing tests: fields and blocks written as rows of
// text, one character a cell.

#include "core/cell.h"
#include "core/letters.h"
#include "predef/predef.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace glintmark::testing {

// '.' is the blank code; any other character is its own code.
inline Code code_of_char(char c)
{
    return c == '.' ? kBlankCode : static_cast<Code>(static_cast<unsigned char>(c));
}

inline char char_of_code(Code code)
{
    if (code == kBlankCode)
        return '.';
    return code > 32 && code < 127 ? static_cast<char>(code) : '?';
}

// A field whose cells show codes the way typing does, row by row from the
// top left; cells the rows do not reach are `fill`.
inline FieldCells field_of(std::initializer_list<std::string_view> rows, char fill = '.')
{
    FieldCells cells;
    cells.fill(cell_for_code(code_of_char(fill)));
    int row = 0;
    for (std::string_view text : rows) {
        for (int column = 0; column < static_cast<int>(text.size()) && column < kFieldColumns; ++column)
            cells[cell_index(row, column)] = cell_for_code(code_of_char(text[column]));
        ++row;
    }
    return cells;
}

// One row of a field's codes as text, 40 characters.
inline std::string row_text(const FieldCells &cells, int row)
{
    std::string out;
    for (int column = 0; column < kFieldColumns; ++column)
        out += char_of_code(cells[cell_index(row, column)].code);
    return out;
}

// A predefined character drawn as rows of text; its size is the longest row
// by the number of rows unless given.
inline Predef predef_of(std::string name, std::initializer_list<std::string_view> rows,
                        int width = -1, int height = -1)
{
    Predef p;
    p.name = std::move(name);
    int row = 0;
    int longest = 0;
    for (std::string_view text : rows) {
        for (int column = 0; column < static_cast<int>(text.size()); ++column)
            p.codes[row * kBlockColumns + column] = code_of_char(text[column]);
        longest = std::max(longest, static_cast<int>(text.size()));
        ++row;
    }
    p.width = width < 0 ? longest : width;
    p.height = height < 0 ? row : height;
    return p;
}

} // namespace glintmark::testing
