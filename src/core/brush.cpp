/*
 * Applies palette picks, the eraser and "Use" to a BrushState, setting the brush variant and what
 * the info window shows in the same call. Glyph picks clear the predefined preview and show the
 * glyph large; eraser and stamp show an empty large picture at a fixed size. Stamp looks are built
 * from the cell a glyph brush would place, with the border turned on.
 */
#include "core/brush.h"

#include <algorithm>

namespace glintmark {

namespace {

void pick_glyph(BrushState &state, Picture large, Picture small, int code)
{
    state.view.predef.fill(blank_cell());
    show_picture(state.view.large, large);
    state.brush = GlyphBrush{static_cast<Code>(code), small};
}

void show_empty_large(BrushState &state)
{
    show_picture(state.view.large, Picture::empty());
    // The size is set after show_picture so the empty picture always has this size.
    state.view.large.width = 360;
    state.view.large.height = 360;
}

} // namespace

void brush_set_special(BrushState &state, const GlyphCodes &codes, int k)
{
    if (k < 0 || k >= kSpecialCount)
        return;
    // The code table holds the specials first, so letter k reads codes[kSpecialCount + k].
    pick_glyph(state, Picture::special(k), Picture::smallSpecial(k), codes[k]);
}

void brush_set_letter(BrushState &state, const GlyphCodes &codes, int k)
{
    if (k < 0 || k >= kLetterCount)
        return;
    pick_glyph(state, Picture::letter(k), Picture::letter(k), codes[kSpecialCount + k]);
}

void brush_set_eraser(BrushState &state)
{
    state.brush = EraserBrush{};
    show_empty_large(state);
}

void brush_set_stamp(BrushState &state, const StampBlock &block)
{
    state.view.predef = block.looks;
    state.brush = StampBrush{block};
    show_empty_large(state);
}

bool is_stamp(const Brush &brush)
{
    return std::holds_alternative<StampBrush>(brush);
}

CellLook stamp_look(Code code)
{
    // The look any cell holding the code has (a code without a glyph shows
    // the placeholder, so the field never hides a code the scripts get),
    // with the border a stamp leaves shown.
    CellLook look = cell_for_code(code).look;
    look.border = true;
    return look;
}

Cell stamped_cell(Code code)
{
    return {code, stamp_look(code)};
}

StampBlock stamp_block(const BlockCodes &codes, int width, int height)
{
    StampBlock block;
    // The extent is bounded, but looks are built for all kBlockCells codes whatever the extent.
    block.width = std::clamp(width, 0, kBlockColumns);
    block.height = std::clamp(height, 0, kBlockRows);
    block.codes = codes;
    for (int k = 0; k < kBlockCells; ++k)
        block.looks[k] = stamp_look(codes[k]);
    return block;
}

} // namespace glintmark
