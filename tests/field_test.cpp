// The brush and the logo field: palette picks, clicks, the eraser, stamps.

#include "core/field.h"
#include "document/session.h"
#include "predef/predef.h"

#include <gtest/gtest.h>

using namespace glintmark;

namespace {

// A press and a release on one cell: a click.
Changes click(Session &session, int k)
{
    // The two Changes are merged, so the click reports every cell and script change made by either
    // the press or the release.
    Changes changes = session.pressField(k);
    changes |= session.releaseField();
    return changes;
}

// Reads cell k of the session's logo grid.
const Cell &cell(const Session &s, int k) { return s.logo().cell(k); }

} // namespace

TEST(FieldTest, StartUpState)
{
    // A new session has every cell blank, blank scripts, a default glyph brush, no library entry
    // selected and no unsaved change.
    const Session session;
    for (int k = 0; k < kFieldCells; ++k)
        EXPECT_EQ(cell(session, k), Cell{}) << k;
    EXPECT_EQ(session.glyphCodes()[0], 145);
    EXPECT_EQ(session.glyphCodes()[114], 57);
    EXPECT_EQ(session.logo().scripts(), blank_scripts());
    EXPECT_EQ(session.brush().brush, Brush{GlyphBrush{}});
    EXPECT_EQ(session.brush().view.large, (CellLook{Picture::empty(), true, 405, 315}));
    EXPECT_EQ(session.library().preview().width_text, "0");
    EXPECT_EQ(session.library().selectedIndex(), -1);
    EXPECT_FALSE(session.logo().isModified());
}

TEST(FieldTest, DefaultBrushPlacesABlankWithoutBorder)
{
    Session session;
    const Changes changes = click(session, 3);
    // The default GlyphBrush places code 32 with an empty picture and no border, and the click
    // still flags the scripts for rebuilding.
    EXPECT_EQ(cell(session, 3), (Cell{32, CellLook{Picture::empty(), false, 210, 210}}));
    EXPECT_TRUE(changes.scripts);
    EXPECT_TRUE(changes.cells.test(3));
    EXPECT_EQ(changes.cells.count(), 1u);
}

TEST(FieldTest, PalettePicksSetTheBrushAndClicksPlaceIt)
{
    Session session;
    session.pickSpecial(0);
    // The brush holds the small variant of the special picture, while the large brush view shows
    // the full special picture with a border.
    EXPECT_EQ(session.brush().brush, Brush{(GlyphBrush{145, Picture::smallSpecial(0)})});
    EXPECT_EQ(session.brush().view.large, (CellLook{Picture::special(0), true, 360, 360}));
    click(session, 5);
    // The placed cell drops the border the brush view shows.
    EXPECT_EQ(cell(session, 5), (Cell{145, CellLook{Picture::smallSpecial(0), false, 210, 210}}));
    // The scripts keep each cell's code at offset 5 + cell index in saysave, so cell 5 is read at
    // position 10.
    EXPECT_EQ(static_cast<unsigned char>(session.logo().scripts().saysave[5 + 5]), 145);

    session.pickLetter(29);
    // Letter palette position 29 places code 65, 'A'.
    EXPECT_EQ(session.brush().brush, Brush{(GlyphBrush{65, Picture::letter(29)})});
    EXPECT_EQ(session.brush().view.large.picture, Picture::letter(29));
    click(session, 6);
    EXPECT_EQ(cell(session, 6).look.picture, Picture::letter(29));
    EXPECT_EQ(session.logo().scripts().saysave[5 + 6], 'A');

    // The bar along the top places code 95 like the underscore.
    session.pickLetter(28);
    EXPECT_EQ(std::get<GlyphBrush>(session.brush().brush).code, 95);
}

