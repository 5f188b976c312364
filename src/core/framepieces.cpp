#include "core/framepieces.h"

#include <algorithm>

namespace glintmark {

namespace {

// Read off the glyph pictures. The bar's ends are rounded stubs as high as
// its middle, with no ink at their top or bottom: the bar has no vertical
// piece, so its sides repeat the ends. The slot's ends are walls that run
// the whole height of their cells: stacked, they draw the slot's sides.
constexpr std::array<FramePieces, 2> kPieces{{
    {157, 158, 159, std::nullopt, std::nullopt, 157, 158, 159}, // bar left, middle, right
    {128, 129, 130, Code{128}, Code{130}, 128, 129, 130},       // slot left, middle, right
}};

} // namespace

std::string_view frame_set_name(FrameSet set)
{
    switch (set) {
    case FrameSet::Bar:
        return "bar";
    case FrameSet::Slot:
        return "slot";
    }
    return {};
}

FramePieces frame_pieces(FrameSet set)
{
    return kPieces[static_cast<std::size_t>(set)];
}

std::optional<FrameSet> frame_set_of(Code code)
{
    for (const FrameSet set : kFrameSets) {
        const FramePieces p = frame_pieces(set);
        for (const Code piece : {p.topLeft, p.top, p.topRight, p.leftSide(), p.rightSide(), p.bottomLeft,
                                 p.bottom, p.bottomRight}) {
            if (piece == code)
                return set;
        }
    }
    return std::nullopt;
}

std::vector<FrameCell> frame_cells(const FramePieces &pieces, int from, int to, GridSize grid)
{
    if (!grid.contains(from) || !grid.contains(to))
        return {};
    const int top = std::min(from, to) / grid.columns, bottom = std::max(from, to) / grid.columns;
    const int left = std::min(from % grid.columns, to % grid.columns);
    const int right = std::max(from % grid.columns, to % grid.columns);
    std::vector<FrameCell> cells;
    for (int row = top; row <= bottom; ++row) {
        // A frame one row high has only its top side; one column wide only
        // its left side.
        const bool topRow = row == top;
        const bool bottomRow = row == bottom && !topRow;
        for (int column = left; column <= right; ++column) {
            const bool leftColumn = column == left;
            const bool rightColumn = column == right && !leftColumn;
            Code code;
            if (topRow)
                code = leftColumn ? pieces.topLeft : rightColumn ? pieces.topRight : pieces.top;
            else if (bottomRow)
                code = leftColumn ? pieces.bottomLeft : rightColumn ? pieces.bottomRight : pieces.bottom;
            else if (leftColumn)
                code = pieces.leftSide();
            else if (rightColumn)
                code = pieces.rightSide();
            else
                continue;
            cells.push_back({row * grid.columns + column, code});
        }
    }
    return cells;
}

} // namespace glintmark
