#include "core/field.h"
#include "predef/predeflibrary.h"
#include "predef/predeflist.h"

#include "support.h"

#include <gtest/gtest.h>

#include <vector>

using namespace glintmark;
using namespace glintmark::testing;

namespace {

struct PredefListTest : ::testing::Test {
    State state;
    PredefLibrary library;
    void SetUp() override { state_init(state); }
    const GridView &preview() const { return library.preview(); }
};

constexpr CellLook kBlank = blank_cell();
// A blank cell whose border the render hid: how a code without picture shows.
constexpr CellLook kNoPicture{Picture::empty(), false, 210, 210};

} // namespace

TEST_F(PredefListTest, RenderDrawsEachCodeAsThePreviewRulesSay)
{
    // Cells: A (letter 29, 14 x 14 px), the green right bracket (small special
    // 0, 14 x 14), a comma (letter 7, 5 px wide), 96 and 0 (no picture), 32.
    add_entry(library, "mix", make_predef({{0, 65}, {1, 145}, {2, 44}, {3, 96}, {4, 0}, {5, 32}}, 10, 4));
    library.select(0);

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
        EXPECT_EQ(preview().cells[c.cell], c.look) << c.cell;
    EXPECT_EQ(preview().width_text, "10");
    EXPECT_EQ(preview().height_text, "4");
    EXPECT_EQ(library.selectedIndex(), 0);
}

TEST_F(PredefListTest, AllSpaceEntryShowsBlankCellsAndItsOwnStoredExtent)
{
    // The stored extent is shown as it is, even where the cells disagree.
    add_entry(library, "empty", make_predef({}, 3, 2));
    library.select(0);
    for (const CellLook &cell : preview().cells)
        EXPECT_EQ(cell, kBlank);
    EXPECT_EQ(preview().width_text, "3");
    EXPECT_EQ(preview().height_text, "2");
}

TEST_F(PredefListTest, CodeWithoutPictureShowsEmptyAfterAGlyphWasThere)
{
    TempDir dir;
    library.load(dir.path());
    add_entry(library, "a", make_predef({{0, 65}}, 1, 1));
    library.select(0);
    ASSERT_EQ(preview().cells[0].picture, Picture::letter(29));
    // The stored entry changes (as an edited save does) and is drawn again.
    ASSERT_TRUE(library.save(named("a", make_predef({{0, 96}}, 1, 1)), 0));
    EXPECT_EQ(preview().cells[0], kNoPicture);
    EXPECT_EQ(preview_of(make_predef({{0, 96}}, 1, 1)).cells[0], kNoPicture);
}

TEST_F(PredefListTest, SelectingTheSameEntryAgainDrawsTheSamePreview)
{
    add_entry(library, "a", make_predef({{0, 65}, {12, 159}}, 3, 2));
    library.select(0);
    const GridView first = preview();
    library.select(0);
    EXPECT_EQ(preview(), first);
}

TEST_F(PredefListTest, NoSelectionOrAnIndexOutsideTheListChangesNothing)
{
    add_entry(library, "a", make_predef({{0, 65}}, 1, 1));
    // Nothing selected.
    EXPECT_EQ(preview(), (GridView{{}, "0", "0"}));
    EXPECT_EQ(library.selected(), std::nullopt);

    library.select(0);
    const GridView shown = preview();
    for (const int index : {-1, 1, 101, 5000}) {
        library.select(index);
        EXPECT_EQ(library.selectedIndex(), 0) << index;
        EXPECT_EQ(preview(), shown) << index;
    }
}

TEST_F(PredefListTest, UseRightAfterStartUpGivesABlankBrushThatStampsNothing)
{
    predef_use(state, library);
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
    add_entry(library, "mix", make_predef({{0, 65}, {11, 44}, {12, 96}}, 3, 2));
    library.select(0);
    predef_use(state, library);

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
    add_entry(library, "full", make_predef({{0, 65}, {1, 66}}, 2, 1));
    add_entry(library, "half", make_predef({{0, 67}}, 1, 1));
    library.select(0);
    predef_use(state, library);
    library.select(1);
    predef_use(state, library);
    EXPECT_EQ(state.brush.predef[0].picture, Picture::letter(31));
    EXPECT_EQ(state.brush.predef[1], kBlank);
}

TEST_F(PredefListTest, AStampTakesPicturesCodesAndExtentFromTheEntryThatWasUsed)
{
    // "Use" on A, then B is selected and the field clicked: the stamp is A
    // through and through; selecting B changed only the preview.
    add_entry(library, "A", make_predef({{0, 65}, {1, 66}}, 2, 1));
    add_entry(library, "B", make_predef({{0, 145}, {1, 146}, {2, 147}, {10, 148}, {11, 149}, {12, 150}}, 3, 2));
    library.select(0);
    predef_use(state, library);
    const Brush armed = state.brush;
    library.select(1);
    EXPECT_EQ(preview().width_text, "3");
    EXPECT_EQ(state.brush, armed);

    ASSERT_TRUE(field_click(state, 41));
    const std::vector<std::pair<int, std::string>> codes{{41, "65"}, {42, "66"}, {43, "32"}, {81, "32"}};
    for (const auto &[cell, code] : codes)
        EXPECT_EQ(state.logo_cells[cell], code) << cell;
    EXPECT_EQ(state.field[41], (CellLook{Picture::letter(29), true, 210, 210}));
    EXPECT_EQ(state.field[42], (CellLook{Picture::letter(30), true, 210, 210}));
    EXPECT_EQ(state.field[43], kBlank);
    EXPECT_EQ(state.field[81], kBlank);
    // A's width fits where B's would not.
    EXPECT_TRUE(field_click(state, 38));
    EXPECT_EQ(state.logo_cells[39], "66");
}

TEST_F(PredefListTest, StampLooksAreWhatUseGives)
{
    const Predef mix = make_predef({{0, 65}, {11, 44}, {12, 96}}, 3, 2);
    add_entry(library, "mix", mix);
    library.select(0);
    predef_use(state, library);
    EXPECT_EQ(stamp_looks(mix), state.brush.predef);
    EXPECT_EQ(state.brush.stamp_codes, mix.codes);
    EXPECT_EQ(state.brush.stamp_width, 3);
    EXPECT_EQ(state.brush.stamp_height, 2);
}
