/*
 * Works out which cells a drawing gesture covers, as indices k = row × columns + column.
 * `line_cells` walks a Bresenham line between two cells. `shape_cells` uses it for lines and scans
 * the corners' bounding rectangle for the two rectangle shapes. `fill_region` floods from a start
 * cell through side-by-side neighbours holding the same code.
 */
#include "core/shapes.h"

#include <algorithm>
#include <cstdlib>

namespace glintmark {

std::vector<int> line_cells(int from, int to, int columns)
{
    int x0 = from % columns, y0 = from / columns;
    const int x1 = to % columns, y1 = to / columns;
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    // err is the distance from the ideal line: a step moves in x when 2·err ≥ dy, in y when 2·err
    // ≤ dx, or both; from (0,0) to column 2, row 1 it gives (0,0), (1,1), (2,1).
    int err = dx + dy;
    std::vector<int> cells;
    for (;;) {
        cells.push_back(y0 * columns + x0);
        if (x0 == x1 && y0 == y1)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
    return cells;
}

std::vector<int> shape_cells(Shape shape, int from, int to, GridSize grid)
{
    if (!grid.contains(from) || !grid.contains(to))
        return {};
    // Rows follow index order, so min and max index give them; the columns are compared apart
    // because the lower index can hold the larger column.
    const int top = std::min(from, to) / grid.columns, bottom = std::max(from, to) / grid.columns;
    const int left = std::min(from % grid.columns, to % grid.columns);
    const int right = std::max(from % grid.columns, to % grid.columns);
    std::vector<int> cells;
    switch (shape) {
    case Shape::Line:
        // Bresenham's steps depend on the end it starts from: starting from
        // the lower-numbered end makes a drag either way draw the same line.
        cells = line_cells(std::min(from, to), std::max(from, to), grid.columns);
        // From the lower index the line only goes down, but it can run right to left within a row;
        // sorting restores row order.
        std::sort(cells.begin(), cells.end());
        break;
    case Shape::Rectangle:
    case Shape::FilledRectangle:
        for (int row = top; row <= bottom; ++row) {
            const bool edgeRow = row == top || row == bottom;
            for (int column = left; column <= right; ++column) {
                if (shape == Shape::FilledRectangle || edgeRow || column == left || column == right)
                    cells.push_back(row * grid.columns + column);
            }
        }
        break;
    }
    return cells;
}

std::vector<int> fill_region(std::span<const Code> codes, GridSize grid, int start)
{
    if (!grid.contains(start) || static_cast<int>(codes.size()) != grid.cells())
        return {};
    const Code target = codes[start];
    std::vector<bool> reached(codes.size(), false);
    std::vector<int> todo{start};
    // A cell is marked when pushed, not when popped, so it enters the stack once and the region
    // holds no duplicates.
    reached[start] = true;
    std::vector<int> region;
    while (!todo.empty()) {
        const int k = todo.back();
        todo.pop_back();
        region.push_back(k);
        const int row = k / grid.columns, column = k % grid.columns;
        const int next[4][2] = {{row - 1, column}, {row + 1, column}, {row, column - 1}, {row, column + 1}};
        for (const auto &[r, c] : next) {
            if (r < 0 || r >= grid.rows || c < 0 || c >= grid.columns)
                continue;
            const int n = r * grid.columns + c;
            if (!reached[n] && codes[n] == target) {
                reached[n] = true;
                todo.push_back(n);
            }
        }
    }
    std::sort(region.begin(), region.end());
    return region;
}

} // namespace glintmark
