#pragma once

#include "core/block.h"
#include "core/field.h"

#include <vector>

namespace glintmark {

enum class FlipAxis {
    Horizontal, // each row reads backwards, left for right
    Vertical,   // the rows swap top for bottom
};

// Flips the area's cells in place (for the whole logo pass
// whole_field_selection()). Horizontally a glyph with a mirror twin becomes
// its twin, shown as that code's glyph with the border the cell had; every
// other cell moves as it is. Only the cells that change are written, so a
// symmetric area writes nothing; flipping twice gives the start.
std::vector<CellWrite> flip_writes(const FieldCells &cells, Selection area, FlipAxis axis);

// The cells of the area that a horizontal flip moves without mirroring
// them, because the glyph set has no mirror image of their glyph: how many,
// and their codes, each once, in reading order.
struct Unmirrored {
    int cells = 0;
    std::vector<Code> codes;
    bool operator==(const Unmirrored &) const = default;
};
Unmirrored unmirrored_cells(const FieldCells &cells, Selection area);

} // namespace glintmark
