#include "core/field.h"
#include "predef/predefeditor.h"
#include "predef/predeflist.h"
#include "predef/predefstore.h"

#include "support.h"

#include <gtest/gtest.h>

#include <vector>

using namespace glintmark;
using namespace glintmark::testing;

namespace {

struct PredefEditorTest : ::testing::Test {
    State state;
    void SetUp() override { state_init(state); }

    const PredefSlot &work() const { return state.predef_store[state.work_slot]; }

    void expectExtent(int width, int height, const std::string &context = {})
    {
        EXPECT_EQ(work()[kPredefWidthValue], width) << context;
        EXPECT_EQ(work()[kPredefHeightValue], height) << context;
        EXPECT_EQ(state.editor.width_text, std::to_string(width)) << context;
        EXPECT_EQ(state.editor.height_text, std::to_string(height)) << context;
    }

    void fillList(int count)
    {
        for (int i = 0; i < count; ++i)
            add_entry(state, "c" + std::to_string(i), make_slot({{0, 65}}, 1, 1));
    }
};

constexpr CellLook kBlank = blank_cell();

} // namespace

TEST_F(PredefEditorTest, NewStartsABlankCharacterInTheFirstFreeSlot)
{
    add_entry(state, "a", make_slot({{0, 65}}, 1, 1));
    add_entry(state, "b", make_slot({{0, 66}}, 1, 1));
    state.predef_store[2] = make_slot({{5, 99}}, 9, 9); // leftovers in the free slot

    EXPECT_EQ(start_new_predef(state), EditorStart::Started);
    EXPECT_EQ(state.layout, Layout::Edit);
    EXPECT_EQ(state.work_slot, 2);
    EXPECT_EQ(work(), blank_slot());
    EXPECT_EQ(state.file_name, "");
    EXPECT_FALSE(state.editing_existing);
    EXPECT_EQ(state.editor, (GridView{{}, "0", "0"}));
    EXPECT_EQ(state.predef_store[0], make_slot({{0, 65}}, 1, 1));
}

TEST_F(PredefEditorTest, PaintedCellsGiveTheExtent)
{
    struct Case {
        std::vector<int> cells;
        int width;
        int height;
    };
    const std::vector<Case> cases{
        {{}, 0, 0},
        {{25}, 6, 3},      // row 2, column 5
        {{30}, 1, 4},      // row 3, column 0
        {{0, 20}, 1, 3},   // rows 0 and 2: the blank row between counts
        {{9}, 10, 1},      // column 9
        {{39}, 10, 4},
        {{2, 14, 31}, 5, 4},
        {{0}, 1, 1},
    };
    brush_set_letter(state, 29); // "A"
    for (const Case &c : cases) {
        // Each case starts anew: nothing of the case before may carry over.
        start_new_predef(state);
        std::string context = "cells";
        for (const int k : c.cells) {
            paint_editor_cell(state, k);
            context += " " + std::to_string(k);
        }
        expectExtent(c.width, c.height, context);
        EXPECT_EQ(measure_extent(work()), (Extent{c.width, c.height})) << context;
    }
}

TEST_F(PredefEditorTest, MeasureCountsEveryCodeButThirtyTwo)
{
    EXPECT_EQ(measure_extent(make_slot({{13, 0}}, 0, 0)), (Extent{4, 2}));
    EXPECT_EQ(measure_extent(make_slot({{13, 96}, {7, 255}}, 0, 0)), (Extent{8, 2}));
    EXPECT_EQ(measure_extent(make_slot({{13, 32}}, 7, 3)), (Extent{0, 0}));
}

TEST_F(PredefEditorTest, PaintingAGlyphSetsPictureBorderAndCodeButNotTheSize)
{
    start_new_predef(state);
    brush_set_letter(state, 7); // ",", 5 pixels wide
    paint_editor_cell(state, 12);
    EXPECT_EQ(state.editor.cells[12], (CellLook{Picture::letter(7), false, 210, 210}));
    EXPECT_EQ(work()[12], 44);

    brush_set_special(state, 0);
    paint_editor_cell(state, 12);
    EXPECT_EQ(state.editor.cells[12], (CellLook{Picture::smallSpecial(0), false, 210, 210}));
    EXPECT_EQ(work()[12], 145);
    expectExtent(3, 2);
}

