/*
 * Exercises the predefined-character editor: `startNew` and `startEdit` open a draft in the edit
 * layout, brushes paint its cells, and the draft's width and height are measured from what is
 * painted. Every test works through the fixture's `p.editor`, `p.library` and `state`. Each checks
 * up to three things separately: the draft codes from `work()`, the editor's `GridView`, and the
 * library entries. That way each test shows which of them an action touches.
 */
#include "core/field.h"
#include "document/charactereditor.h"
#include "predef/predefeditor.h"
#include "predef/predeflist.h"
#include "predef/predeflibrary.h"

#include "editor_fixture.h"
#include "support.h"

#include <gtest/gtest.h>

#include <vector>

using namespace glintmark;
using namespace glintmark::testing;

namespace {

struct PredefEditorTest : EditorFixture {
    // Copies every entry in index order, so comparing two snapshots with `==` catches any added,
    // removed or changed entry.
    std::vector<PredefEntry> entries() const
    {
        std::vector<PredefEntry> all;
        for (int i = 0; i < p.library.size(); ++i)
            all.push_back(p.library.entry(i));
        return all;
    }

    // Checks the draft's numbers and the view's width and height text together, so the two cannot
    // disagree unnoticed; `context` labels the failing case inside loops.
    void expectExtent(int width, int height, const std::string &context = {})
    {
        EXPECT_EQ(work().width, width) << context;
        EXPECT_EQ(work().height, height) << context;
        EXPECT_EQ(p.editor.view().width_text, std::to_string(width)) << context;
        EXPECT_EQ(p.editor.view().height_text, std::to_string(height)) << context;
    }

    // Adds `count` entries named "c0", "c1", and so on, each 1 x 1 with code 65 in cell 0, to
    // bring the library up to or near `kPredefEntries`.
    void fillList(int count)
    {
        for (int i = 0; i < count; ++i)
            add_entry(p.library, "c" + std::to_string(i), make_predef({{0, 65}}, 1, 1));
    }
};

constexpr CellLook kBlank = blank_cell();

} // namespace

