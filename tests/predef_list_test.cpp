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
    const GridView &preview() const { return library.preview(); }
};

constexpr CellLook kBlank = blank_cell();
// How a code without picture shows: the placeholder, without border.
constexpr CellLook kNoPicture{Picture::placeholder(), false, 210, 210};
// The palette's apostrophe (96): its picture, 8 pixels wide.
constexpr CellLook kApostrophe{Picture::letter(8), false, 120, 210};

} // namespace

TEST_F(PredefListTest, RenderDrawsEachCodeAsThePreviewRulesSay)
{
    // Cells: A (letter 29, 14 x 14 px), the green right bracket (small special
    // 0, 14 x 14), a comma (letter 7, 5 px wide), 96 (the apostrophe), 0 (no
    // picture), 32.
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
        {3, kApostrophe},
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

TEST_F(PredefListTest, CodeWithoutPictureShowsThePlaceholderAfterAGlyphWasThere)
{
    TempDir dir;
    library.load(dir.path());
    add_entry(library, "a", make_predef({{0, 65}}, 1, 1));
    library.select(0);
    ASSERT_EQ(preview().cells[0].picture, Picture::letter(29));
    // The stored entry changes (as an edited save does) and is drawn again.
    ASSERT_TRUE(library.save(named("a", make_predef({{0, 200}}, 1, 1)), 0));
    EXPECT_EQ(preview().cells[0], kNoPicture);
    EXPECT_EQ(preview_of(make_predef({{0, 200}}, 1, 1)).cells[0], kNoPicture);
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
    const StampBlock block = predef_use(library);
    EXPECT_EQ(block, StampBlock{stamp_block(Predef{}.codes, 0, 0)});
    BrushState brush;
    brush_set_stamp(brush, block);
    for (const CellLook &cell : brush.view.predef)
        EXPECT_EQ(cell, kBlank);
    EXPECT_TRUE(is_stamp(brush.brush));
    EXPECT_EQ(brush.view.large, (CellLook{Picture::empty(), true, 360, 360}));
    EXPECT_TRUE(brush_writes(blank_field(), brush.brush, 0).empty());
}

TEST_F(PredefListTest, UseCopiesThePicturesWithEveryBorderShown)
{
    add_entry(library, "mix", make_predef({{0, 65}, {11, 44}, {12, 200}}, 3, 2));
    library.select(0);
    const StampBlock block = predef_use(library);

    EXPECT_EQ(block.looks[0], (CellLook{Picture::letter(29), true, 210, 210}));
    EXPECT_EQ(block.looks[11], (CellLook{Picture::letter(7), true, 75, 210}));
    // A code without a picture shows the placeholder, so the field never
    // hides a code the scripts get.
    EXPECT_EQ(block.looks[12], (CellLook{Picture::placeholder(), true, 210, 210}));
    EXPECT_EQ(block.looks[1], kBlank);
    EXPECT_EQ(block.codes[11], 44);
    EXPECT_EQ(block.width, 3);
    EXPECT_EQ(block.height, 2);
}

TEST_F(PredefListTest, AStampTakesPicturesCodesAndExtentFromTheEntryThatWasUsed)
{
    // "Use" on A, then B is selected and the field clicked: the stamp is A
    // through and through; selecting B changed only the preview.
    add_entry(library, "A", make_predef({{0, 65}, {1, 66}}, 2, 1));
    add_entry(library, "B", make_predef({{0, 145}, {1, 146}, {2, 147}, {10, 148}, {11, 149}, {12, 150}}, 3, 2));
    library.select(0);
    BrushState brush;
    brush_set_stamp(brush, predef_use(library));
    library.select(1);
    EXPECT_EQ(preview().width_text, "3");

    FieldCells field = blank_field();
    for (const CellWrite &w : brush_writes(field, brush.brush, 41))
        field[w.index] = w.cell;
    const std::vector<std::pair<int, Code>> codes{{41, 65}, {42, 66}, {43, 32}, {81, 32}};
    for (const auto &[cell, code] : codes)
        EXPECT_EQ(field[cell].code, code) << cell;
    EXPECT_EQ(field[41].look, (CellLook{Picture::letter(29), true, 210, 210}));
    EXPECT_EQ(field[42].look, (CellLook{Picture::letter(30), true, 210, 210}));
    EXPECT_EQ(field[43].look, kBlank);
    // A's width fits where B's would not.
    EXPECT_EQ(brush_writes(field, brush.brush, 38).size(), 2u);
}
