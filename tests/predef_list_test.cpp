#include "core/field.h"
#include "core/field.h"
#include "document/session.h"
#include "predef/predeflist.h"

#include "predef_support.h"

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
    EXPECT_FALSE(predef_use(state));
    Session session;
    session.useSelected();
    for (const CellLook &cell : session.brush().view.predef)
        EXPECT_EQ(cell, kBlank);
    EXPECT_TRUE(is_stamp(session.brush().brush));
    EXPECT_EQ(session.brush().view.large, (CellLook{Picture::empty(), true, 360, 360}));

    session.pressField(0);
    session.releaseField();
    EXPECT_EQ(session.document().cells(), blank_field());
    EXPECT_FALSE(session.document().canUndo());
}

TEST_F(PredefListTest, UseTakesTheLooksWithEveryBorderShown)
{
    add_entry(state, "mix", make_slot({{0, 65}, {11, 44}, {12, 96}}, 3, 2));
    predef_select(state, 0);
    const std::optional<StampBlock> block = predef_use(state);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->width, 3);
    EXPECT_EQ(block->height, 2);
    EXPECT_EQ(block->codes[11], 44);
    EXPECT_EQ(block->looks[0], (CellLook{Picture::letter(29), true, 210, 210}));
    EXPECT_EQ(block->looks[11], (CellLook{Picture::letter(7), true, 75, 210}));
    // A code without a glyph picture shows the placeholder on the field.
    EXPECT_EQ(block->looks[12], (CellLook{Picture::placeholder(), true, 210, 210}));
    EXPECT_EQ(block->looks[1], kBlank);

    BrushState brush;
    brush_set_special(brush, make_glyph_codes(), 3);
    brush_set_stamp(brush, *block);
    EXPECT_EQ(brush.view.predef, block->looks);
    EXPECT_EQ(brush.view.large, (CellLook{Picture::empty(), true, 360, 360}));
}

TEST_F(PredefListTest, StampTakesCodesSizeAndLooksFromTheEntryThatWasUsed)
{
    // "Use" on A, then a click on B in the list: the stamp is still A, whole.
    add_entry(state, "A", make_slot({{0, 65}, {1, 66}}, 2, 1));
    add_entry(state, "B", make_slot({{0, 145}, {1, 146}, {2, 147}, {10, 148}, {11, 149}, {12, 150}}, 3, 2));
    predef_select(state, 0);
    const std::optional<StampBlock> used = predef_use(state);
    predef_select(state, 1);
    ASSERT_TRUE(used);

    const std::vector<CellWrite> writes = brush_writes(blank_field(), StampBrush{*used}, 41);
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0], (CellWrite{41, Cell{65, CellLook{Picture::letter(29), true, 210, 210}}}));
    EXPECT_EQ(writes[1], (CellWrite{42, Cell{66, CellLook{Picture::letter(30), true, 210, 210}}}));
}
