#pragma once

#include "core/cell.h"
#include "core/glyphs.h"

#include <array>
#include <variant>

namespace glintmark {

// A glyph picked from a palette: the code it places and the picture a placed
// cell shows.
struct GlyphBrush {
    Code code = kBlankCode;
    Picture small;
    constexpr bool operator==(const GlyphBrush &) const = default;
};

// "NO PIC": blanks a cell.
struct EraserBrush {
    constexpr bool operator==(const EraserBrush &) const = default;
};

// A predefined character made the brush by "Use": its codes, its extent and
// the looks of its cells, all taken together from the entry that was used.
struct StampBlock {
    int width = 0;  // 0 to 10
    int height = 0; // 0 to 4
    BlockCodes codes{};
    std::array<CellLook, kBlockCells> looks{};
    bool operator==(const StampBlock &) const = default;
};

struct StampBrush {
    StampBlock block;
    bool operator==(const StampBrush &) const = default;
};

using Brush = std::variant<GlyphBrush, EraserBrush, StampBrush>;

// What the info window shows of the brush: the large picture under
// "Currently Selected:" and the 4 x 10 pictures of the predefined brush.
struct BrushView {
    CellLook large{Picture::empty(), true, 405, 315};
    std::array<CellLook, kBlockCells> predef{};
    bool operator==(const BrushView &) const = default;
};

// The brush and how it is shown. The start-up brush places code 32 with the
// empty picture.
struct BrushState {
    Brush brush = GlyphBrush{};
    BrushView view;
    bool operator==(const BrushState &) const = default;
};

// Palette picks: the glyph becomes the brush, with its code from the table,
// and the predefined brush pictures go blank.
void brush_set_special(BrushState &state, const GlyphCodes &codes, int k); // k = 0..23
void brush_set_letter(BrushState &state, const GlyphCodes &codes, int k);  // k = 0..90
// "NO PIC": the eraser. The predefined brush pictures stay as they were.
void brush_set_eraser(BrushState &state);
// "Use": the block becomes the brush and its looks the predefined brush
// pictures.
void brush_set_stamp(BrushState &state, const StampBlock &block);

bool is_stamp(const Brush &brush);

// The look a stamped cell gets for a code: the glyph picture (sized by it)
// with the border shown, the blank cell for 32, the placeholder picture for a
// code that no glyph picture shows.
CellLook stamp_look(Code code);
// The cell a stamp leaves for one of its codes: the code with its stamp look.
Cell stamped_cell(Code code);
// The block "Use" makes of a predefined character's codes and extent. An
// extent outside 10 x 4 is bounded there.
StampBlock stamp_block(const BlockCodes &codes, int width, int height);

} // namespace glintmark
