#pragma once

#include <QImage>

#include <vector>

namespace glintmark::render {

// A point of a map from a picture's rows to new rows: the row `from` of the
// picture lands at `to`.
struct RowAnchor {
    double from = 0;
    double to = 0;
};

// The picture with its rows moved by a map that runs from the top edge to
// the bottom one, rising in both `from` and `to`; between two anchors the
// rows stretch evenly. A stretch of the picture mapped onto no rows at all
// is left out.
QImage map_rows(const QImage &picture, const std::vector<RowAnchor> &anchors);

// Moves a letter's horizontal strokes (crossbars, the tops and bottoms of
// round letters) onto whole rows of cells, so one row of cells carries each
// stroke instead of two rows sharing half of it; the rest of the letter
// stretches between them. `letter` is white ink on black, `cell` a cell's
// side in its pixels and `origin` where the first row of cells starts.
// Letters narrower than one and a half cells and strokes much thicker than
// a cell stay as they are, as do strokes that would close a counter.
QImage hint_rows(const QImage &letter, double cell, double origin = 0);

// The same for vertical strokes (stems, the sides of round letters): each
// onto a whole column of cells, `origin` where the first column starts.
QImage hint_columns(const QImage &letter, double cell, double origin);

} // namespace glintmark::render
