// Which palette pick places what a field cell holds, for Pick and
// Ctrl+click.
#include "core/brush.h"
#include "core/palettepick.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace glintmark;

namespace {

// The cell a palette pick at `position` places, as a click with the brush.
Cell placedFrom(const GlyphCodes &codes, int position)
{
    BrushState state;
    if (position < kSpecialCount)
        brush_set_special(state, codes, position);
    else
        brush_set_letter(state, codes, position - kSpecialCount);
    const auto &glyph = std::get<GlyphBrush>(state.brush);
    Cell cell;
    cell.code = glyph.code;
    show_picture(cell.look, glyph.small);
    cell.look.border = false;
    return cell;
}

PalettePick entryAt(int position)
{
    return position < kSpecialCount ? PalettePick{PalettePick::Palette::Special, position}
                                    : PalettePick{PalettePick::Palette::Letters, position - kSpecialCount};
}

TEST(PalettePick, EveryPlacedGlyphLeadsBackToItsOwnEntry)
{
    const GlyphCodes codes = make_glyph_codes();
    // Also the entries that share a code with another: the picture the
    // cell shows tells them apart.
    for (int position = 0; position < kGlyphCount; ++position)
        EXPECT_EQ(palette_pick(placedFrom(codes, position), codes), entryAt(position)) << position;
}

TEST(PalettePick, BlanksGiveTheEraserAndEveryOtherCodeAnEntryThatGivesIt)
{
    const GlyphCodes codes = make_glyph_codes();
    EXPECT_EQ(palette_pick(Cell{}, codes), PalettePick{});
    EXPECT_EQ(palette_pick(cell_for_code(kBlankCode), codes), PalettePick{});
    for (int code = 0; code < 256; ++code) {
        if (code == kBlankCode)
            continue;
        // A cell as a script or a stamp shows the code.
        const Cell cell = stamped_cell(static_cast<Code>(code));
        const auto first = std::find(codes.begin(), codes.end(), code);
        const std::optional<PalettePick> pick = palette_pick(cell, codes);
        if (first == codes.end()) {
            EXPECT_FALSE(pick) << code;
            continue;
        }
        ASSERT_TRUE(pick) << code;
        const int position = pick->palette == PalettePick::Palette::Special ? pick->index
                                                                            : kSpecialCount + pick->index;
        EXPECT_EQ(codes[position], code) << code;
    }
}

} // namespace
