// The Frame tool's model: which piece each cell of a frame gets, in any grid
// and whichever corner was pressed first, and which set a brush picks.

#include "core/framepieces.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace glintmark;

namespace {

// Pieces that show where they land when a frame is drawn as text: the
// corners are digits, the sides and the middles signs.
constexpr FramePieces kMarked{'1', '-', '2', Code{'('}, Code{')'}, '3', '_', '4'};
// The same without vertical pieces: its sides repeat the top row's ends.
constexpr FramePieces kNoSides{'1', '-', '2', std::nullopt, std::nullopt, '3', '_', '4'};

std::vector<std::string> drawn(const std::vector<FrameCell> &cells, GridSize grid)
{
    std::vector<std::string> rows(grid.rows, std::string(grid.columns, '.'));
    for (const FrameCell &c : cells)
        rows[c.index / grid.columns][c.index % grid.columns] = static_cast<char>(c.code);
    return rows;
}

int at(GridSize grid, int row, int column) { return row * grid.columns + column; }

struct FrameCase {
    const char *what;
    FramePieces pieces;
    int fromRow, fromColumn, toRow, toColumn;
    std::vector<std::string> rows; // in the 10 x 4 editor grid
};

const std::vector<FrameCase> kFrameCases{
    {"whole grid", kMarked, 0, 0, 3, 9, {"1--------2", "(........)", "(........)", "3________4"}},
    {"inner frame", kMarked, 0, 2, 2, 5, {"..1--2....", "..(..)....", "..3__4....", ".........."}},
    {"two by two: corners only", kMarked, 1, 7, 2, 8, {"..........", ".......12.", ".......34.", ".........."}},
    {"no vertical pieces: ends on the sides", kNoSides, 0, 0, 3, 3,
     {"1--2......", "1..2......", "1..2......", "3__4......"}},
    {"one row: the top side", kMarked, 2, 3, 2, 7, {"..........", "..........", "...1---2..", ".........."}},
    {"one row of two", kMarked, 3, 8, 3, 9, {"..........", "..........", "..........", "........12"}},
    {"one column: the left side", kMarked, 0, 4, 3, 4, {"....1.....", "....(.....", "....(.....", "....3....."}},
    {"one column of two", kMarked, 2, 0, 3, 0, {"..........", "..........", "1.........", "3........."}},
    {"one cell: the top left corner", kMarked, 1, 9, 1, 9, {"..........", ".........1", "..........", ".........."}},
};

TEST(FrameCells, EachCellGetsThePieceOfItsPlaceWhicheverCornerIsPressedFirst)
{
    for (const FrameCase &c : kFrameCases) {
        const int a = at(kEditorGrid, c.fromRow, c.fromColumn), b = at(kEditorGrid, c.toRow, c.toColumn);
        // The four drags that make one rectangle: either corner first, and
        // along either diagonal.
        const int c1 = at(kEditorGrid, c.fromRow, c.toColumn), c2 = at(kEditorGrid, c.toRow, c.fromColumn);
        for (const auto &[from, to] : std::vector<std::pair<int, int>>{{a, b}, {b, a}, {c1, c2}, {c2, c1}}) {
            const std::vector<FrameCell> cells = frame_cells(c.pieces, from, to, kEditorGrid);
            EXPECT_EQ(drawn(cells, kEditorGrid), c.rows) << c.what << " from " << from << " to " << to;
            std::set<int> seen;
            for (std::size_t i = 0; i < cells.size(); ++i) {
                EXPECT_TRUE(seen.insert(cells[i].index).second) << c.what << ": cell " << cells[i].index << " twice";
                if (i > 0) {
                    EXPECT_LT(cells[i - 1].index, cells[i].index) << c.what << ": not in row order";
                }
            }
        }
    }
}

TEST(FrameCells, TheLogoFieldsEdgesAndCellsOutsideTheGrid)
{
    const FramePieces bar = frame_pieces(FrameSet::Bar);
    // The whole field: its outermost cells, 2 x 40 + 2 x 2.
    const std::vector<FrameCell> whole = frame_cells(bar, 0, kFieldGrid.cells() - 1, kFieldGrid);
    ASSERT_EQ(whole.size(), 84u);
    EXPECT_EQ(whole.front(), (FrameCell{0, 157}));
    EXPECT_EQ(whole[1], (FrameCell{1, 158}));
    EXPECT_EQ(whole[39], (FrameCell{39, 159}));
    EXPECT_EQ(whole[40], (FrameCell{40, 157}));
    EXPECT_EQ(whole[41], (FrameCell{79, 159}));
    EXPECT_EQ(whole.back(), (FrameCell{159, 159}));
    // The last column's cells of two rows are a right edge, not a wrap into
    // the next row.
    const std::vector<FrameCell> edge = frame_cells(frame_pieces(FrameSet::Slot), 39, 118, kFieldGrid);
    EXPECT_EQ(edge, (std::vector<FrameCell>{{38, 128}, {39, 130}, {78, 128}, {79, 130}, {118, 128}, {119, 130}}));
    for (const auto &[from, to] : std::vector<std::pair<int, int>>{{-1, 5}, {5, 160}, {0, 200}}) {
        EXPECT_TRUE(frame_cells(bar, from, to, kFieldGrid).empty()) << from << " to " << to;
    }
}

TEST(FrameSets, AnyPieceOfASetPicksThatSetAndOtherGlyphsNone)
{
    for (const FrameSet set : kFrameSets) {
        const FramePieces p = frame_pieces(set);
        for (const Code piece : {p.topLeft, p.top, p.topRight, p.leftSide(), p.rightSide(), p.bottomLeft, p.bottom,
                                 p.bottomRight}) {
            EXPECT_EQ(frame_set_of(piece), set) << frame_set_name(set) << " piece " << int(piece);
        }
    }
    EXPECT_EQ(frame_set_of(158), FrameSet::Bar);
    EXPECT_EQ(frame_set_of(129), FrameSet::Slot);
    for (const Code other : {Code{kBlankCode}, Code{'-'}, Code{144}, Code{145}, Code{131}, Code{0}, Code{255}}) {
        EXPECT_EQ(frame_set_of(other), std::nullopt) << int(other);
    }
}

} // namespace
