// The drawing tools: which cells a line, a rectangle and a fill cover in any
// grid, and what they write into the logo field with the brush.

#include "core/drawing.h"
#include "core/framepieces.h"
#include "core/shapes.h"
#include "core/tool.h"
#include "document/logo.h"

#include "compose_support.h"
#include "support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace glintmark;
using namespace glintmark::testing;

namespace {

// Cells of a grid drawn as rows of text: '#' for a listed cell.
std::vector<std::string> drawn(const std::vector<int> &cells, GridSize grid)
{
    std::vector<std::string> rows(grid.rows, std::string(grid.columns, '.'));
    for (const int k : cells)
        rows[k / grid.columns][k % grid.columns] = '#';
    return rows;
}

int at(GridSize grid, int row, int column) { return row * grid.columns + column; }

std::vector<int> indexes(const std::vector<CellWrite> &writes)
{
    std::vector<int> cells;
    for (const CellWrite &w : writes)
        cells.push_back(w.index);
    return cells;
}

struct ShapeCase {
    const char *what;
    Shape shape;
    int from_row, from_column, to_row, to_column;
    std::vector<std::string> rows; // in the 10 x 4 editor grid
};

const std::vector<ShapeCase> kShapeCases{
    {"horizontal line", Shape::Line, 1, 2, 1, 7, {"..........", "..######..", "..........", ".........."}},
    {"vertical line", Shape::Line, 0, 5, 3, 5, {".....#....", ".....#....", ".....#....", ".....#...."}},
    {"diagonal line", Shape::Line, 0, 0, 3, 3, {"#.........", ".#........", "..#.......", "...#......"}},
    {"rising diagonal", Shape::Line, 3, 6, 0, 9, {".........#", "........#.", ".......#..", "......#..."}},
    // y = x / 3: each cell is the one nearest the true line.
    {"shallow line", Shape::Line, 0, 0, 3, 9, {"##........", "..###.....", ".....###..", "........##"}},
    {"single cell line", Shape::Line, 2, 4, 2, 4, {"..........", "..........", "....#.....", ".........."}},
    {"rectangle", Shape::Rectangle, 0, 1, 3, 6, {".######...", ".#....#...", ".#....#...", ".######..."}},
    {"rectangle two high", Shape::Rectangle, 1, 8, 2, 3, {"..........", "...######.", "...######.", ".........."}},
    {"rectangle one wide", Shape::Rectangle, 0, 4, 3, 4, {"....#.....", "....#.....", "....#.....", "....#....."}},
    {"rectangle one high", Shape::Rectangle, 2, 9, 2, 7, {"..........", "..........", ".......###", ".........."}},
    {"rectangle one cell", Shape::Rectangle, 3, 0, 3, 0, {"..........", "..........", "..........", "#........."}},
    {"filled rectangle", Shape::FilledRectangle, 3, 6, 1, 2, {"..........", "..#####...", "..#####...", "..#####..."}},
    {"filled one wide", Shape::FilledRectangle, 1, 0, 2, 0, {"..........", "#.........", "#.........", ".........."}},
};

TEST(Shapes, CoverTheirCellsWhicheverEndIsPressedFirst)
{
    for (const ShapeCase &c : kShapeCases) {
        const int from = at(kEditorGrid, c.from_row, c.from_column);
        const int to = at(kEditorGrid, c.to_row, c.to_column);
        const std::vector<int> cells = shape_cells(c.shape, from, to, kEditorGrid);
        EXPECT_EQ(drawn(cells, kEditorGrid), c.rows) << c.what;
        EXPECT_EQ(shape_cells(c.shape, to, from, kEditorGrid), cells) << c.what << ", ends reversed";
        EXPECT_TRUE(std::is_sorted(cells.begin(), cells.end())) << c.what;
        EXPECT_EQ(std::adjacent_find(cells.begin(), cells.end()), cells.end()) << c.what << ": a cell twice";
    }
}

TEST(Shapes, AnyGridWidthAndTheFieldsCorners)
{
    const std::vector<int> line = shape_cells(Shape::Line, at(kFieldGrid, 0, 0), at(kFieldGrid, 0, 39), kFieldGrid);
    ASSERT_EQ(line.size(), 40u);
    EXPECT_EQ(line.front(), 0);
    EXPECT_EQ(line.back(), 39);
    // The whole field's outline: two full rows and both end columns.
    const std::vector<int> frame = shape_cells(Shape::Rectangle, 0, 159, kFieldGrid);
    EXPECT_EQ(frame.size(), 2u * 40 + 2u * 2);
    EXPECT_EQ(shape_cells(Shape::FilledRectangle, 159, 0, kFieldGrid).size(), 160u);
    // An end outside the grid draws nothing.
    for (const Shape shape : {Shape::Line, Shape::Rectangle, Shape::FilledRectangle}) {
        EXPECT_TRUE(shape_cells(shape, -1, 5, kFieldGrid).empty());
        EXPECT_TRUE(shape_cells(shape, 5, 160, kFieldGrid).empty());
        EXPECT_TRUE(shape_cells(shape, 5, 40, kEditorGrid).empty());
    }
}

// Every line of the editor grid: both ends, one cell a step along the
// longer axis, each cell the nearest one to the true line.
TEST(Shapes, EveryLineStepsToNeighboursAndStaysNearTheTrueLine)
{
    const GridSize grid = kEditorGrid;
    for (int from = 0; from < grid.cells(); ++from) {
        for (int to = 0; to < grid.cells(); ++to) {
            const std::vector<int> cells = shape_cells(Shape::Line, from, to, grid);
            const int x0 = from % grid.columns, y0 = from / grid.columns;
            const int dx = to % grid.columns - x0, dy = to / grid.columns - y0;
            const bool wide = std::abs(dx) >= std::abs(dy);
            const int steps = std::max(std::abs(dx), std::abs(dy));
            ASSERT_EQ(static_cast<int>(cells.size()), steps + 1) << from << " to " << to;
            EXPECT_TRUE(std::find(cells.begin(), cells.end(), from) != cells.end());
            EXPECT_TRUE(std::find(cells.begin(), cells.end(), to) != cells.end());
            std::vector<int> along;
            for (const int k : cells) {
                const int x = k % grid.columns - x0, y = k / grid.columns - y0;
                // Distance from the true line along the shorter axis.
                const double off = wide ? std::abs(y - (dx ? double(dy) * x / dx : 0.0))
                                        : std::abs(x - (dy ? double(dx) * y / dy : 0.0));
                EXPECT_LE(off, 0.5) << from << " to " << to << " at " << k;
                along.push_back(wide ? x * (dx < 0 ? -1 : 1) : y * (dy < 0 ? -1 : 1));
            }
            std::sort(along.begin(), along.end());
            for (int i = 0; i <= steps; ++i)
                EXPECT_EQ(along[i], i) << from << " to " << to;
        }
    }
}

TEST(FillRegion, JoinsSideBySideNeverCornerToCorner)
{
    const GridSize grid = kEditorGrid;
    // Row by row; the fill starts at the top left '+'.
    const std::string codes = "++..+....."
                              ".+.++....."
                              "+..+......"
                              "++++.....+";
    const std::vector<std::string> reached{"##........", ".#........", "..........", ".........."};
    const std::vector<Code> grid_codes(codes.begin(), codes.end());
    EXPECT_EQ(drawn(fill_region(grid_codes, grid, 0), grid), reached);
    // From the '+' region at the bottom left: it joins the '+' above it.
    EXPECT_EQ(drawn(fill_region(grid_codes, grid, at(grid, 3, 0)), grid),
              (std::vector<std::string>{"....#.....", "...##.....", "#..#......", "####......"}));
    // A lone cell is its own region.
    EXPECT_EQ(fill_region(grid_codes, grid, at(grid, 3, 9)), (std::vector<int>{at(grid, 3, 9)}));
    // Outside the grid, or codes that are not the grid's: nothing.
    EXPECT_TRUE(fill_region(grid_codes, grid, 40).empty());
    EXPECT_TRUE(fill_region(grid_codes, kFieldGrid, 0).empty());
}

// ---- What the tools write into the logo field ---------------------------

TEST(FieldDrawing, ShapesPaintWithTheBrushAndLeaveCellsThatHoldItAlready)
{
    const Brush x = letter_brush(29 + 23); // "X"
    const FieldCells field = field_of({"..X..", "....."});
    const std::vector<CellWrite> writes = shape_writes(field, x, Shape::Line, at(kFieldGrid, 0, 0), at(kFieldGrid, 0, 4));
    // The line covers 5 cells; the one holding "X" already is not written.
    EXPECT_EQ(indexes(writes), (std::vector<int>{0, 1, 3, 4}));
    for (const CellWrite &w : writes)
        EXPECT_EQ(w, brush_writes(field, x, w.index).front());
    // The eraser blanks the glyph cells only.
    EXPECT_EQ(indexes(shape_writes(field, EraserBrush{}, Shape::FilledRectangle, 0, 159)),
              (std::vector<int>{2}));
}

TEST(FieldDrawing, AStampBrushDrawsNothingAndSaysWhy)
{
    const Brush stamp = StampBrush{stamp_block(BlockCodes{'A'}, 1, 1)};
    const FieldCells field = field_of({"AB"});
    EXPECT_FALSE(draws_shapes(stamp));
    EXPECT_FALSE(shape_refusal(stamp).empty());
    EXPECT_TRUE(shape_writes(blank_field(), stamp, Shape::FilledRectangle, 0, 159).empty());
    EXPECT_TRUE(fill_writes(blank_field(), stamp, 0).empty());
    EXPECT_TRUE(replace_writes(field, stamp, 'A', whole_field_selection()).empty());
    for (const Brush &paints : {letter_brush(29), Brush{EraserBrush{}}, special_brush(0)}) {
        EXPECT_TRUE(draws_shapes(paints));
        EXPECT_TRUE(shape_refusal(paints).empty());
    }
}

struct FillCase {
    const char *what;
    std::vector<std::string> field; // from the top; blanks beyond the rows given
    char fill_with;                  // '.' for the eraser
    int row, column;
    std::vector<std::string> after;
};

std::string row40(const std::string &start, char rest = '.')
{
    return start + std::string(kFieldColumns - start.size(), rest);
}

TEST(FieldDrawing, FillReplacesTheRegionOfTheClickedCode)
{
    const std::vector<FillCase> cases{
        // The blank region around a ring touches every edge of the field; the
        // ring and the blank inside it stay.
        {"region touching every edge", {"", ".XXX", ".X.X", ".XXX"}, 'o', 0, 0,
         {row40("", 'o'), row40("oXXX", 'o'), row40("oX.X", 'o'), row40("oXXX", 'o')}},
        {"the blank inside the ring", {"", ".XXX", ".X.X", ".XXX"}, 'o', 2, 2,
         {row40(""), row40(".XXX"), row40(".XoX"), row40(".XXX")}},
        {"a field all one code", {row40("", 'X'), row40("", 'X'), row40("", 'X'), row40("", 'X')}, 'o', 3, 39,
         {row40("", 'o'), row40("", 'o'), row40("", 'o'), row40("", 'o')}},
        {"the eraser", {"XX.X", "X"}, '.', 1, 0, {row40("...X"), row40(""), row40(""), row40("")}},
    };
    for (const FillCase &c : cases) {
        FieldCells cells = blank_field();
        for (int r = 0; r < static_cast<int>(c.field.size()); ++r) {
            for (int column = 0; column < static_cast<int>(c.field[r].size()); ++column)
                cells[at(kFieldGrid, r, column)] = cell_for_code(code_of_char(c.field[r][column]));
        }
        const Brush brush = c.fill_with == '.' ? Brush{EraserBrush{}}
                                               : Brush{GlyphBrush{code_of_char(c.fill_with), cell_for_code(code_of_char(c.fill_with)).look.picture}};
        for (const CellWrite &w : fill_writes(cells, brush, at(kFieldGrid, c.row, c.column)))
            cells[w.index] = w.cell;
        std::vector<std::string> rows;
        for (int r = 0; r < kFieldRows; ++r)
            rows.push_back(row_text(cells, r));
        EXPECT_EQ(rows, c.after) << c.what;
    }
}

TEST(FieldDrawing, FillWithTheCodeTheRegionHoldsWritesNothing)
{
    const FieldCells field = field_of({"XX", "X"});
    EXPECT_TRUE(fill_writes(field, letter_brush(29 + 23), 0).empty());
    // The same code in another look (stamped, with its border) counts as the same.
    FieldCells stamped = field;
    stamped[0] = stamped_cell('X');
    EXPECT_TRUE(fill_writes(stamped, letter_brush(29 + 23), 0).empty());
    EXPECT_TRUE(fill_writes(blank_field(), EraserBrush{}, 77).empty());
    EXPECT_TRUE(fill_writes(field, letter_brush(29), -1).empty());
    EXPECT_TRUE(fill_writes(field, letter_brush(29), 160).empty());
}

TEST(FieldDrawing, ReplaceGlyphInTheAreaOrTheWholeLogo)
{
    const FieldCells field = field_of({"ABAB", "BABA", "", "A"});
    const Brush z = letter_brush(29 + 25);
    auto after = [&](const std::vector<CellWrite> &writes) {
        FieldCells cells = field;
        for (const CellWrite &w : writes)
            cells[w.index] = w.cell;
        return std::vector<std::string>{row_text(cells, 0), row_text(cells, 1), row_text(cells, 2),
                                        row_text(cells, 3)};
    };
    EXPECT_EQ(after(replace_writes(field, z, 'A', whole_field_selection())),
              (std::vector<std::string>{row40("ZBZB"), row40("BZBZ"), row40(""), row40("Z")}));
    EXPECT_EQ(after(replace_writes(field, z, 'A', selection_between({0, 1}, {1, 2}))),
              (std::vector<std::string>{row40("ABZB"), row40("BZBA"), row40(""), row40("A")}));
    EXPECT_EQ(after(replace_writes(field, EraserBrush{}, 'B', whole_field_selection())),
              (std::vector<std::string>{row40("A.A."), row40(".A.A"), row40(""), row40("A")}));
    // Blanks can be replaced too.
    EXPECT_EQ(after(replace_writes(field, z, kBlankCode, selection_between({3, 0}, {3, 2}))),
              (std::vector<std::string>{row40("ABAB"), row40("BABA"), row40(""), row40("AZZ")}));
    EXPECT_TRUE(replace_writes(field, letter_brush(29), 'A', whole_field_selection()).empty());
    EXPECT_TRUE(replace_writes(field, z, 'Q', whole_field_selection()).empty());
}

// The Frame: the brush's piece picks the set, each cell gets its own piece
// as a click with that piece places it, and cells that hold their piece
// already are left out.
TEST(FieldDrawing, AFrameDrawsTheSetOfTheBrushsPiece)
{
    // Special glyphs 13 and 16 are the bar's and the slot's middles.
    const Brush barMiddle = special_brush(13), slotMiddle = special_brush(16);
    ASSERT_EQ(std::get<GlyphBrush>(barMiddle).code, 158);
    ASSERT_EQ(std::get<GlyphBrush>(slotMiddle).code, 129);
    const int from = at(kFieldGrid, 3, 5), to = at(kFieldGrid, 0, 2);
    for (const auto &[brush, set] : {std::pair{barMiddle, FrameSet::Bar}, std::pair{slotMiddle, FrameSet::Slot},
                                     std::pair{special_brush(12), FrameSet::Bar}}) {
        const std::vector<CellWrite> writes = frame_writes(blank_field(), brush, from, to);
        const std::vector<FrameCell> frame = frame_cells(frame_pieces(set), from, to, kFieldGrid);
        ASSERT_EQ(writes.size(), frame.size()) << frame_set_name(set);
        for (std::size_t i = 0; i < frame.size(); ++i) {
            const Brush piece = GlyphBrush{frame[i].code, code_look(frame[i].code)};
            EXPECT_EQ(writes[i], brush_writes(blank_field(), piece, frame[i].index).front()) << i;
        }
        EXPECT_EQ(drag_writes(Tool::Frame, blank_field(), brush, from, to), writes);
        // Drawn again over itself the frame changes nothing.
        FieldCells framed = blank_field();
        for (const CellWrite &w : writes)
            framed[w.index] = w.cell;
        EXPECT_TRUE(frame_writes(framed, brush, to, from).empty()) << frame_set_name(set);
    }
    // The eraser blanks the frame's outline, whatever it holds.
    FieldCells field = field_of({"XXXXXX", "XXXXXX", "XXXXXX", "XXXXXX"});
    for (const CellWrite &w : frame_writes(field, EraserBrush{}, from, to))
        field[w.index] = w.cell;
    EXPECT_EQ(row_text(field, 0), row40("XX....", '.'));
    EXPECT_EQ(row_text(field, 1), row40("XX.XX.", '.'));
    EXPECT_EQ(row_text(field, 3), row40("XX....", '.'));
    // A glyph of no frame set and a stamp draw no frame.
    EXPECT_TRUE(frame_writes(blank_field(), letter_brush(29), from, to).empty());
    EXPECT_TRUE(frame_writes(blank_field(), StampBrush{stamp_block(BlockCodes{158}, 1, 1)}, from, to).empty());
    EXPECT_FALSE(tool_works(Tool::Frame, letter_brush(29)));
    EXPECT_TRUE(tool_works(Tool::Frame, slotMiddle));
    EXPECT_TRUE(tool_works(Tool::Frame, EraserBrush{}));
}

TEST(FieldDrawing, EachToolIsOneUndoStep)
{
    Logo document;
    document.write(shape_writes(document.cells(), letter_brush(29), Shape::Rectangle, 0, at(kFieldGrid, 3, 9)));
    const FieldCells framed = document.cells();
    document.write(fill_writes(document.cells(), letter_brush(30), at(kFieldGrid, 1, 1)));
    document.write(replace_writes(document.cells(), letter_brush(31), 'A', whole_field_selection()));
    EXPECT_EQ(row_text(document.cells(), 1), row40("CBBBBBBBBC"));
    document.undo();
    document.undo();
    EXPECT_EQ(document.cells(), framed);
    document.undo();
    EXPECT_EQ(document.cells(), blank_field());
    EXPECT_FALSE(document.canUndo());
}

TEST(Tools, ShapesAndFillNeedAPaintingBrushTheStatusSaysWhy)
{
    const Brush stamp = StampBrush{stamp_block(BlockCodes{'A'}, 1, 1)};
    const struct {
        Tool tool;
        std::optional<Shape> shape;
        bool works_with_stamp;
    } cases[] = {
        {Tool::Brush, std::nullopt, true},
        {Tool::Line, Shape::Line, false},
        {Tool::Rectangle, Shape::Rectangle, false},
        {Tool::FilledRectangle, Shape::FilledRectangle, false},
        {Tool::Frame, std::nullopt, false},
        {Tool::Fill, std::nullopt, false},
        {Tool::Pick, std::nullopt, true},
        {Tool::Select, std::nullopt, true},
    };
    std::set<std::string_view> names;
    for (const auto &c : cases) {
        const std::string_view name = tool_name(c.tool);
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_EQ(tool_shape(c.tool), c.shape) << name;
        EXPECT_EQ(tool_works(c.tool, stamp), c.works_with_stamp) << name;
        for (const Brush &brush : {letter_brush(29), Brush{EraserBrush{}}, stamp}) {
            const std::string status = tool_status(c.tool, brush);
            EXPECT_EQ(status.rfind(std::string(name) + ": ", 0), 0u) << status;
            const std::string_view refusal = tool_refusal(c.tool, brush);
            EXPECT_EQ(refusal.empty(), tool_works(c.tool, brush)) << status;
            if (!refusal.empty()) {
                EXPECT_EQ(status, std::string(name) + ": " + std::string(refusal));
            }
            // A stamp is refused with the shapes' own reason by the shapes
            // and Fill.
            if (c.shape || c.tool == Tool::Fill) {
                EXPECT_EQ(refusal, brush == stamp ? shape_refusal(stamp) : "") << status;
            }
        }
    }
    // The menu order is the order above; Ctrl+1 to Ctrl+7 keep their tools
    // and the Frame, placed beside the rectangles, takes Ctrl+8.
    ASSERT_EQ(std::size(cases), kTools.size());
    for (std::size_t i = 0; i < kTools.size(); ++i)
        EXPECT_EQ(kTools[i], cases[i].tool) << i;
    const Tool byDigit[] = {Tool::Brush, Tool::Line, Tool::Rectangle, Tool::FilledRectangle,
                            Tool::Fill, Tool::Pick, Tool::Select, Tool::Frame};
    for (int digit = 1; digit <= 8; ++digit)
        EXPECT_EQ(tool_digit(byDigit[digit - 1]), digit) << tool_name(byDigit[digit - 1]);
}

} // namespace
