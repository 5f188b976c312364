#include "core/stampedcell.h"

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
// blank and codes without a picture (96, 0, 200) look blank but keep their
// code.
const std::vector<StampCase> kCases{
    {65, {Picture::letter(29), true, 210, 210}},
    {145, {Picture::smallSpecial(0), true, 210, 210}},
    {44, {Picture::letter(7), true, 75, 210}},
    {39, {Picture::letter(8), true, 120, 210}},
    {95, {Picture::letter(14), true, 210, 210}},
    {96, blank_cell()},
    {0, blank_cell()},
    {200, blank_cell()},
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
