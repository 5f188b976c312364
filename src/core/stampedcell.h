#pragma once

#include "core/cell.h"

namespace glintmark {

// The cell a stamp of a predefined character leaves for one of its codes.
// The stamp brush takes only the preview's pictures and keeps every border
// shown: a glyph code gets its small picture with the border shown and the
// picture's size; the blank code, and a code no glyph picture shows, leave a
// blank-looking cell (empty picture, border shown, 210 x 210) that still
// holds its code.
Cell stamped_cell(Code code);

} // namespace glintmark
