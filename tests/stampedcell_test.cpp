#include "core/brush.h"

#include <gtest/gtest.h>

#include <vector>

using namespace glintmark;

namespace {

struct StampCase {
    Code code;
    CellLook look;
};

// What choosing an entry, "Use" and a click on the field leave: a glyph
// keeps the border the stamp brush shows and takes its picture's size; the
// blank looks blank; the palette's apostrophe (96) shows its picture; a code
// without a picture (0, 200) shows the placeholder, so the field never hides
// a code the scripts get.
const std::vector<StampCase> kCases{
    {65, {Picture::letter(29), true, 210, 210}},
    {145, {Picture::smallSpecial(0), true, 210, 210}},
    {44, {Picture::letter(7), true, 75, 210}},
    {39, {Picture::letter(8), true, 120, 210}},
    {95, {Picture::letter(14), true, 210, 210}},
    {96, {Picture::letter(8), true, 120, 210}},
    {0, {Picture::placeholder(), true, 210, 210}},
    {200, {Picture::placeholder(), true, 210, 210}},
    {32, blank_cell()},
};

TEST(StampedCell, GivesTheLookOfAStampedCode)
{
    for (const StampCase &c : kCases) {
        const Cell cell = stamped_cell(c.code);
        EXPECT_EQ(cell.code, c.code);
        EXPECT_EQ(cell.look, c.look) << "code " << int(c.code);
    }
}

} // namespace
