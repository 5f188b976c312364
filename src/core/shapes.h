#pragma once

#include "core/code.h"
#include "core/geometry.h"

#include <span>
#include <vector>

namespace glintmark {

// A grid of cells in rows, cell k = columns x row + column: the logo field
// is 40 x 4, the character editor 10 x 4.
struct GridSize {
    int columns = 0;
    int rows = 0;

    constexpr int cells() const { return columns * rows; }
    constexpr bool contains(int k) const { return k >= 0 && k < cells(); }
    constexpr bool operator==(const GridSize &) const = default;
};

constexpr GridSize kFieldGrid{kFieldColumns, kFieldRows};
constexpr GridSize kEditorGrid{kBlockColumns, kBlockRows};

// The shapes a press, a drag and a release draw between two cells.
enum class Shape { Line, Rectangle, FilledRectangle };

// The cells of a straight line from one grid cell to another, both ends
// included, each step to a neighbouring cell (Bresenham), in a grid of
// `columns` columns. A stroke fills the cells a fast move skipped with it.
std::vector<int> line_cells(int from, int to, int columns);

// The cells a shape with ends `from` and `to` covers, in row order, each
// once; empty when an end is outside the grid. The same two ends give the
// same cells whichever of them was pressed first.
// - Line: the straight line between the two cells.
// - Rectangle: the outline of the rectangle with the two cells as corners.
// - FilledRectangle: every cell of that rectangle.
std::vector<int> shape_cells(Shape shape, int from, int to, GridSize grid);

// The cells that a fill from cell `start` reaches: every cell holding the
// same code as `start` that joins it through such cells side by side (not
// corner to corner), in row order. Empty when `start` is outside the grid
// or `codes` does not hold the grid's cells.
std::vector<int> fill_region(std::span<const Code> codes, GridSize grid, int start);

} // namespace glintmark
