#pragma once

#include "core/brush.h"
#include "core/cell.h"

#include <vector>

namespace glintmark {

// One cell to be written: its index and what it becomes.
struct CellWrite {
    int index = 0;
    Cell cell;
    bool operator==(const CellWrite &) const = default;
};

// Where a block stamped with its top left corner at cell k would land.
enum class StampFit {
    Fits,
    PastRowEnd,   // its last column would be past column 39
    BelowLastRow, // its last row would be below row 3
};
StampFit stamp_fit(const StampBlock &block, int k);

// What a stamp does where its block holds a blank: writes it over the field
// (as designed), or leaves the field's cell as it is ("Skip Blank Cells").
enum class StampBlanks { Write, Skip };

// The cells that applying the brush at cell k (0..159) writes:
// - a glyph brush: cell k gets the brush code and its small picture, border
//   hidden (the empty picture leaves the cell's size as it was);
// - the eraser: cell k becomes blank (code 32, 210 x 210, border shown);
// - a block stamp: every cell of the width x height block takes the block's
//   code and look, blanks included unless `blanks` skips them; a block that
//   does not fit writes nothing.
// A brush that would place a code the console would misread writes nothing.
std::vector<CellWrite> brush_writes(const FieldCells &cells, const Brush &brush, int k,
                                    StampBlanks blanks = StampBlanks::Write);

// The field cells a stamp's hover marks with the block's top left at cell k,
// in row order, whether or not the block fits there: writing blanks, every
// cell of the block inside the field; skipping them, only those cells whose
// content the stamp would change.
std::vector<int> stamp_hover_cells(const FieldCells &cells, const StampBlock &block, int k,
                                   StampBlanks blanks);

// The writes that turn one field into another, cell by cell in order.
std::vector<CellWrite> field_writes(const FieldCells &from, const FieldCells &to);

// What a message says about a stamp that does not fit.
const char *stamp_fit_reason(StampFit fit);

} // namespace glintmark
