/*
 * Checks the block tools of the 4 by 40 field: corner-to-corner selections, copy, cut, clipped
 * paste, text export and import, centring, one-column shifts and new characters made from a
 * selection. Fields and blocks are turned into rows of text through char_of_code, with '.' for a
 * blank, so each expectation reads as a picture of the field. Short expected rows go through
 * padded before they are compared with a whole field.
 */
#include "core/block.h"

#include "compose_support.h"
#include "predef/predeffromblock.h"

#include <gtest/gtest.h>

#include <vector>

using namespace glintmark;
using namespace glintmark::testing;

namespace {

std::string dots(int n) { return std::string(n, '.'); }
// Fills a row out to kFieldColumns with dots, so "AB" gains 38; the row must not be longer than
// the field.
std::string pad(const std::string &row) { return row + dots(kFieldColumns - static_cast<int>(row.size())); }

// The block's rows as text, '.' for a blank.
std::vector<std::string> rows_of(const Block &block)
{
    std::vector<std::string> rows;
    for (int r = 0; r < block.height; ++r) {
        std::string row;
        for (int c = 0; c < block.width; ++c)
            row += char_of_code(block.at(r, c).code);
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> rows_of(const FieldCells &cells)
{
    std::vector<std::string> rows;
    for (int r = 0; r < kFieldRows; ++r)
        rows.push_back(row_text(cells, r));
    return rows;
}

std::vector<std::string> padded(std::vector<std::string> rows)
{
    // resize adds empty rows, which pad turns into 40 dots, and drops any rows past the fourth;
    // {"AB"} becomes "AB" plus 38 dots, then three all-dot rows.
    rows.resize(kFieldRows);
    for (std::string &row : rows)
        row = pad(row);
    return rows;
}

// Bounds are top row, left column, bottom row and right column, each the minimum or maximum of the
// two corners taken separately, so {0, 9} and {3, 1} give {0, 1, 3, 9}. Corners outside the field
// are clamped to it. Width and height count both ends, so columns 2 to 5 are 4 wide.
TEST(Selection, IsNormalisedFromTwoCornersInsideTheField)
{
    struct Case {
        Cursor a;
        Cursor b;
        Selection s;
    };
    const std::vector<Case> cases{
        {{1, 2}, {2, 5}, {1, 2, 2, 5}},
        {{2, 5}, {1, 2}, {1, 2, 2, 5}},
        {{0, 9}, {3, 1}, {0, 1, 3, 9}},
        {{2, 7}, {2, 7}, {2, 7, 2, 7}},
        {{-1, -5}, {9, 99}, {0, 0, 3, 39}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(selection_between(c.a, c.b), c.s);
    EXPECT_EQ(whole_field_selection(), (Selection{0, 0, 3, 39}));
    EXPECT_EQ((Selection{1, 2, 2, 5}).width(), 4);
    EXPECT_EQ((Selection{1, 2, 2, 5}).height(), 2);
}

const FieldCells kSample = field_of({"ABCDEFG", "HIJKLMN", "OPQRSTU", "VWXYZ01"});

TEST(Blocks, CopyTakesTheSelectedCellsWithTheirLooks)
{
    // Takes rows 1 to 2 and columns 2 to 4. The next check compares a whole Cell, so the look
    // travels with the code.
    const Block block = copy_block(kSample, selection_between({1, 2}, {2, 4}));
    EXPECT_EQ(rows_of(block), (std::vector<std::string>{"JKL", "QRS"}));
    EXPECT_EQ(block.at(0, 0), kSample[cell_index(1, 2)]);
    const Block all = copy_block(kSample, whole_field_selection());
    EXPECT_EQ(all.width, 40);
    EXPECT_EQ(all.height, 4);
    EXPECT_EQ(all.cells.size(), 160u);
}

TEST(Blocks, CutAndDeleteBlankOnlyTheSelection)
{
    const Selection s = selection_between({0, 1}, {1, 2});
    // A cut is a copy plus a field in which exactly the selected cells are reset to default Cells,
    // the same field blank_selection gives.
    const CutResult cut = cut_block(kSample, s);
    EXPECT_EQ(rows_of(cut.block), (std::vector<std::string>{"BC", "IJ"}));
    EXPECT_EQ(rows_of(cut.cells), padded({"A..DEFG", "H..KLMN", "OPQRSTU", "VWXYZ01"}));
    EXPECT_EQ(cut.cells, blank_selection(kSample, s));
    EXPECT_EQ(cut.cells[1], Cell{});
}

struct PasteCase {
    Cursor at;
    std::vector<std::string> rows;
};

class BlockPaste : public ::testing::TestWithParam<PasteCase> {};

// The expected rows keep the block's '.' where a ':' was, so blank cells in a block overwrite the
// field instead of letting it show through. Cells past the right or bottom edge are dropped.
TEST_P(BlockPaste, WritesEveryCellClippedAtTheEdges)
{
    // A 3 x 2 block with a blank in it, pasted over a field full of ':'.
    const Block block = copy_block(field_of({"ab.", "cde"}), selection_between({0, 0}, {1, 2}));
    const FieldCells over = field_of({}, ':');
    EXPECT_EQ(rows_of(paste_block(over, block, GetParam().at)), GetParam().rows);
}

// Cases splice the block into a row of colons. At {1, 10} a row is 10 colons, then "ab.", then the
// 27 colons from index 13, 40 in all.
const std::string kColons(40, ':');

INSTANTIATE_TEST_SUITE_P(
    Table, BlockPaste,
    ::testing::Values(
        PasteCase{{0, 0}, {"ab." + kColons.substr(3), "cde" + kColons.substr(3), kColons, kColons}},
        PasteCase{{1, 10}, {kColons, kColons.substr(0, 10) + "ab." + kColons.substr(13),
                            kColons.substr(0, 10) + "cde" + kColons.substr(13), kColons}},
        // Right edge: only the columns that fit.
        PasteCase{{0, 38}, {kColons.substr(0, 38) + "ab", kColons.substr(0, 38) + "cd", kColons, kColons}},
        // Bottom edge: only the rows that fit.
        PasteCase{{3, 0}, {kColons, kColons, kColons, "ab." + kColons.substr(3)}},
        // Both edges at once.
        PasteCase{{3, 39}, {kColons, kColons, kColons, kColons.substr(0, 39) + "a"}}));

TEST(Blocks, PastingAnEmptyBlockChangesNothing)
{
    EXPECT_EQ(paste_block(kSample, Block{}, {1, 1}), kSample);
}

// Rows are joined by newlines, with none after the last. Default cells show as spaces, so row 0
// ends in two spaces for columns 5 and 6. Codes with no character, 145 and 0 here, show as '.'.
TEST(BlockText, RowsAsTextWithDotsForCodesWithoutCharacter)
{
    FieldCells cells = field_of({"Hi 4!", "a_'z"});
    cells[cell_index(0, 2)] = Cell{};
    cells[cell_index(1, 4)] = cell_for_code(145); // a special glyph
    cells[cell_index(1, 5)] = cell_for_code(96);  // the palette's apostrophe
    cells[cell_index(1, 6)] = cell_for_code(0);
    const Block block = copy_block(cells, selection_between({0, 0}, {1, 6}));
    EXPECT_EQ(block_text(block), "Hi 4!  \na_'z.'.");
    EXPECT_EQ(block_text(Block{}), "");
}

struct TextCase {
    std::string_view text;
    std::vector<std::string> rows;
};

class TextImport : public ::testing::TestWithParam<TextCase> {};

// Each line becomes a row, and the block is as wide as its longest line, with short rows ending in
// blanks. Each cell must be either a default Cell or exactly cell_for_code of its code.
TEST_P(TextImport, PrintableCharactersBecomeLetterGlyphsARowALine)
{
    const Block block = block_from_text(GetParam().text);
    EXPECT_EQ(rows_of(block), GetParam().rows);
    EXPECT_EQ(block.cells.size(), static_cast<std::size_t>(block.width * block.height));
    for (const Cell &cell : block.cells)
        EXPECT_EQ(cell, cell.isBlank() ? Cell{} : cell_for_code(cell.code));
}

// \n, \r\n and a lone \r all end a line. A final line break adds no row, but an empty line between
// two others stays as a blank row. Each two-byte UTF-8 sequence fills one blank column. Text made
// only of line breaks gives no block.
INSTANTIATE_TEST_SUITE_P(
    Table, TextImport,
    ::testing::Values(
        TextCase{"HELLO", {"HELLO"}},
        TextCase{"AB\nC", {"AB", "C."}},
        TextCase{"AB\r\nC\r\n", {"AB", "C."}},
        TextCase{"AB\rC", {"AB", "C."}},
        TextCase{"A\n\nB", {"A", ".", "B"}},
        // Characters without a glyph keep their place as blanks.
        TextCase{"a~b\tc|d", {"a.b.c.d"}},
        TextCase{"\xc3\xa9t\xc3\xa9", {".t."}},
        TextCase{"it's", {"it's"}},
        // Four rows and forty columns at most.
        TextCase{"1\n2\n3\n4\n5\n6", {"1", "2", "3", "4"}},
        TextCase{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz",
                 {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn"}},
        // Nothing to paste.
        TextCase{"", {}},
        TextCase{"\n\n", {}}));

TEST(BlockText, TextRoundTripsThroughTheClipboard)
{
    const Block block = copy_block(field_of({"Hi 42", "a.b!?"}), selection_between({0, 0}, {1, 4}));
    EXPECT_EQ(block_from_text(block_text(block)), block);
}

struct EditCase {
    std::vector<std::string> before;
    bool ok;
    std::vector<std::string> after;
    Selection selection;
};

// The span of columns used in any row moves so it starts at (40 - width) / 2, rounded down, and
// the selection covers all rows of the moved span. A field with no glyph is refused with a reason;
// its cells stay unchanged and the whole field is selected.
TEST(CentreLogo, MovesTheUsedColumnsToTheMiddle)
{
    const std::vector<EditCase> cases{
        // Two columns wide: first column (40 - 2) / 2 = 19.
        {{"AB"}, true, {dots(19) + "AB"}, {0, 19, 3, 20}},
        // The used columns run over all rows: 5 to 10, six wide, to 17.
        {{dots(5) + "A", "", dots(10) + "B"}, true, {dots(17) + "A", "", dots(22) + "B"}, {0, 17, 3, 22}},
        // Odd widths round down: 3 wide goes to 18.
        {{dots(30) + "A.C"}, true, {dots(18) + "A.C"}, {0, 18, 3, 20}},
        // Already in the middle: nothing moves.
        {{dots(19) + "AB"}, true, {dots(19) + "AB"}, {0, 19, 3, 20}},
        // 39 wide from column 1: to column 0.
        {{"." + std::string(39, 'x')}, true, {std::string(39, 'x')}, {0, 0, 3, 38}},
        {{std::string(40, 'x')}, true, {std::string(40, 'x')}, {0, 0, 3, 39}},
        // Blank field: refused.
        {{}, false, {}, whole_field_selection()},
    };
    for (const EditCase &c : cases) {
        const FieldCells before = field_of({});
        FieldCells field = before;
        // Only non-'.' characters are written, so every other cell keeps the look field_of({})
        // gave it.
        for (int r = 0; r < static_cast<int>(c.before.size()); ++r) {
            for (int col = 0; col < static_cast<int>(c.before[r].size()); ++col) {
                if (c.before[r][col] != '.')
                    field[cell_index(r, col)] = cell_for_code(code_of_char(c.before[r][col]));
            }
        }
        const FieldEdit edit = centre_logo(field);
        EXPECT_EQ(edit.ok, c.ok) << c.before.size();
        EXPECT_EQ(rows_of(edit.cells), padded(c.ok ? c.after : c.before));
        EXPECT_EQ(edit.selection, c.selection);
        EXPECT_EQ(edit.reason.empty(), c.ok);
    }
}

// The blank with border off in column 39 is not a used column. If it counted, the span would run
// from 0 to 39 and 'A' would stay put instead of moving to (40 - 1) / 2 = 19.
TEST(CentreLogo, ABlankCellWithAnotherLookDoesNotCount)
{
    FieldCells field = field_of({"", "A"});
    field[cell_index(0, 39)].look.border = false; // as the start-up brush leaves it
    const FieldEdit edit = centre_logo(field);
    ASSERT_TRUE(edit.ok);
    EXPECT_EQ(edit.cells[cell_index(1, 19)], cell_for_code('A'));
}

struct ShiftCase {
    std::vector<std::string> before;
    Selection selection;
    ShiftDirection direction;
    bool ok;
    std::vector<std::string> after;
    Selection moved;
};

class Shift : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(Shift, MovesOneColumnOrRefuses)
{
    const ShiftCase &c = GetParam();
    // Each case must list exactly four rows, since all four are read.
    const FieldCells before = field_of({c.before[0], c.before[1], c.before[2], c.before[3]});
    const FieldEdit edit = shift_cells(before, c.selection, c.direction);
    EXPECT_EQ(edit.ok, c.ok);
    EXPECT_EQ(rows_of(edit.cells), c.ok ? padded(c.after) : rows_of(before));
    EXPECT_EQ(edit.selection, c.moved);
    EXPECT_EQ(edit.reason, c.ok ? "" : "a glyph would be pushed off the field");
}

constexpr Selection kAll{0, 0, 3, 39};
constexpr auto L = ShiftDirection::Left;
constexpr auto R = ShiftDirection::Right;

// For {0, 2, 1, 4} to the right, columns 2 to 4 of rows 0 and 1 land on columns 3 to 5,
// overwriting 'f' and 'm'. Column 2 turns blank and the selection follows. At the field's edge the
// selection stays and its cells move inside it, so ".ab" becomes "ab.".
INSTANTIATE_TEST_SUITE_P(
    Table, Shift,
    ::testing::Values(
        // The whole field, its edge column blank: everything moves.
        ShiftCase{{".AB", "..C", "", ""}, kAll, L, true, {"AB", ".C"}, kAll},
        ShiftCase{{".AB", "..C", "", ""}, kAll, R, true, {"..AB", "...C"}, kAll},
        // A glyph in the edge column of any row: refused.
        ShiftCase{{".AB", "", "", "Z"}, kAll, L, false, {}, kAll},
        ShiftCase{{"", "", dots(39) + "Z", ""}, kAll, R, false, {}, kAll},
        // A selection moves with its cells; the cells it moves onto are
        // written over and the column it leaves is blank.
        ShiftCase{{"abcdefg", "hijklmn", "opqrstu", ""}, {0, 2, 1, 4}, R, true,
                  {"ab.cdeg", "hi.jkln", "opqrstu"}, {0, 3, 1, 5}},
        ShiftCase{{"abcdefg", "hijklmn", "opqrstu", ""}, {0, 2, 1, 4}, L, true,
                  {"acde.fg", "hjkl.mn", "opqrstu"}, {0, 1, 1, 3}},
        // At the field's edge the selection stays and its blank edge column
        // drops; a glyph there in a selected row refuses, one in another row
        // does not matter.
        ShiftCase{{".ab", ".cd", "", "Z"}, {0, 0, 1, 2}, L, true, {"ab", "cd", "", "Z"}, {0, 0, 1, 2}},
        ShiftCase{{".ab", "Zcd", "", ""}, {0, 0, 1, 2}, L, false, {}, {0, 0, 1, 2}},
        ShiftCase{{"", dots(37) + "ab.", "", ""}, {1, 37, 1, 39}, R, true, {"", dots(38) + "ab"}, {1, 37, 1, 39}},
        ShiftCase{{"", "", "", dots(39) + "."}, {3, 39, 3, 39}, R, true, {}, {3, 39, 3, 39}}));

// The selected codes go into an unnamed predef, measured without trailing blank columns and rows
// but with leading ones. {1, 1, 3, 6} holds ".AB...", ".C...." and a blank row, so it measures 3
// by 2. An all-blank selection measures 0 by 0 and is still accepted.
TEST(NewCharacterFromSelection, TakesTheCodesAndMeasuresThemAsTheEditorDoes)
{
    const FieldCells field = field_of({"", "..AB...", "..C....", "......."});
    struct Case {
        Selection selection;
        int width;
        int height;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases{
        {{1, 2, 2, 3}, 2, 2, {"AB", "C."}},
        // Trailing blank columns and rows do not count; leading ones do.
        {{1, 1, 3, 6}, 3, 2, {".AB", ".C."}},
        {{0, 2, 2, 3}, 2, 3, {"..", "AB", "C."}},
        {{3, 0, 3, 9}, 0, 0, {}},
    };
    for (const Case &c : cases) {
        const NewCharacter made = predef_from_selection(field, c.selection);
        ASSERT_TRUE(made.ok);
        EXPECT_EQ(made.predef.name, "");
        EXPECT_EQ(made.predef.width, c.width);
        EXPECT_EQ(made.predef.height, c.height);
        // Every cell of the grid outside the copied rows must hold kBlankCode.
        for (int r = 0; r < kBlockRows; ++r) {
            for (int col = 0; col < kBlockColumns; ++col) {
                const bool inside = r < static_cast<int>(c.rows.size()) && col < static_cast<int>(c.rows[r].size());
                EXPECT_EQ(made.predef.at(r, col), inside ? code_of_char(c.rows[r][col]) : kBlankCode);
            }
        }
    }
}

// Ten columns by four rows fits. A selection eleven columns wide is refused with a reason naming
// its width, and the predef stays default.
TEST(NewCharacterFromSelection, RefusesMoreThanTenColumns)
{
    const FieldCells field = field_of({"ABCDEFGHIJK"});
    EXPECT_TRUE(predef_from_selection(field, {0, 0, 3, 9}).ok);
    const NewCharacter made = predef_from_selection(field, {0, 0, 0, 10});
    EXPECT_FALSE(made.ok);
    EXPECT_EQ(made.reason, "a character holds at most 10 columns by 4 rows; the selection is 11 columns wide");
    EXPECT_EQ(made.predef, Predef{});
}

} // namespace
