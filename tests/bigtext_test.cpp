#include "predef/bigtext.h"

#include "compose_support.h"
#include "core/brush.h"

#include <gtest/gtest.h>

#include <vector>

using namespace glintmark;
using namespace glintmark::testing;

namespace {

// A small library: "H" 3 x 2 with a blank in its block, "I" 1 x 2, digits and
// a sign, letters that exist in one case only, "x" and "X" both, a ten-wide
// "W" and a "." without any cell.
std::vector<Predef> library()
{
    return {
        predef_of("H", {"H.H", "HHH"}),
        predef_of("I", {"I", "I"}),
        predef_of("4", {"4.4", "444"}),
        predef_of("2", {"22", "2."}),
        predef_of("-", {"--"}),
        predef_of("o", {"oo", "oo"}),
        predef_of("E", {"EE"}),
        predef_of("x", {"x"}),
        predef_of("X", {"XX"}),
        predef_of("W", {"WWWWWWWWWW"}),
        predef_of(".", {}),
    };
}

// Every cell of the field shows ':' so the cells a layout leaves alone show.
FieldCells backdrop() { return field_of({}, ':'); }

std::string colons(int n) { return std::string(n, ':'); }
std::string pad(std::string row) { return row + colons(kFieldColumns - static_cast<int>(row.size())); }

struct LayoutCase {
    const char *text;
    int gap;
    int space;
    bool centre;
    int start;
    int used;
    std::string row0;
    std::string row1;
};

class BigTextLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(BigTextLayout, PlacesEachCharacterAsItsStampWouldAndMeasuresTheWidth)
{
    const LayoutCase &c = GetParam();
    const std::vector<Predef> lib = library();
    const BigTextResult result = lay_out_big_text(c.text, lib, backdrop(), {c.gap, c.space, c.centre, c.start});
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.error, "");
    EXPECT_TRUE(result.missing.empty());
    EXPECT_EQ(result.too_wide_by, 0);
    EXPECT_EQ(result.used_columns, c.used);
    EXPECT_EQ(row_text(result.cells, 0), pad(c.row0));
    EXPECT_EQ(row_text(result.cells, 1), pad(c.row1));
    // Nothing is higher than two rows here: the rows below stay as they were.
    EXPECT_EQ(row_text(result.cells, 2), colons(40));
    EXPECT_EQ(row_text(result.cells, 3), colons(40));
}

