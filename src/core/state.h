#pragma once

#include "core/geometry.h"
#include "core/glyphs.h"
#include "core/picture.h"
#include "script/script.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace glintmark {

// The brush: what a click on the logo field or the editor grid applies.
struct Brush {
    std::string mode = "pic";   // "pic", "clear" or "predef"; any other text does nothing
    std::string code = "32";    // decimal text of the code a glyph brush places
    Picture small;              // the picture a glyph brush places
    CellLook large{Picture::empty(), true, 405, 315}; // what the user sees of the selection
    std::array<CellLook, 40> predef{}; // the predefined brush pictures, 4 rows of 10
    // The block stamp's codes and extent, taken with its pictures by "Use".
    BlockCodes stamp_codes = blank_block_codes();
    int stamp_width = 0;
    int stamp_height = 0;

    bool operator==(const Brush &) const = default;
};

enum class Layout { Compose, Edit };

struct State {
    // The logo field: codes as decimal text and the look of each cell.
    LogoCells logo_cells;
    std::array<CellLook, kFieldCells> field{};
    GlyphCodes glyph_codes{};
    Scripts scripts;
    Brush brush;

    Layout layout = Layout::Compose;
};

// Start-up state: every logo cell "32" and blank, the glyph code table
// filled, the scripts of an all-blank field (built without a rebuild).
void state_init(State &state);

} // namespace glintmark
