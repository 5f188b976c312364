// Where glyphs made from a picture land, and what stays under their blank
// cells: the one rule the window and the command line share.

#include "core/glyphplacement.h"

#include "compose_support.h"

#include <gtest/gtest.h>

using namespace glintmark;
using namespace glintmark::testing;

namespace {

// One table row: the optional selected block, the cursor corner and the placement mode go in, and
// area is what picture_area must return; name only labels the case.
struct AreaCase {
    const char *name;
    std::optional<Selection> selected;
    Cursor corner;
    PlaceAt at;
    Selection area;
};

void PrintTo(const AreaCase &c, std::ostream *out) { *out << c.name; }

class PictureArea : public ::testing::TestWithParam<AreaCase> {};

TEST_P(PictureArea, IsTheBlockElseFromTheCornerToTheEdgesElseTheField)
{
    const AreaCase &c = GetParam();
    EXPECT_EQ(picture_area(c.selected, c.corner, c.at), c.area);
}

// The field is 4 rows by 40 columns, so its far corner is {3, 39}. A selected block comes back
// unchanged in either mode. A corner runs to the far corner, and one past the edges, like {7, 45},
// is clamped to {3, 39}. Centre takes the whole field.
INSTANTIATE_TEST_SUITE_P(
    Areas, PictureArea,
    ::testing::Values(
        AreaCase{"block_wins_over_the_corner", Selection{1, 3, 2, 8}, {3, 30}, PlaceAt::Corner, {1, 3, 2, 8}},
        AreaCase{"block_wins_over_centre", Selection{0, 0, 0, 0}, {0, 0}, PlaceAt::Centre, {0, 0, 0, 0}},
        AreaCase{"corner_at_the_origin_is_the_field", std::nullopt, {0, 0}, PlaceAt::Corner, {0, 0, 3, 39}},
        AreaCase{"corner_in_row_two_column_twenty", std::nullopt, {1, 19}, PlaceAt::Corner, {1, 19, 3, 39}},
        AreaCase{"corner_in_the_last_cell", std::nullopt, {3, 39}, PlaceAt::Corner, {3, 39, 3, 39}},
        AreaCase{"corner_outside_is_brought_in", std::nullopt, {7, 45}, PlaceAt::Corner, {3, 39, 3, 39}},
        AreaCase{"centre_ignores_the_corner", std::nullopt, {2, 20}, PlaceAt::Centre, {0, 0, 3, 39}}),
    [](const auto &info) { return std::string(info.param.name); });

// A 3 x 2 block of glyphs with a blank in each row, laid at row 1, column 5
// of a field that shows ':' everywhere.
class LayGlyphs : public ::testing::Test {
protected:
    const FieldCells field = field_of({}, ':');
    // Six codes fill the area 3 cells wide by 2 tall, row by row: A, blank, B in row 1, then
    // blank, C, D in row 2.
    const std::vector<Code> codes = {'A', kBlankCode, 'B', kBlankCode, 'C', 'D'};
    const Selection area{1, 5, 2, 7};
};

TEST_F(LayGlyphs, WritingBlanksReplacesTheWholeArea)
{
    // With Write, each blank code becomes a blank cell, which row_text shows as '.'. Rows 0 and 3,
    // outside the area, stay all ':'.
    const FieldCells laid = lay_glyphs(field, codes, area, StampBlanks::Write);
    EXPECT_EQ(row_text(laid, 0), std::string(40, ':'));
    EXPECT_EQ(row_text(laid, 1), ":::::A.B" + std::string(32, ':'));
    EXPECT_EQ(row_text(laid, 2), ":::::.CD" + std::string(32, ':'));
    EXPECT_EQ(row_text(laid, 3), std::string(40, ':'));
    EXPECT_EQ(laid[cell_index(1, 6)], cell_for_code(kBlankCode));
    EXPECT_EQ(laid[cell_index(1, 5)], cell_for_code('A'));
}

TEST_F(LayGlyphs, KeepingTheLogoLeavesItUnderBlankCells)
{
    // With Skip, the field's ':' survives at (1, 6) and (2, 5), the two cells whose code is blank.
    const FieldCells laid = lay_glyphs(field, codes, area, StampBlanks::Skip);
    EXPECT_EQ(row_text(laid, 1), ":::::A:B" + std::string(32, ':'));
    EXPECT_EQ(row_text(laid, 2), "::::::CD" + std::string(32, ':'));
    // The kept cell is the field's own, look and all.
    EXPECT_EQ(laid[cell_index(1, 6)], field[cell_index(1, 6)]);
}

TEST_F(LayGlyphs, CodesThatDoNotFillTheAreaChangeNothing)
{
    // Five codes for six cells, or no codes at all, leave the field exactly as it was rather than
    // filling only part of the area.
    const std::vector<Code> short_of_one(codes.begin(), codes.end() - 1);
    EXPECT_EQ(lay_glyphs(field, short_of_one, area, StampBlanks::Write), field);
    EXPECT_EQ(lay_glyphs(field, {}, area, StampBlanks::Skip), field);
}

TEST(PictureBlanks, AreKeptOverWorkAndWrittenOverAnEmptyField)
{
    // An all-blank field is written over. A single non-blank cell, even in the last cell (3, 39),
    // makes the default keep what is under the blanks.
    EXPECT_EQ(default_picture_blanks(blank_field()), StampBlanks::Write);
    FieldCells one = blank_field();
    one[cell_index(3, 39)] = cell_for_code('x');
    EXPECT_EQ(default_picture_blanks(one), StampBlanks::Skip);
}

} // namespace