INSTANTIATE_TEST_SUITE_P(
    Table, BigTextLayout,
    ::testing::Values(
        // Gaps between characters are left as they were.
        LayoutCase{"HI", 1, 3, false, 0, 5, "H.H:I", "HHH:I"},
        LayoutCase{"HI", 0, 3, false, 0, 4, "H.HI", "HHHI"},
        LayoutCase{"HI", 3, 3, false, 0, 7, "H.H:::I", "HHH:::I"},
        // A space moves on by its width alone, without a gap of its own.
        LayoutCase{"H I", 1, 3, false, 0, 8, "H.H::::I", "HHH::::I"},
        LayoutCase{"H I", 0, 1, false, 0, 5, "H.H:I", "HHH:I"},
        LayoutCase{"H  I", 2, 2, false, 0, 10, "H.H::::::I", "HHH::::::I"},
        // Leading spaces count, trailing spaces take no room.
        LayoutCase{" I", 1, 3, false, 0, 4, ":::I", ":::I"},
        LayoutCase{"I  ", 1, 3, false, 0, 1, "I", "I"},
        // From a start column, up to the last column.
        LayoutCase{"HI", 1, 3, false, 10, 5, colons(10) + "H.H:I", colons(10) + "HHH:I"},
        LayoutCase{"HI", 1, 3, false, 35, 5, colons(35) + "H.H:I", colons(35) + "HHH:I"},
        // Centred: the first column is (40 - used) / 2, rounded down.
        LayoutCase{"HI", 1, 3, true, 0, 5, colons(17) + "H.H:I", colons(17) + "HHH:I"},
        LayoutCase{"HHI", 2, 3, true, 0, 11, colons(14) + "H.H::H.H::I", colons(14) + "HHH::HHH::I"},
        LayoutCase{"HI", 1, 3, true, 30, 5, colons(17) + "H.H:I", colons(17) + "HHH:I"},
        // Digits and signs are found by their names like letters.
        LayoutCase{"4-2", 1, 3, false, 0, 9, "4.4:--:22", "444::::2."},
        // The other case when the exact one is missing; the exact one wins.
        LayoutCase{"O", 1, 3, false, 0, 2, "oo", "oo"},
        LayoutCase{"e", 1, 3, false, 0, 2, "EE", ""},
        LayoutCase{"xX", 1, 3, false, 0, 4, "x:XX", ""},
        // A character without cells takes no room but is followed by a gap.
        LayoutCase{"H.I", 1, 3, false, 0, 6, "H.H::I", "HHH::I"},
        LayoutCase{"I.", 1, 3, false, 0, 2, "I", "I"},
        // Exactly the forty columns.
        LayoutCase{"WWWW", 0, 3, false, 0, 40, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", ""},
        LayoutCase{"WWWW", 0, 3, true, 0, 40, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", ""}));

TEST(BigText, StampedCellsLookAsAStampLeavesThem)
{
    const std::vector<Predef> lib = library();
    const FieldCells over = field_of({"ABCDEF"});
    const BigTextResult result = lay_out_big_text("H", lib, over, {});
    ASSERT_TRUE(result.ok);
    // The glyph picture with the border shown; the blank of the block as a
    // blank cell, written over what was there.
    EXPECT_EQ(result.cells[0], stamped_cell('H'));
    EXPECT_TRUE(result.cells[0].look.border);
    EXPECT_EQ(result.cells[1], Cell{});
    EXPECT_EQ(result.cells[40], stamped_cell('H'));
    // Outside the block nothing changes.
    EXPECT_EQ(result.cells[3], over[3]);
    EXPECT_EQ(result.cells[80], over[80]);
}

struct RefusalCase {
    const char *text;
    BigTextOptions options;
    int used;
    std::vector<std::string> missing;
    int too_wide_by;
    std::string error;
};

class BigTextRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(BigTextRefusal, ChangesNothingAndSaysWhy)
{
    const RefusalCase &c = GetParam();
    const std::vector<Predef> lib = library();
    const FieldCells over = backdrop();
    const BigTextResult result = lay_out_big_text(c.text, lib, over, c.options);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.cells, over);
    EXPECT_EQ(result.used_columns, c.used);
    EXPECT_EQ(result.missing, c.missing);
    EXPECT_EQ(result.too_wide_by, c.too_wide_by);
    EXPECT_EQ(result.error, c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BigTextRefusal,
    ::testing::Values(
        // Missing characters are named once each, in the order of the text,
        // and take no room.
        RefusalCase{"HZ", {}, 3, {"Z"}, 0, "no predefined character for \"Z\""},
        RefusalCase{"Z?HZ", {}, 3, {"Z", "?"}, 0, "no predefined character for \"Z\", \"?\""},
        RefusalCase{"H\xc3\xa9", {}, 3, {"\xc3\xa9"}, 0, "no predefined character for \"\xc3\xa9\""},
        // Too wide, by how much.
        RefusalCase{"WWWW", {1, 3, false, 0}, 43, {}, 3, "too wide by 3 columns"},
        RefusalCase{"WWWW", {1, 3, true, 0}, 43, {}, 3, "too wide by 3 columns"},
        RefusalCase{"HI", {1, 3, false, 36}, 5, {}, 1, "too wide by 1 column"},
        RefusalCase{"WWWZW", {0, 3, false, 0}, 40, {"Z"}, 0, "no predefined character for \"Z\""},
        RefusalCase{"WWWWZ", {1, 3, false, 0}, 43, {"Z"}, 3,
                    "no predefined character for \"Z\"; too wide by 3 columns"},
        // Nothing to place, and options outside their ranges.
        RefusalCase{"", {}, 0, {}, 0, "no text"},
        RefusalCase{"H", {4, 3, false, 0}, 0, {}, 0, "the gap must be 0 to 3 columns"},
        RefusalCase{"H", {-1, 3, false, 0}, 0, {}, 0, "the gap must be 0 to 3 columns"},
        RefusalCase{"H", {1, 0, false, 0}, 0, {}, 0, "a space must be 1 to 10 columns wide"},
        RefusalCase{"H", {1, 11, false, 0}, 0, {}, 0, "a space must be 1 to 10 columns wide"},
        RefusalCase{"H", {1, 3, false, 40}, 0, {}, 0, "the start column must lie in the row (0 to 39)"},
        RefusalCase{"H", {1, 3, false, -1}, 0, {}, 0, "the start column must lie in the row (0 to 39)"}));

TEST(BigText, ACharacterWithADamagedSizeIsRefused)
{
    std::vector<Predef> lib = library();
    lib.push_back(predef_of("K", {"KK"}, 11, 1));
    const BigTextResult result = lay_out_big_text("HK", lib, backdrop(), {});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "no usable size for \"K\"");
    EXPECT_EQ(result.cells, backdrop());
}

TEST(BigText, OnlySpacesPlaceNothing)
{
    const std::vector<Predef> lib = library();
    const BigTextResult result = lay_out_big_text("   ", lib, backdrop(), {});
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.used_columns, 0);
    EXPECT_EQ(result.cells, backdrop());
}

TEST(BigText, TheFirstOfTwoEntriesWithOneNameIsUsed)
{
    std::vector<Predef> lib = {predef_of("A", {"1"}), predef_of("A", {"22"})};
    const BigTextResult result = lay_out_big_text("A", lib, backdrop(), {});
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(row_text(result.cells, 0), pad("1"));
}

TEST(BigText, StatusCountsTheUsedColumns)
{
    const std::vector<Predef> lib = library();
    EXPECT_EQ(big_text_status(lay_out_big_text("HI", lib, backdrop(), {})), "uses 5 of 40 columns");
    EXPECT_EQ(big_text_status(lay_out_big_text("WWWW", lib, backdrop(), {})), "uses 43 of 40 columns");
}

} // namespace

// A matched block of glyphs (text drawn in a font) is laid out as big text
// is: at the top row, blanks included, from the start column or centred, and
// refused by as many columns as it is too wide.
struct GlyphBlockCase {
    const char *name;
    int width;
    bool centre;
    int start;
    int first;       // where the block lands, -1 when refused
    int tooWideBy;
};

void PrintTo(const GlyphBlockCase &c, std::ostream *out) { *out << c.name; }

class GlyphBlockLayout : public ::testing::TestWithParam<GlyphBlockCase> {};

TEST_P(GlyphBlockLayout, LandsAtTheTopRowOrIsRefused)
{
    const GlyphBlockCase &c = GetParam();
    const int height = 2;
    std::vector<Code> codes;
    for (int k = 0; k < c.width * height; ++k)
        codes.push_back(k % 3 == 0 ? kBlankCode : static_cast<Code>('A' + k % 26));
    BigTextOptions options;
    options.centre = c.centre;
    options.start_column = c.start;
    const BigTextResult result = lay_out_glyph_block(codes, c.width, height, backdrop(), options);
    EXPECT_EQ(result.used_columns, c.width);
    EXPECT_EQ(result.too_wide_by, c.tooWideBy);
    EXPECT_EQ(big_text_status(result), "uses " + std::to_string(c.width) + " of 40 columns");
    if (c.first < 0) {
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, "too wide by " + std::to_string(c.tooWideBy)
                                    + (c.tooWideBy == 1 ? " column" : " columns"));
        EXPECT_EQ(result.cells, backdrop());
        return;
    }
    ASSERT_TRUE(result.ok) << result.error;
    FieldCells expected = backdrop();
    for (int row = 0; row < height; ++row)
        for (int j = 0; j < c.width; ++j)
            expected[cell_index(row, c.first + j)] = cell_for_code(codes[row * c.width + j]);
    EXPECT_EQ(result.cells, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, GlyphBlockLayout,
    ::testing::Values(GlyphBlockCase{"from_the_cursor", 6, false, 5, 5, 0},
                      GlyphBlockCase{"to_the_last_column", 6, false, 34, 34, 0},
                      GlyphBlockCase{"one_too_many", 6, false, 35, -1, 1},
                      GlyphBlockCase{"centred", 7, true, 30, 16, 0},
                      GlyphBlockCase{"centred_whole_row", 40, true, 0, 0, 0},
                      GlyphBlockCase{"centred_too_wide", 43, true, 0, -1, 3}),
    [](const auto &info) { return std::string(info.param.name); });

// Text of fewer rows than the field goes lower down: its top lands in the
// start row, the rows above keep what they had, and text that would reach
// below the field is refused by how many rows.
struct RowCase {
    const char *name;
    int startRow;
    bool ok;
    int tooTallBy;
    std::string error;
};

void PrintTo(const RowCase &c, std::ostream *out) { *out << c.name; }

class BigTextRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(BigTextRows, PredefinedCharactersAndFontBlocksStartInTheChosenRow)
{
    const RowCase &c = GetParam();
    const std::vector<Predef> lib = library();
    BigTextOptions options;
    options.start_column = 20;
    options.start_row = c.startRow;
    const std::vector<Code> codes = {'A', kBlankCode, 'B', 'C'}; // 2 x 2
    const BigTextResult fromLibrary = lay_out_big_text("HI", lib, backdrop(), options);
    const BigTextResult fromFont = lay_out_glyph_block(codes, 2, 2, backdrop(), options);
    for (const BigTextResult *result : {&fromLibrary, &fromFont}) {
        EXPECT_EQ(result->ok, c.ok);
        EXPECT_EQ(result->too_tall_by, c.tooTallBy);
        EXPECT_EQ(result->error, c.error);
    }
    if (!c.ok) {
        EXPECT_EQ(fromLibrary.cells, backdrop());
        EXPECT_EQ(fromFont.cells, backdrop());
        return;
    }
    for (int row = 0; row < kFieldRows; ++row) {
        const bool inText = row == c.startRow || row == c.startRow + 1;
        const std::string library_row = !inText ? colons(40)
                                        : row == c.startRow ? pad(colons(20) + "H.H:I")
                                                            : pad(colons(20) + "HHH:I");
        const std::string font_row = !inText ? colons(40)
                                     : row == c.startRow ? pad(colons(20) + "A.")
                                                         : pad(colons(20) + "BC");
        EXPECT_EQ(row_text(fromLibrary.cells, row), library_row) << "row " << row;
        EXPECT_EQ(row_text(fromFont.cells, row), font_row) << "row " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BigTextRows,
    ::testing::Values(RowCase{"top", 0, true, 0, ""}, RowCase{"second", 1, true, 0, ""},
                      RowCase{"third_reaches_the_bottom", 2, true, 0, ""},
                      RowCase{"fourth_is_one_too_low", 3, false, 1, "too tall by 1 row from row 4"},
                      RowCase{"below_the_field", 4, false, 0, "the start row must lie in the field (0 to 3)"},
                      RowCase{"above_the_field", -1, false, 0, "the start row must lie in the field (0 to 3)"}),
    [](const auto &info) { return std::string(info.param.name); });
