#pragma once

#include "core/code.h"
#include "core/shapes.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace glintmark {

// The glyph sets that draw a frame with pieces of their own.
enum class FrameSet { Bar, Slot };

constexpr std::array<FrameSet, 2> kFrameSets{FrameSet::Bar, FrameSet::Slot};

// The pieces a frame of one set is drawn with. A set without vertical
// pieces has none for the sides (left, right): those repeat the ends of the
// top row, so the frame still closes.
struct FramePieces {
    Code topLeft = kBlankCode;
    Code top = kBlankCode;
    Code topRight = kBlankCode;
    std::optional<Code> left;
    std::optional<Code> right;
    Code bottomLeft = kBlankCode;
    Code bottom = kBlankCode;
    Code bottomRight = kBlankCode;

    Code leftSide() const { return left.value_or(topLeft); }
    Code rightSide() const { return right.value_or(topRight); }
    constexpr bool operator==(const FramePieces &) const = default;
};

// "bar", "slot": the status line names the set a brush picked.
std::string_view frame_set_name(FrameSet set);

FramePieces frame_pieces(FrameSet set);

// The set `code` is a piece of: any piece of the bar picks the bar.
std::optional<FrameSet> frame_set_of(Code code);

// One cell of a frame and the piece it gets.
struct FrameCell {
    int index = 0;
    Code code = kBlankCode;
    constexpr bool operator==(const FrameCell &) const = default;
};

// The cells of a frame with corners `from` and `to` and the piece each gets,
// in row order, each once; empty when a corner is outside the grid. Either
// corner may be pressed first. A frame one row high is the top side alone
// (left end, middles, right end), one column wide the left side alone (top
// corner, sides, bottom corner), and one cell the top left corner.
std::vector<FrameCell> frame_cells(const FramePieces &pieces, int from, int to, GridSize grid);

} // namespace glintmark