TEST(FieldTest, EraserBlanksACellAndKeepsThePredefinedBrushPictures)
{
    // The stamp is 'A','B' as a 2 x 1 block; after the eraser is chosen, predef[1] still shows 'B'
    // as letter picture 30.
    BrushState brush;
    brush_set_stamp(brush, stamp_block(BlockCodes{'A', 'B'}, 2, 1));
    brush_set_eraser(brush);
    EXPECT_EQ(brush.brush, Brush{EraserBrush{}});
    EXPECT_EQ(brush.view.large, (CellLook{Picture::empty(), true, 360, 360}));
    EXPECT_EQ(brush.view.predef[1].picture, Picture::letter(30));

    Session session;
    session.pickSpecial(1); // a 16 px wide small picture
    click(session, 0);
    EXPECT_EQ(cell(session, 0).look.width, 16 * 15);
    session.pickEraser();
    const Changes changes = click(session, 0);
    // The eraser leaves exactly Cell{}, unlike the code-32 cell the default brush places.
    EXPECT_EQ(cell(session, 0), Cell{});
    EXPECT_TRUE(changes.scripts);
}

TEST(FieldTest, PalettePickClearsThePredefinedBrushPictures)
{
    BrushState brush;
    brush_set_stamp(brush, stamp_block(BlockCodes{'A', 'B'}, 2, 1));
    // Any palette pick after a stamp resets every predef look to blank_cell.
    brush_set_letter(brush, make_glyph_codes(), 0);
    for (const CellLook &look : brush.view.predef)
        EXPECT_EQ(look, blank_cell());
}

TEST(FieldTest, EveryApplyingClickRebuildsOutsideTheFieldNothingHappens)
{
    Session session;
    session.pickLetter(29);
    click(session, 7);
    // A click that rewrites the code already there still flags the scripts but changes no cell and
    // adds no undo step, so the history keeps only the first stroke.
    const Changes again = click(session, 7); // same code again
    EXPECT_TRUE(again.scripts);
    EXPECT_FALSE(again.cells.any());
    EXPECT_EQ(session.logo().history().size(), 1u); // nothing changed: no step

    const FieldCells before = session.logo().cells();
    // -1 and 160 lie just outside the 160 cells of the 40 by 4 field; presses there change nothing
    // and report nothing.
    for (int k : {-1, 160}) {
        EXPECT_FALSE(session.pressField(k).any());
        EXPECT_EQ(session.logo().cells(), before);
    }
}

TEST(FieldTest, ResetBlanksTheFieldAndKeepsTheBrush)
{
    Session session;
    session.pickLetter(29);
    for (int k = 0; k < kFieldCells; k += 7)
        click(session, k);
    // resetField blanks the cells and the scripts but leaves the brush, which still places 65.
    session.resetField();
    EXPECT_EQ(session.logo().scripts(), blank_scripts());
    EXPECT_EQ(session.logo().cells(), blank_field());
    EXPECT_EQ(std::get<GlyphBrush>(session.brush().brush).code, 65);
}

namespace {

// A block of W x H glyphs, each cell its own code ("A" onwards).
StampBlock block(int width, int height)
{
    // Codes run from 65 for value 0 up to 65 + 39 for the last of the 40 block values, so each
    // block cell can be told apart.
    BlockCodes codes{};
    for (int v = 0; v < kBlockCells; ++v)
        codes[v] = static_cast<Code>(65 + v);
    return stamp_block(codes, width, height);
}

std::vector<int> written(const std::vector<CellWrite> &writes)
{
    // Keeps just the written indices, in write order.
    std::vector<int> cells;
    for (const CellWrite &w : writes)
        cells.push_back(w.index);
    return cells;
}

} // namespace

