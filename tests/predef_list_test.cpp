#include "core/field.h"
#include "predef/predeflist.h"

#include "support.h"

#include <gtest/gtest.h>

#include <vector>

using namespace glintmark;
using namespace glintmark::testing;

namespace {

struct PredefListTest : ::testing::Test {
    State state;
    void SetUp() override { state_init(state); }
};

constexpr CellLook kBlank = blank_cell();
// A blank cell whose border the render hid: how a code without picture shows.
constexpr CellLook kNoPicture{Picture::empty(), false, 210, 210};

} // namespace

TEST_F(PredefListTest, RenderDrawsEachCodeAsThePreviewRulesSay)
{
    // Cells: A (letter 29, 14 x 14 px), the green right bracket (small special
    // 0, 14 x 14), a comma (letter 7, 5 px wide), 96 and 0 (no picture), 32.
    add_entry(state, "mix", make_slot({{0, 65}, {1, 145}, {2, 44}, {3, 96}, {4, 0}, {5, 32}}, 10, 4));
    predef_select(state, 0);

    struct Case {
        int cell;
        CellLook look;
    };
    const std::vector<Case> cases{
        {0, {Picture::letter(29), false, 210, 210}},
        {1, {Picture::smallSpecial(0), false, 210, 210}},
        {2, {Picture::letter(7), false, 75, 210}},
        {3, kNoPicture},
        {4, kNoPicture},
        {5, kBlank},
        {39, kBlank},
    };
    for (const Case &c : cases)
        EXPECT_EQ(state.preview.cells[c.cell], c.look) << c.cell;
    EXPECT_EQ(state.preview.width_text, "10");
    EXPECT_EQ(state.preview.height_text, "4");
    EXPECT_EQ(state.selected, 0);
}

TEST_F(PredefListTest, AllSpaceEntryShowsBlankCellsAndItsOwnStoredExtent)
{
    // The stored extent is shown as it is, even where the cells disagree.
    add_entry(state, "empty", make_slot({}, 3, 2));
    predef_select(state, 0);
    for (const CellLook &cell : state.preview.cells)
        EXPECT_EQ(cell, kBlank);
    EXPECT_EQ(state.preview.width_text, "3");
    EXPECT_EQ(state.preview.height_text, "2");
}

TEST_F(PredefListTest, CodeWithoutPictureShowsEmptyAfterAGlyphWasThere)
{
    add_entry(state, "a", make_slot({{0, 65}}, 1, 1));
    predef_select(state, 0);
    ASSERT_EQ(state.preview.cells[0].picture, Picture::letter(29));
    // The stored entry changes (as an edited save does) and is drawn again.
    state.predef_store[0][0] = 96;
    predef_select(state, 0);
    EXPECT_EQ(state.preview.cells[0], kNoPicture);
}

TEST_F(PredefListTest, RenderWithoutClearKeepsThePictureForACodeWithoutOne)
{
    add_entry(state, "a", make_slot({{0, 65}}, 1, 1));
    predef_select(state, 0);
    state.predef_store[0][0] = 96;
    preview_render(state);
    EXPECT_EQ(state.preview.cells[0], (CellLook{Picture::letter(29), false, 210, 210}));
}

TEST_F(PredefListTest, SelectingTheSameEntryAgainDrawsTheSamePreview)
{
    add_entry(state, "a", make_slot({{0, 65}, {12, 159}}, 3, 2));
    predef_select(state, 0);
    const GridView first = state.preview;
    predef_select(state, 0);
    EXPECT_EQ(state.preview, first);
}

TEST_F(PredefListTest, NoSelectionOrAnIndexOutsideTheListChangesNothing)
{
    add_entry(state, "a", make_slot({{0, 65}}, 1, 1));
    preview_render(state); // nothing selected
    EXPECT_EQ(state.preview, (GridView{{}, "0", "0"}));

    predef_select(state, 0);
    const GridView shown = state.preview;
    for (const int index : {-1, 1, 101, 5000}) {
        predef_select(state, index);
        EXPECT_EQ(state.selected, 0) << index;
        EXPECT_EQ(state.preview, shown) << index;
    }
}