TEST_F(PredefEditorTest, StartUpBrushPaintsAnEmptyPictureThatCountsAsSpace)
{
    start_new_predef(state);
    paint_editor_cell(state, 5);
    EXPECT_EQ(state.editor.cells[5], (CellLook{Picture::empty(), false, 210, 210}));
    EXPECT_EQ(work()[5], 32);
    expectExtent(0, 0);
}

TEST_F(PredefEditorTest, ErasingTheLowestGlyphLowersTheHeight)
{
    start_new_predef(state);
    brush_set_letter(state, 29);
    for (const int k : {3, 25, 27})
        paint_editor_cell(state, k);
    expectExtent(8, 3);

    brush_set_eraser(state);
    paint_editor_cell(state, 25);
    expectExtent(8, 3);
    EXPECT_EQ(state.editor.cells[25], kBlank);
    EXPECT_EQ(work()[25], 32);
    paint_editor_cell(state, 27);
    expectExtent(4, 1); // down to the next row above that holds a glyph
    paint_editor_cell(state, 3);
    expectExtent(0, 0);
}

TEST_F(PredefEditorTest, ClickWithoutAGlyphBrushPaintsNothingButMeasuresAgain)
{
    // A stored extent that disagrees with the cells, as a hand-made file may.
    add_entry(state, "odd", make_slot({{0, 65}}, 5, 4));
    predef_select(state, 0);
    ASSERT_EQ(start_edit_predef(state), EditorStart::Started);
    expectExtent(5, 4);

    for (const char *mode : {"predef", "PIC", ""}) {
        state.brush.mode = mode;
        const auto cellsBefore = state.editor.cells;
        paint_editor_cell(state, 3);
        EXPECT_EQ(state.editor.cells, cellsBefore) << mode;
        EXPECT_EQ(work()[3], 32) << mode;
        expectExtent(1, 1, mode);
    }
    EXPECT_EQ(state.predef_store[0], make_slot({{0, 65}}, 5, 4)); // the entry waits for a save
}

TEST_F(PredefEditorTest, EditWithoutSelectionChangesNothing)
{
    add_entry(state, "a", make_slot({{0, 65}}, 1, 1));
    const auto store = state.predef_store;
    const GridView editor = state.editor;

    EXPECT_EQ(start_edit_predef(state), EditorStart::NoSelection);
    EXPECT_EQ(state.layout, Layout::Compose);
    EXPECT_EQ(state.work_slot, -1);
    EXPECT_EQ(state.edit_slot, -1);
    EXPECT_FALSE(state.editing_existing);
    EXPECT_EQ(state.file_name, "testing");
    EXPECT_EQ(state.editor, editor);
    EXPECT_EQ(state.predef_store, store);
}

TEST_F(PredefEditorTest, EditCopiesTheEntryIntoTheFirstFreeSlot)
{
    add_entry(state, "first", make_slot({{0, 66}}, 1, 1));
    const PredefSlot big = make_slot({{0, 65}, {11, 44}, {12, 96}, {23, 145}}, 4, 3);
    add_entry(state, "big_A", big);
    predef_select(state, 1);

    ASSERT_EQ(start_edit_predef(state), EditorStart::Started);
    EXPECT_EQ(state.layout, Layout::Edit);
    EXPECT_EQ(state.work_slot, 2);
    EXPECT_EQ(state.edit_slot, 1);
    EXPECT_TRUE(state.editing_existing);
    EXPECT_EQ(state.file_name, "big_A");
    EXPECT_EQ(work(), big);
    EXPECT_EQ(state.editor.width_text, "4");
    EXPECT_EQ(state.editor.height_text, "3");
    // Pictures only: every cell keeps its border and 210 x 210.
    EXPECT_EQ(state.editor.cells[0], (CellLook{Picture::letter(29), true, 210, 210}));
    EXPECT_EQ(state.editor.cells[11], (CellLook{Picture::letter(7), true, 210, 210}));
    EXPECT_EQ(state.editor.cells[12], kBlank);
    EXPECT_EQ(state.editor.cells[23], (CellLook{Picture::smallSpecial(0), true, 210, 210}));

    // Drawing changes the work slot, never the edited entry.
    brush_set_letter(state, 30);
    paint_editor_cell(state, 39);
    EXPECT_EQ(state.predef_store[1], big);
    EXPECT_EQ(work()[39], 66);
}

