// The edit grid both the logo field and the character editor are: a stroke
// of the pointer is one undo step, cancel puts back what the press found,
// undo and redo walk the steps, and the saved mark follows them. Every case
// runs on both grid sizes.

#include "document/editgrid.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace glintmark;

namespace {

// Any code other than the blank code serves to tell inked cells from blank ones.
constexpr Code kInk = 'A';

// A brush writes its code into the cell; the eraser blanks it.
template <class Grid>
std::vector<CellWrite> paint_code(const typename Grid::Cells &, const Brush &brush, int k)
{
    // A paint function maps a brush and a cell index to the writes a press or move makes. This one
    // ignores the current cells and writes exactly one cell, k.
    if (const auto *glyph = std::get_if<GlyphBrush>(&brush))
        return {{k, Cell{glyph->code, blank_cell()}}};
    return {{k, Cell{}}};
}

// One operation on the grid, at a row and column where it needs a cell.
struct Op {
    // Press, Erase and Move use the row and column; Release, Cancel, Undo, Redo and Save ignore
    // them, leaving them at zero.
    enum Kind { Press, Erase, Move, Release, Cancel, Undo, Redo, Save } kind;
    int row = 0;
    int column = 0;
};

// One scenario: the operations to run and the grid state expected once they are done.
struct Case {
    const char *what;
    std::vector<Op> ops;
    std::vector<std::pair<int, int>> inked; // the cells holding ink afterwards
    bool canUndo;
    bool canRedo;
    bool modified;
};

// A fast move from (0,0) to (2,2) also inks (1,1) between them. In the undo-during-a-stroke case,
// the undo blanks (0,0) to (0,2) and the next move reaches only (0,3), the cell after the last
// point the stroke had reached, so only that cell is inked.
const std::vector<Case> kCases{
    {"a stroke is one step",
     {{Op::Press, 0, 0}, {Op::Move, 0, 3}, {Op::Release}},
     {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, true, false, true},
    {"a fast move fills the line between",
     {{Op::Press, 0, 0}, {Op::Move, 2, 2}, {Op::Release}},
     {{0, 0}, {1, 1}, {2, 2}}, true, false, true},
    {"one undo takes the whole stroke back",
     {{Op::Press, 0, 0}, {Op::Move, 0, 3}, {Op::Release}, {Op::Undo}},
     {}, false, true, false},
    {"redo puts the whole stroke back",
     {{Op::Press, 0, 0}, {Op::Move, 0, 3}, {Op::Release}, {Op::Undo}, {Op::Redo}},
     {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, true, false, true},
    {"cancel puts back what the press found and leaves no step",
     {{Op::Press, 1, 1}, {Op::Move, 1, 4}, {Op::Cancel}},
     {}, false, false, false},
    {"cancel takes back only the open stroke",
     {{Op::Press, 0, 0}, {Op::Release}, {Op::Erase, 0, 0}, {Op::Move, 3, 0}, {Op::Cancel}},
     {{0, 0}}, true, false, true},
    {"two strokes are two steps",
     {{Op::Press, 0, 0}, {Op::Release}, {Op::Press, 1, 0}, {Op::Release}, {Op::Undo}},
     {{0, 0}}, true, true, true},
    {"a new stroke drops what redo had",
     {{Op::Press, 0, 0}, {Op::Release}, {Op::Undo}, {Op::Press, 1, 0}, {Op::Release}},
     {{1, 0}}, true, false, true},
    {"undo during a stroke takes the open step back; the stroke goes on in a new one",
     {{Op::Press, 0, 0}, {Op::Move, 0, 2}, {Op::Undo}, {Op::Move, 0, 3}, {Op::Release}},
     {{0, 3}}, true, false, true},
    {"moves and a release without a press do nothing",
     {{Op::Move, 0, 2}, {Op::Release}, {Op::Cancel}},
     {}, false, false, false},
    {"the saved mark follows undo and redo",
     {{Op::Press, 0, 0}, {Op::Release}, {Op::Save}, {Op::Press, 0, 1}, {Op::Release}, {Op::Undo}},
     {{0, 0}}, true, true, false},
    {"a step past the save is unsaved",
     {{Op::Press, 0, 0}, {Op::Release}, {Op::Save}, {Op::Undo}},
     {}, false, true, true},
    {"painting what is there records no step",
     {{Op::Press, 0, 0}, {Op::Release}, {Op::Save}, {Op::Press, 0, 0}, {Op::Release}},
     {{0, 0}}, true, false, false},
};

template <class Grid>
int at(int row, int column)
{
    // Row-major index using the grid's own column count, so the same (row, column) gives a
    // different index on the two grid sizes.
    return row * Grid::kColumns + column;
}

template <class Grid>
void run(Grid &grid, const std::vector<Op> &ops)
{
    // k is worked out for every op, even for those that ignore it.
    for (const Op &op : ops) {
        const int k = at<Grid>(op.row, op.column);
        switch (op.kind) {
        // The glyph brush carries kInk with an empty picture; only the code is checked afterwards.
        case Op::Press: grid.press(k, GlyphBrush{kInk, {}}); break;
        case Op::Erase: grid.press(k, EraserBrush{}); break;
        case Op::Move: grid.move(k); break;
        case Op::Release: grid.release(); break;
        case Op::Cancel: grid.cancel(); break;
        case Op::Undo: grid.undo(); break;
        case Op::Redo: grid.redo(); break;
        // isModified is measured against the step that was current when markSaved ran.
        case Op::Save: grid.markSaved(); break;
        }
    }
}

template <class Grid>
struct EditGridTest : ::testing::Test {
    // Each grid is built with paint_code as its paint function.
    Grid grid{paint_code<Grid>};
};

using Grids = ::testing::Types<EditGrid<kFieldColumns, kFieldRows>, EditGrid<kBlockColumns, kBlockRows>>;
// Every typed test runs once on the field size and once on the block size.
TYPED_TEST_SUITE(EditGridTest, Grids);

} // namespace

TYPED_TEST(EditGridTest, StrokesUndoRedoCancelAndTheSavedMark)
{
    for (const Case &c : kCases) {
        // A fresh grid for each case keeps one case's history out of the next.
        TypeParam grid{paint_code<TypeParam>};
        run(grid, c.ops);
        std::set<int> inked;
        for (const auto &[row, column] : c.inked)
            inked.insert(at<TypeParam>(row, column));
        // Every cell is checked, not just the listed ones, so a stray write anywhere fails.
        for (int k = 0; k < TypeParam::kCells; ++k)
            EXPECT_EQ(grid.cell(k).code, inked.count(k) ? kInk : kBlankCode) << c.what << ", cell " << k;
        EXPECT_EQ(grid.canUndo(), c.canUndo) << c.what;
        EXPECT_EQ(grid.canRedo(), c.canRedo) << c.what;
        EXPECT_EQ(grid.isModified(), c.modified) << c.what;
        // Every case ends with a release, a cancel or no press at all, so no stroke may be left
        // open.
        EXPECT_FALSE(grid.isStroking()) << c.what;
    }
}

TYPED_TEST(EditGridTest, EachOperationSaysWhichCellsChanged)
{
    TypeParam &grid = this->grid;
    const Changes pressed = grid.press(at<TypeParam>(1, 0), GlyphBrush{kInk, {}});
    // A press inks just the pressed cell.
    EXPECT_EQ(pressed.cells.count(), 1u);
    EXPECT_TRUE(pressed.cells.test(at<TypeParam>(1, 0)));
    const Changes moved = grid.move(at<TypeParam>(1, 2));
    // Moving from (1,0) to (1,2) fills (1,1) on the way, so two cells change while the pressed
    // cell does not.
    EXPECT_EQ(moved.cells.count(), 2u);
    EXPECT_TRUE(moved.cells.test(at<TypeParam>(1, 1)) && moved.cells.test(at<TypeParam>(1, 2)));
    EXPECT_TRUE(grid.release().modified);
    // Undoing the whole stroke reports the union of all cells the press and the move touched.
    EXPECT_EQ(grid.undo().cells, pressed.cells | moved.cells);
    // Nothing to take back, nothing outside the grid, no stroke: no changes.
    grid.undo();
    EXPECT_FALSE(grid.undo().any());
    // kCells is one past the last index, so this press is ignored and opens no stroke. The move
    // after it then has no stroke to extend.
    EXPECT_FALSE(grid.press(TypeParam::kCells, GlyphBrush{kInk, {}}).any());
    EXPECT_FALSE(grid.isStroking());
    EXPECT_FALSE(grid.move(0).any());
}

TYPED_TEST(EditGridTest, StartingOverForgetsTheHistoryAndTheStroke)
{
    TypeParam &grid = this->grid;
    grid.press(0, GlyphBrush{kInk, {}});
    // One inked cell makes the handed-in cells differ from a blank grid.
    typename TypeParam::Cells cells{};
    cells[1].code = kInk;
    // startOver while a stroke is open must drop the stroke as well as the history, and count the
    // new cells as unmodified.
    grid.startOver(cells);
    EXPECT_EQ(grid.cells(), cells);
    EXPECT_FALSE(grid.isStroking());
    EXPECT_FALSE(grid.canUndo());
    EXPECT_FALSE(grid.isModified());
}
