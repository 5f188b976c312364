#include "render/rowhint.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace glintmark::render {

namespace {

// A pixel row belongs to a horizontal stroke when one run of its ink spans
// at least this share of the letter's width.
constexpr double kStrokeSpan = 0.6;
// Strokes thicker than this many cells are stems or blobs, not bars.
constexpr double kStrokeCells = 1.6;
// Letters narrower than this many cells have no bars to move.
constexpr double kLetterCells = 1.5;

struct Stroke {
    int top = 0;
    int bottom = 0; // one past the last row
};

using Anchor = RowAnchor;

std::vector<Stroke> horizontal_strokes(const QImage &letter, double cell)
{
    int first = letter.width(), last = -1;
    std::vector<int> span(static_cast<std::size_t>(letter.height()), 0);
    for (int y = 0; y < letter.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(letter.constScanLine(y));
        int run = 0;
        for (int x = 0; x < letter.width(); ++x) {
            if (qRed(line[x]) >= 128) {
                first = std::min(first, x);
                last = std::max(last, x);
                span[static_cast<std::size_t>(y)] = std::max(span[static_cast<std::size_t>(y)], ++run);
            } else {
                run = 0;
            }
        }
    }
    std::vector<Stroke> strokes;
    const int width = last - first + 1;
    if (width < kLetterCells * cell)
        return strokes;
    for (int y = 0; y < letter.height();) {
        if (span[static_cast<std::size_t>(y)] < kStrokeSpan * width) {
            ++y;
            continue;
        }
        Stroke stroke{y, y};
        while (stroke.bottom < letter.height() && span[static_cast<std::size_t>(stroke.bottom)] >= kStrokeSpan * width)
            ++stroke.bottom;
        if (stroke.bottom - stroke.top <= kStrokeCells * cell)
            strokes.push_back(stroke);
        y = stroke.bottom;
    }
    return strokes;
}

// Each stroke onto the row of cells its middle lies in, one stroke a row
// and a row of ground left between two strokes, so a counter stays open.
std::vector<Anchor> row_map(const std::vector<Stroke> &strokes, double cell, double origin, int height)
{
    std::vector<Anchor> map{{0, 0}};
    int lastRow = -2;
    for (const Stroke &s : strokes) {
        const int row = static_cast<int>(std::floor(((s.top + s.bottom) / 2.0 - origin) / cell));
        if (row <= lastRow + 1)
            continue;
        const Anchor top{static_cast<double>(s.top), origin + row * cell};
        const Anchor bottom{static_cast<double>(s.bottom), origin + (row + 1) * cell};
        if (top.from < map.back().from || top.to < map.back().to || top.to < 0 || bottom.to > height)
            continue;
        map.push_back(top);
        map.push_back(bottom);
        lastRow = row;
    }
    map.push_back({static_cast<double>(height), static_cast<double>(height)});
    return map;
}

QImage transposed(const QImage &image)
{
    QImage turned(image.height(), image.width(), image.format());
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            reinterpret_cast<QRgb *>(turned.scanLine(x))[y] = line[x];
    }
    return turned;
}

} // namespace

QImage map_rows(const QImage &picture, const std::vector<RowAnchor> &map)
{
    if (map.size() < 2)
        return picture;
    QImage mapped(picture.size(), picture.format());
    mapped.fill(Qt::black);
    std::size_t segment = 0;
    for (int y = 0; y < mapped.height(); ++y) {
        const double at = y + 0.5;
        while (segment + 2 < map.size() && at >= map[segment + 1].to)
            ++segment;
        const Anchor &a = map[segment], &b = map[segment + 1];
        if (b.to <= a.to)
            continue;
        // The picture's row this row shows, between two of the picture's rows.
        const double from = a.from + (at - a.to) * (b.from - a.from) / (b.to - a.to) - 0.5;
        const int above = std::clamp(static_cast<int>(std::floor(from)), 0, picture.height() - 1);
        const int below = std::min(above + 1, picture.height() - 1);
        const double share = std::clamp(from - above, 0.0, 1.0);
        const auto *upper = reinterpret_cast<const QRgb *>(picture.constScanLine(above));
        const auto *lower = reinterpret_cast<const QRgb *>(picture.constScanLine(below));
        auto *out = reinterpret_cast<QRgb *>(mapped.scanLine(y));
        for (int x = 0; x < mapped.width(); ++x) {
            const int v = static_cast<int>(std::lround(qRed(upper[x]) * (1 - share) + qRed(lower[x]) * share));
            out[x] = qRgb(v, v, v);
        }
    }
    return mapped;
}

QImage hint_rows(const QImage &letter, double cell, double origin)
{
    const std::vector<Anchor> map = row_map(horizontal_strokes(letter, cell), cell, origin, letter.height());
    if (map.size() <= 2)
        return letter;
    return map_rows(letter, map);
}

QImage hint_columns(const QImage &letter, double cell, double origin)
{
    return transposed(hint_rows(transposed(letter), cell, origin));
}

} // namespace glintmark::render