TEST_F(PredefEditorTest, NewAfterEditStartsEmpty)
{
    add_entry(state, "a", make_slot({{0, 65}, {1, 65}}, 2, 1));
    predef_select(state, 0);
    start_edit_predef(state);
    brush_set_letter(state, 29);
    paint_editor_cell(state, 20);

    ASSERT_EQ(start_new_predef(state), EditorStart::Started);
    EXPECT_EQ(state.file_name, "");
    EXPECT_FALSE(state.editing_existing);
    EXPECT_EQ(state.editor, (GridView{{}, "0", "0"}));
    EXPECT_EQ(work(), blank_slot());
    EXPECT_EQ(state.predef_store[0], make_slot({{0, 65}, {1, 65}}, 2, 1));
}

TEST_F(PredefEditorTest, ClearDuringAnEditResetsOnlyTheDrawing)
{
    const PredefSlot entry = make_slot({{0, 65}, {15, 145}}, 6, 2);
    add_entry(state, "a", entry);
    predef_select(state, 0);
    start_edit_predef(state);

    clear_editor(state);
    EXPECT_TRUE(state.editing_existing);
    EXPECT_EQ(state.file_name, "a");
    EXPECT_EQ(state.edit_slot, 0);
    EXPECT_EQ(state.layout, Layout::Edit);
    EXPECT_EQ(state.editor, (GridView{{}, "0", "0"}));
    EXPECT_EQ(work(), blank_slot());
    EXPECT_EQ(state.predef_store[0], entry);
}

TEST_F(PredefEditorTest, ReturnKeepsTheDrawingAndEditOfAnotherEntryReplacesIt)
{
    add_entry(state, "a", make_slot({{0, 65}}, 1, 1));
    add_entry(state, "b", make_slot({{10, 66}}, 1, 2));
    predef_select(state, 0);
    start_edit_predef(state);
    brush_set_special(state, 5);
    paint_editor_cell(state, 9);
    const GridView drawing = state.editor;
    const PredefSlot drawn = work();

    leave_editor(state);
    EXPECT_EQ(state.layout, Layout::Compose);
    EXPECT_EQ(state.editor, drawing);
    EXPECT_EQ(work(), drawn);
    EXPECT_EQ(state.file_name, "a");
    EXPECT_TRUE(state.editing_existing);

    predef_select(state, 1);
    start_edit_predef(state);
    EXPECT_EQ(state.file_name, "b");
    EXPECT_EQ(state.edit_slot, 1);
    EXPECT_EQ(work(), make_slot({{10, 66}}, 1, 2));
    EXPECT_EQ(state.editor.cells[9], kBlank);
    EXPECT_EQ(state.editor.cells[10].picture, Picture::letter(30));
}

TEST_F(PredefEditorTest, FullListLeavesNoSlotForTheEditor)
{
    fillList(kPredefEntries);
    predef_select(state, 4);
    const auto store = state.predef_store;

    EXPECT_EQ(start_new_predef(state), EditorStart::ListFull);
    EXPECT_EQ(start_edit_predef(state), EditorStart::ListFull);
    EXPECT_EQ(state.layout, Layout::Compose);
    EXPECT_EQ(state.work_slot, -1);
    EXPECT_EQ(state.file_name, "testing");
    EXPECT_EQ(state.predef_store, store);
    EXPECT_NE(list_full_message().find("101"), std::string::npos);
}

TEST_F(PredefEditorTest, OneHundredEntriesStillLeaveTheLastSlotForTheEditor)
{
    fillList(kPredefEntries - 1);
    EXPECT_EQ(start_new_predef(state), EditorStart::Started);
    EXPECT_EQ(state.work_slot, 100);
    predef_select(state, 99);
    EXPECT_EQ(start_edit_predef(state), EditorStart::Started);
    EXPECT_EQ(state.work_slot, 100);
    EXPECT_EQ(work(), make_slot({{0, 65}}, 1, 1));
}
