#pragma once

#include "core/block.h"
#include "predef/predef.h"

#include <string>

namespace glintmark {

// Sets a character's width and height from its codes as the editor measures
// them: the width is the last column holding a non-blank code, counted from
// 1, over all rows; the height the last row holding one.
void measure_predef(Predef &predef);

// New Character from Selection. ok: predef holds the selected codes at the
// top left of its block (the rest blank), an empty name as "New" gives, and
// its measured size. A selection wider than 10 columns is refused with a
// reason, nothing else changes.
struct NewCharacter {
    bool ok = false;
    Predef predef;
    std::string reason;
};
NewCharacter predef_from_selection(const FieldCells &cells, Selection selection);

} // namespace glintmark
