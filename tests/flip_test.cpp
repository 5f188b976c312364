// Flipping a block or the whole logo, and the mirror twins a horizontal flip
// swaps.

#include "core/flip.h"
#include "core/glyphs.h"
#include "core/mirror.h"

#include "compose_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace glintmark;
using namespace glintmark::testing;

namespace {

// Applies flip_writes to a copy; cells the flip does not write keep their values.
FieldCells flipped(const FieldCells &cells, Selection area, FlipAxis axis)
{
    FieldCells out = cells;
    for (const CellWrite &w : flip_writes(cells, area, axis))
        out[w.index] = w.cell;
    return out;
}

// Reads all four rows back as text for comparison.
std::vector<std::string> rows_of(const FieldCells &cells)
{
    std::vector<std::string> rows;
    for (int r = 0; r < kFieldRows; ++r)
        rows.push_back(row_text(cells, r));
    return rows;
}

// Pads a row text out to 40 columns with '.', the blank row_text shows.
std::string row40(const std::string &start) { return start + std::string(kFieldColumns - start.size(), '.'); }

TEST(MirrorTable, PairsAreGlyphsOfTheSetEachInOnePair)
{
    const GlyphCodes glyphs = make_glyph_codes();
    std::set<Code> seen;
    // Each code may appear in only one pair, and both codes must be in the glyph table, so
    // mirror_code swaps them both ways.
    for (const MirrorPair &pair : mirror_pairs()) {
        for (const Code code : {pair.first, pair.second}) {
            EXPECT_NE(std::find(glyphs.begin(), glyphs.end(), code), glyphs.end()) << int(code);
            EXPECT_TRUE(seen.insert(code).second) << int(code) << " is in two pairs";
        }
        EXPECT_EQ(mirror_code(pair.first), pair.second);
        EXPECT_EQ(mirror_code(pair.second), pair.first);
    }
    // Every other code is its own mirror image.
    for (int code = 0; code < 256; ++code) {
        if (!seen.count(static_cast<Code>(code))) {
            EXPECT_EQ(mirror_code(static_cast<Code>(code)), code);
        }
    }
}

TEST(Flip, HorizontallyEachRowReadsBackwardsWithTwinsSwapped)
{
    // Horizontally, "(ab)<x" reverses to "x<)ba(" and each twin is then swapped: ( with ), < with
    // >, b with d, giving "x>(da)". Row 1 likewise swaps / with \, [ with ] and p with q.
    const FieldCells field = field_of({"(ab)<x", "[pq]/Y"});
    const Selection area = selection_between({0, 0}, {1, 5});
    EXPECT_EQ(rows_of(flipped(field, area, FlipAxis::Horizontal)),
              (std::vector<std::string>{row40("x>(da)"), row40("Y\\[pq]"), row40(""), row40("")}));
    // Only the area moves.
    EXPECT_EQ(rows_of(flipped(field, selection_between({0, 1}, {0, 2}), FlipAxis::Horizontal)),
              (std::vector<std::string>{row40("(da)<x"), row40("[pq]/Y"), row40(""), row40("")}));
    // The whole logo: the row's 40 cells turn round.
    const FieldCells whole = flipped(field, whole_field_selection(), FlipAxis::Horizontal);
    // Over the whole 40 columns, the six glyphs end up in columns 34 to 39.
    EXPECT_EQ(row_text(whole, 0), std::string(34, '.') + "x>(da)");
}

TEST(Flip, VerticallyTheRowsSwapAndGlyphsStay)
{
    const FieldCells field = field_of({"(ab", "cd)", "ef", "gh"});
    // A vertical flip reverses the order of the rows and keeps each glyph as it is, so the
    // parentheses do not turn.
    EXPECT_EQ(rows_of(flipped(field, whole_field_selection(), FlipAxis::Vertical)),
              (std::vector<std::string>{row40("gh"), row40("ef"), row40("cd)"), row40("(ab")}));
    // In the 2 x 2 area at columns 1 and 2, "ab" and "d)" swap rows, giving "(d)" and "cab".
    EXPECT_EQ(rows_of(flipped(field, selection_between({0, 1}, {1, 2}), FlipAxis::Vertical)),
              (std::vector<std::string>{row40("(d)"), row40("cab"), row40("ef"), row40("gh")}));
}

TEST(Flip, ATwinShowsItsOwnGlyphWithTheBorderTheCellHad)
{
    FieldCells field = blank_field();
    field[0] = stamped_cell(157); // bar left, stamped: border shown
    field[1] = cell_for_code(144); // bracket left, painted: no border
    // Each cell moves to the other's place as its twin: 144 becomes 145 and 157 becomes 159, and
    // each keeps the border state it had.
    const FieldCells out = flipped(field, selection_between({0, 0}, {0, 1}), FlipAxis::Horizontal);
    EXPECT_EQ(out[0], cell_for_code(145));
    EXPECT_EQ(out[1], stamped_cell(159));
}

TEST(Flip, TwiceGivesTheStartAndASymmetricAreaWritesNothing)
{
    // Every glyph of both palettes, typed and stamped, across the field.
    const GlyphCodes glyphs = make_glyph_codes();
    FieldCells field = blank_field();
    // Typed copies fill the first kGlyphCount cells, and stamped copies fill the rest from the
    // start of the table.
    for (int i = 0; i < kGlyphCount; ++i)
        field[i] = cell_for_code(static_cast<Code>(glyphs[i]));
    for (int i = kGlyphCount; i < kFieldCells; ++i)
        field[i] = stamped_cell(static_cast<Code>(glyphs[i - kGlyphCount]));
    for (const Selection area : {whole_field_selection(), selection_between({1, 3}, {3, 30})}) {
        for (const FlipAxis axis : {FlipAxis::Horizontal, FlipAxis::Vertical}) {
            // A field this mixed must change under any flip, and a second flip must give it back
            // exactly.
            const FieldCells once = flipped(field, area, axis);
            EXPECT_NE(once, field);
            EXPECT_EQ(flipped(once, area, axis), field);
        }
    }
    // These rows read the same after a horizontal flip with twins swapped, and a one-row vertical
    // flip maps the row onto itself, so neither writes any cell.
    const FieldCells symmetric = field_of({"(AHA)", "[bod]", "<{=}>"});
    EXPECT_TRUE(flip_writes(symmetric, selection_between({0, 0}, {2, 4}), FlipAxis::Horizontal).empty());
    EXPECT_TRUE(flip_writes(symmetric, selection_between({3, 0}, {3, 39}), FlipAxis::Vertical).empty());
}

} // namespace