TEST(StampTest, FitTestKeepsABlockInsideItsRowAndTheField)
{
    // A stamp fits only if width columns from k stay within k's row and height rows stay within
    // row 3. For 3 x 2 at 37 the columns are 37 to 39, so it fits; at 38 it would need column 40.
    // At 120, which is row 3, a second row would be row 4.
    const struct {
        int width, height, k;
        std::vector<int> stamped; // empty: refused
        StampFit fit;
    } cases[] = {
        {3, 2, 37, {37, 38, 39, 77, 78, 79}, StampFit::Fits},
        {3, 2, 38, {}, StampFit::PastRowEnd},
        {3, 2, 117, {117, 118, 119, 157, 158, 159}, StampFit::Fits},
        {3, 2, 120, {}, StampFit::BelowLastRow},
        {10, 4, 31, {}, StampFit::PastRowEnd},
        {10, 4, 40, {}, StampFit::BelowLastRow},
        {1, 1, 159, {159}, StampFit::Fits},
        {1, 1, 0, {0}, StampFit::Fits},
        {2, 4, 40, {}, StampFit::BelowLastRow},
        {2, 3, 40, {40, 41, 80, 81, 120, 121}, StampFit::Fits},
    };
    for (const auto &c : cases) {
        const StampBlock b = block(c.width, c.height);
        EXPECT_EQ(stamp_fit(b, c.k), c.fit) << c.width << "x" << c.height << " at " << c.k;
        // A refused fit writes nothing; a fitting one writes each block cell, row by row.
        EXPECT_EQ(written(brush_writes(blank_field(), StampBrush{b}, c.k)), c.stamped)
            << c.width << "x" << c.height << " at " << c.k;
    }
    // 10 x 4 fits only in row 0, up to column 30.
    EXPECT_EQ(brush_writes(blank_field(), StampBrush{block(10, 4)}, 30).size(), 40u);
}

TEST(StampTest, StampCopiesCodesAndWholeLooks)
{
    const StampBlock b = block(3, 2);
    const std::vector<CellWrite> writes = brush_writes(blank_field(), StampBrush{b}, 41);
    ASSERT_EQ(writes.size(), 6u);
    // Writes come row-major over the block, and looks are indexed by block value. Value 12 lands
    // at field cell 41 + 40 + 2 = 83 with code 65 + 12.
    EXPECT_EQ(writes[0], (CellWrite{41, Cell{'A', b.looks[0]}}));
    // Block row 1, column 2 is value 12.
    EXPECT_EQ(writes[5], (CellWrite{83, Cell{65 + 12, b.looks[12]}}));
    // A stamped glyph keeps its border, sized by its picture.
    EXPECT_EQ(b.looks[0], (CellLook{Picture::letter(29), true, 210, 210}));
}

TEST(StampTest, StampReplacesGlyphsAlsoWhereTheBlockHoldsSpaces)
{
    // Cells 0 to 3 are first painted 'A' by one stroke; then a 4 x 1 stamp of 'B', blank, 'C',
    // blank is laid over them.
    Session session;
    session.pickLetter(29);
    session.pressField(0);
    session.moveField(3);
    session.releaseField();
    BlockCodes codes = blank_block_codes();
    codes[0] = 'B';
    codes[2] = 'C';
    const std::vector<CellWrite> writes =
        brush_writes(session.logo().cells(), StampBrush{stamp_block(codes, 4, 1)}, 0);
    FieldCells cells = session.logo().cells();
    for (const CellWrite &w : writes)
        cells[w.index] = w.cell;
    // The block's blank positions still write Cell{}, wiping out the 'A' beneath.
    EXPECT_EQ(cells[1], Cell{});
    EXPECT_EQ(cells[2].code, 'C');
    EXPECT_EQ(cells[3], Cell{});
}

TEST(StampTest, EmptyBlockStampsNothingAndDamagedExtentsAreBounded)
{
    // A default StampBlock has nothing to write, yet stamp_fit calls it Fits even at the last
    // cell.
    EXPECT_TRUE(brush_writes(blank_field(), StampBrush{StampBlock{}}, 159).empty());
    EXPECT_EQ(stamp_fit(StampBlock{}, 159), StampFit::Fits);
    // An extent beyond 10 x 4 (a damaged file) is bounded to the block.
    const StampBlock wide = block(11, 9);
    EXPECT_EQ(wide.width, 10);
    EXPECT_EQ(wide.height, 4);
    // A negative width gives no writes.
    EXPECT_TRUE(brush_writes(blank_field(), StampBrush{block(-1, 2)}, 0).empty());
}

TEST(StampTest, ACodeWithoutAPictureStampsThePlaceholder)
{
    // Code 200 has no picture, so stamping it shows the placeholder with a border; code 32 stamps
    // as a plain blank cell.
    EXPECT_EQ(stamp_look(200).picture, Picture::placeholder());
    EXPECT_TRUE(stamp_look(200).border);
    EXPECT_EQ(stamp_look(32), blank_cell());
}