TEST_F(PredefEditorTest, NewStartsABlankCharacterThatIsNoEntryYet)
{
    add_entry(p.library, "a", make_predef({{0, 65}}, 1, 1));
    add_entry(p.library, "b", make_predef({{0, 66}}, 1, 1));
    p.editor.load(make_predef({{5, 99}}, 9, 9)); // leftovers of an earlier drawing

    EXPECT_EQ(p.editor.startNew(state, p.library), EditorStart::Started);
    EXPECT_EQ(state.layout, Layout::Edit);
    EXPECT_EQ(work(), blank_predef());
    // Starting new adds no entry and leaves the stored ones untouched; an empty `edits()` means
    // the draft belongs to no entry.
    EXPECT_EQ(p.library.names(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(p.editor.name(), "");
    EXPECT_EQ(p.editor.edits(), std::nullopt);
    EXPECT_EQ(p.editor.view(), (GridView{{}, "0", "0"}));
    EXPECT_EQ(stored(0), make_predef({{0, 65}}, 1, 1));
}

// The draft is 10 columns by 4 rows, with cell k at row k / 10, column k % 10. The extent is the
// rightmost painted column plus one by the lowest painted row plus one. For cells 2, 14 and 31 the
// columns are 2, 4, 1 and the rows 0, 1, 3, giving 5 x 4.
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
    brush = letter_brush(29); // "A"
    for (const Case &c : cases) {
        // Each case starts anew: nothing of the case before may carry over.
        p.editor.startNew(state, p.library);
        std::string context = "cells";
        for (const int k : c.cells) {
            paint(k);
            context += " " + std::to_string(k);
        }
        expectExtent(c.width, c.height, context);
        // `measure_extent` on the codes alone must give the same extent the editor shows.
        EXPECT_EQ(measure_extent(work().codes), (Extent{c.width, c.height})) << context;
    }
}

// Measures only the codes and ignores the extent passed to `make_predef`. Code 0 in cell 13 (row
// 1, column 3) gives 4 x 2. Code 32 in the same cell gives 0 x 0, even with a stored 7 x 3, since
// 32 is the code that counts as empty.
TEST_F(PredefEditorTest, MeasureCountsEveryCodeButThirtyTwo)
{
    EXPECT_EQ(measure_extent(make_predef({{13, 0}}, 0, 0).codes), (Extent{4, 2}));
    EXPECT_EQ(measure_extent(make_predef({{13, 96}, {7, 255}}, 0, 0).codes), (Extent{8, 2}));
    EXPECT_EQ(measure_extent(make_predef({{13, 32}}, 7, 3).codes), (Extent{0, 0}));
}

// In the editor a painted cell keeps 210 x 210 even for the narrow comma, unlike the library
// preview, and freshly painted cells show no border.
TEST_F(PredefEditorTest, PaintingAGlyphSetsPictureBorderAndCodeButNotTheSize)
{
    p.editor.startNew(state, p.library);
    brush = letter_brush(7); // ",", 5 pixels wide
    paint(12);
    EXPECT_EQ(p.editor.view().cells[12], (CellLook{Picture::letter(7), false, 210, 210}));
    EXPECT_EQ(work().codes[12], 44);

    brush = special_brush(0);
    paint(12);
    EXPECT_EQ(p.editor.view().cells[12], (CellLook{Picture::smallSpecial(0), false, 210, 210}));
    EXPECT_EQ(work().codes[12], 145);
    // Cell 12 is row 1, column 2, so the extent becomes 3 x 2.
    expectExtent(3, 2);
}

// The brush in place before any choice writes code 32 with an empty picture, so painting with it
// leaves the extent at 0 x 0.
TEST_F(PredefEditorTest, StartUpBrushPaintsAnEmptyPictureThatCountsAsSpace)
{
    p.editor.startNew(state, p.library);
    paint(5);
    EXPECT_EQ(p.editor.view().cells[5], (CellLook{Picture::empty(), false, 210, 210}));
    EXPECT_EQ(work().codes[5], 32);
    expectExtent(0, 0);
}

// Cells 3, 25 and 27 give 8 x 3. Erasing 25 keeps 8 x 3 because 27 still sits in row 2 at column
// 7. Erasing 27 leaves only cell 3, so the extent shrinks to 4 x 1.
TEST_F(PredefEditorTest, ErasingTheLowestGlyphLowersTheHeight)
{
    p.editor.startNew(state, p.library);
    brush = letter_brush(29);
    for (const int k : {3, 25, 27})
        paint(k);
    expectExtent(8, 3);

    brush = EraserBrush{};
    paint(25);
    expectExtent(8, 3);
    EXPECT_EQ(p.editor.view().cells[25], kBlank);
    EXPECT_EQ(work().codes[25], 32);
    paint(27);
    expectExtent(4, 1); // down to the next row above that holds a glyph
    paint(3);
    expectExtent(0, 0);
}

// `startEdit` shows the entry's stored 5 x 4 as it is. A later paint, even one that changes no
// cell, measures the codes again and finds only cell 0, so 1 x 1.
TEST_F(PredefEditorTest, AStampBrushPaintsNothingButMeasuresAgain)
{
    // A stored extent that disagrees with the cells, as a hand-made file may.
    add_entry(p.library, "odd", make_predef({{0, 65}}, 5, 4));
    p.library.select(0);
    ASSERT_EQ(p.editor.startEdit(state, p.library), EditorStart::Started);
    expectExtent(5, 4);

    {
        // A block stamp paints nothing in the editor.
        brush = StampBrush{stamp_block(BlockCodes{65}, 1, 1)};
        const auto cellsBefore = p.editor.view().cells;
        paint(3);
        EXPECT_EQ(p.editor.view().cells, cellsBefore);
        EXPECT_EQ(work().codes[3], 32);
        expectExtent(1, 1, "stamp");
    }
    EXPECT_EQ(stored(0), make_predef({{0, 65}}, 5, 4)); // the entry waits for a save
}

// Without a selection `startEdit` returns `NoSelection` and leaves layout, name, view and library
// as the fixture set them.
TEST_F(PredefEditorTest, EditWithoutSelectionChangesNothing)
{
    add_entry(p.library, "a", make_predef({{0, 65}}, 1, 1));
    const auto store = entries();
    const GridView editor = p.editor.view();

    EXPECT_EQ(p.editor.startEdit(state, p.library), EditorStart::NoSelection);
    EXPECT_EQ(state.layout, Layout::Compose);
    EXPECT_EQ(p.editor.edits(), std::nullopt);
    EXPECT_EQ(p.editor.name(), "testing");
    EXPECT_EQ(p.editor.view(), editor);
    EXPECT_EQ(entries(), store);
}

TEST_F(PredefEditorTest, EditCopiesTheEntryIntoTheDraft)
{
    add_entry(p.library, "first", make_predef({{0, 66}}, 1, 1));
    const Predef big = make_predef({{0, 65}, {11, 44}, {12, 96}, {23, 145}}, 4, 3);
    add_entry(p.library, "big_A", big);
    p.library.select(1);

    ASSERT_EQ(p.editor.startEdit(state, p.library), EditorStart::Started);
    EXPECT_EQ(state.layout, Layout::Edit);
    // `edits()` holds the index of the entry the draft came from.
    EXPECT_EQ(p.editor.edits(), 1);
    EXPECT_EQ(p.editor.name(), "big_A");
    EXPECT_EQ(work(), big);
    EXPECT_EQ(p.editor.view().width_text, "4");
    EXPECT_EQ(p.editor.view().height_text, "3");
    // Pictures only: every cell keeps its border and 210 x 210.
    EXPECT_EQ(p.editor.view().cells[0], (CellLook{Picture::letter(29), true, 210, 210}));
    EXPECT_EQ(p.editor.view().cells[11], (CellLook{Picture::letter(7), true, 210, 210}));
    EXPECT_EQ(p.editor.view().cells[12], (CellLook{Picture::letter(8), true, 210, 210})); // 96: apostrophe
    EXPECT_EQ(p.editor.view().cells[23], (CellLook{Picture::smallSpecial(0), true, 210, 210}));

    // Drawing changes the draft, never the edited entry.
    brush = letter_brush(30);
    paint(39);
    EXPECT_EQ(stored(1), big);
    EXPECT_EQ(work().codes[39], 66);
}

// A new drawing after an edit drops the name and the edit index; the entry edited before stays as
// stored.
TEST_F(PredefEditorTest, NewAfterEditStartsEmpty)
{
    add_entry(p.library, "a", make_predef({{0, 65}, {1, 65}}, 2, 1));
    p.library.select(0);
    p.editor.startEdit(state, p.library);
    brush = letter_brush(29);
    paint(20);

    ASSERT_EQ(p.editor.startNew(state, p.library), EditorStart::Started);
    EXPECT_EQ(p.editor.name(), "");
    EXPECT_EQ(p.editor.edits(), std::nullopt);
    EXPECT_EQ(p.editor.view(), (GridView{{}, "0", "0"}));
    EXPECT_EQ(work(), blank_predef());
    EXPECT_EQ(stored(0), make_predef({{0, 65}, {1, 65}}, 2, 1));
}

// `clear` blanks the draft but, unlike `startNew`, keeps the name and the edit index.
TEST_F(PredefEditorTest, ClearDuringAnEditResetsOnlyTheDrawing)
{
    const Predef entry = make_predef({{0, 65}, {15, 145}}, 6, 2);
    add_entry(p.library, "a", entry);
    p.library.select(0);
    p.editor.startEdit(state, p.library);

    p.editor.clear();
    EXPECT_EQ(p.editor.name(), "a");
    EXPECT_EQ(p.editor.edits(), 0);
    EXPECT_EQ(state.layout, Layout::Edit);
    EXPECT_EQ(p.editor.view(), (GridView{{}, "0", "0"}));
    EXPECT_EQ(work(), blank_predef());
    EXPECT_EQ(stored(0), entry);
}

// Leaving the editor keeps the draft, name and index. A later `startEdit` loads the other entry
// over all of them, so the special painted in cell 9 is gone.
TEST_F(PredefEditorTest, ReturnKeepsTheDrawingAndEditOfAnotherEntryReplacesIt)
{
    add_entry(p.library, "a", make_predef({{0, 65}}, 1, 1));
    add_entry(p.library, "b", make_predef({{10, 66}}, 1, 2));
    p.library.select(0);
    p.editor.startEdit(state, p.library);
    brush = special_brush(5);
    paint(9);
    const GridView drawing = p.editor.view();
    const Predef drawn = work();

    leave_editor(state);
    EXPECT_EQ(state.layout, Layout::Compose);
    EXPECT_EQ(p.editor.view(), drawing);
    EXPECT_EQ(work(), drawn);
    EXPECT_EQ(p.editor.name(), "a");
    EXPECT_EQ(p.editor.edits(), 0);
    p.library.select(1);
    p.editor.startEdit(state, p.library);
    EXPECT_EQ(p.editor.name(), "b");
    EXPECT_EQ(p.editor.edits(), 1);
    EXPECT_EQ(work(), make_predef({{10, 66}}, 1, 2));
    EXPECT_EQ(p.editor.view().cells[9], kBlank);
    EXPECT_EQ(p.editor.view().cells[10].picture, Picture::letter(30));
}

// With `kPredefEntries` entries there is no room for the editor, so both starts return `ListFull`
// even with an entry selected, and nothing changes.
TEST_F(PredefEditorTest, FullListLeavesNoSlotForTheEditor)
{
    fillList(kPredefEntries);
    p.library.select(4);
    const auto store = entries();

    EXPECT_EQ(p.editor.startNew(state, p.library), EditorStart::ListFull);
    EXPECT_EQ(p.editor.startEdit(state, p.library), EditorStart::ListFull);
    EXPECT_EQ(state.layout, Layout::Compose);
    EXPECT_EQ(p.editor.name(), "testing");
    EXPECT_EQ(p.editor.view(), GridView{});
    EXPECT_EQ(entries(), store);
    // The refusal message names the limit, 101.
    EXPECT_NE(list_full_message().find("101"), std::string::npos);
}

// One entry short of the limit both starts succeed; index 99 is the last of the 100 entries "c0"
// to "c99".
TEST_F(PredefEditorTest, OneHundredEntriesStillLeaveRoomForTheEditor)
{
    fillList(kPredefEntries - 1);
    EXPECT_EQ(p.editor.startNew(state, p.library), EditorStart::Started);
    EXPECT_EQ(work(), blank_predef());
    p.library.select(99);
    EXPECT_EQ(p.editor.startEdit(state, p.library), EditorStart::Started);
    EXPECT_EQ(p.editor.edits(), 99);
    EXPECT_EQ(p.editor.name(), "c99");
    EXPECT_EQ(work(), make_predef({{0, 65}}, 1, 1));
}

// `press` reports the change as the editor's, not as field cells or scripts; cell 3 alone gives 4
// x 1.
TEST_F(PredefEditorTest, AStrokeSaysTheEditorChangedNotTheField)
{
    ASSERT_EQ(p.editor.startNew(state, p.library), EditorStart::Started);
    brush = letter_brush(29);
    const Changes pressed = p.editor.press(3, brush);
    EXPECT_TRUE(pressed.editor);
    EXPECT_TRUE(pressed.modified);
    EXPECT_FALSE(pressed.cells.any()); // editor cell 3 is not field cell 3
    EXPECT_FALSE(pressed.scripts);
    expectExtent(4, 1, "pressed");

    // The stroke is released before `undo`, which returns the draft to 0 x 0.
    p.editor.release();
    const Changes undone = p.editor.undo();
    EXPECT_TRUE(undone.editor);
    EXPECT_FALSE(undone.cells.any());
    expectExtent(0, 0, "undone");
}