TEST_F(PredefListTest, UseRightAfterStartUpGivesABlankBrushThatStampsNothing)
{
    predef_use(state);
    for (const CellLook &cell : state.brush.predef)
        EXPECT_EQ(cell, kBlank);
    EXPECT_EQ(state.brush.mode, "predef");
    EXPECT_EQ(state.brush.large, (CellLook{Picture::empty(), true, 360, 360}));

    const LogoCells before = state.logo_cells;
    state.scripts.saysave = "stale";
    EXPECT_TRUE(field_click(state, 0));
    EXPECT_EQ(state.logo_cells, before);
    EXPECT_NE(state.scripts.saysave, "stale"); // the scripts were rebuilt
}

TEST_F(PredefListTest, UseCopiesThePicturesWithEveryBorderShown)
{
    brush_set_special(state, 3);
    add_entry(state, "mix", make_slot({{0, 65}, {11, 44}, {12, 96}}, 3, 2));
    predef_select(state, 0);
    predef_use(state);

    EXPECT_EQ(state.brush.predef[0], (CellLook{Picture::letter(29), true, 210, 210}));
    EXPECT_EQ(state.brush.predef[11], (CellLook{Picture::letter(7), true, 75, 210}));
    EXPECT_EQ(state.brush.predef[12], kBlank); // the preview hides this border
    EXPECT_EQ(state.brush.predef[1], kBlank);
    EXPECT_EQ(state.brush.mode, "predef");
    EXPECT_EQ(state.brush.large, (CellLook{Picture::empty(), true, 360, 360}));
    // The glyph brush's code and small picture wait for the next palette pick.
    EXPECT_EQ(state.brush.code, "148");
    EXPECT_EQ(state.brush.small, Picture::smallSpecial(3));
}

TEST_F(PredefListTest, UseAfterAnotherUseStartsFromABlankBrush)
{
    add_entry(state, "full", make_slot({{0, 65}, {1, 66}}, 2, 1));
    add_entry(state, "half", make_slot({{0, 67}}, 1, 1));
    predef_select(state, 0);
    predef_use(state);
    predef_select(state, 1);
    predef_use(state);
    EXPECT_EQ(state.brush.predef[0].picture, Picture::letter(31));
    EXPECT_EQ(state.brush.predef[1], kBlank);
}

TEST_F(PredefListTest, StampAfterSelectingAnotherEntryMixesPicturesAndCodes)
{
    // "Use" on A, then a click on B: the stamp shows A's pictures with B's
    // codes and B's size.
    add_entry(state, "A", make_slot({{0, 65}, {1, 66}}, 2, 1));
    add_entry(state, "B", make_slot({{0, 145}, {1, 146}, {2, 147}, {10, 148}, {11, 149}, {12, 150}}, 3, 2));
    predef_select(state, 0);
    predef_use(state);
    predef_select(state, 1);

    ASSERT_TRUE(field_click(state, 41));
    const std::vector<std::pair<int, std::string>> codes{
        {41, "145"}, {42, "146"}, {43, "147"}, {81, "148"}, {82, "149"}, {83, "150"}};
    for (const auto &[cell, code] : codes)
        EXPECT_EQ(state.logo_cells[cell], code) << cell;
    EXPECT_EQ(state.logo_cells[44], "32");
    EXPECT_EQ(state.logo_cells[121], "32");
    EXPECT_EQ(state.field[41], (CellLook{Picture::letter(29), true, 210, 210}));
    EXPECT_EQ(state.field[42], (CellLook{Picture::letter(30), true, 210, 210}));
    EXPECT_EQ(state.field[43], kBlank);
    EXPECT_EQ(state.field[81], kBlank);
}
