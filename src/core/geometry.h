#pragma once

#include "core/code.h"

#include <array>

namespace glintmark {

// The logo field: 4 rows of 40 cells, cell k = 40 x row + column.
constexpr int kFieldRows = 4;
constexpr int kFieldColumns = 40;
constexpr int kFieldCells = kFieldRows * kFieldColumns; // 160

// A predefined character's block: at most 4 rows of 10 cells, cell
// 10 x row + column.
constexpr int kBlockRows = 4;
constexpr int kBlockColumns = 10;
constexpr int kBlockCells = kBlockRows * kBlockColumns; // 40

constexpr int cell_index(int row, int column) { return row * kFieldColumns + column; }
constexpr int row_of(int k) { return k / kFieldColumns; }
constexpr int column_of(int k) { return k % kFieldColumns; }
constexpr bool is_field_cell(int k) { return k >= 0 && k < kFieldCells; }

// The codes of the whole field, row by row.
using FieldCodes = std::array<Code, kFieldCells>;
// The codes of a block, row by row, 10 to a row.
using BlockCodes = std::array<Code, kBlockCells>;

constexpr FieldCodes blank_field_codes()
{
    FieldCodes codes{};
    codes.fill(kBlankCode);
    return codes;
}

constexpr BlockCodes blank_block_codes()
{
    BlockCodes codes{};
    codes.fill(kBlankCode);
    return codes;
}

} // namespace glintmark
