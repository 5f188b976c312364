// Stamps that skip the block's blank cells, and their hover.

#include "core/field.h"
#include "document/session.h"
#include "predef/pdformat.h"

#include "compose_support.h"
#include "support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace glintmark;
using namespace glintmark::testing;

namespace {

// "A.B" over "C..": blanks among glyphs.
StampBlock sample_block()
{
    const Predef p = predef_of("s", {"A.B", "C.."});
    return stamp_block(p.codes, p.width, p.height);
}

FieldCells stamped(const FieldCells &cells, int k, StampBlanks blanks)
{
    FieldCells out = cells;
    for (const CellWrite &w : brush_writes(cells, StampBrush{sample_block()}, k, blanks))
        out[w.index] = w.cell;
    return out;
}

std::string row40(const std::string &start, char rest = ':')
{
    return start + std::string(kFieldColumns - start.size(), rest);
}

const FieldCells kColons = field_of({}, ':');

TEST(SkipBlankCells, LeavesTheFieldAsItIsUnderTheBlocksBlanks)
{
    struct Case {
        StampBlanks blanks;
        int k;
        std::string row0, row1;
    };
    const std::vector<Case> cases{
        {StampBlanks::Write, 0, row40("A.B"), row40("C..")},
        {StampBlanks::Skip, 0, row40("A:B"), row40("C::")},
        {StampBlanks::Skip, 37, row40("", ':').substr(0, 37) + "A:B", row40("", ':').substr(0, 37) + "C::"},
    };
    for (const Case &c : cases) {
        const FieldCells out = stamped(kColons, c.k, c.blanks);
        EXPECT_EQ(row_text(out, 0), c.row0) << c.k;
        EXPECT_EQ(row_text(out, 1), c.row1) << c.k;
        EXPECT_EQ(row_text(out, 2), row40("")) << c.k;
    }
    // The written cells keep the stamp's look, border and all.
    EXPECT_EQ(stamped(kColons, 0, StampBlanks::Skip)[2], stamped_cell('B'));
    // Skipping blanks does not loosen the fit test.
    EXPECT_TRUE(brush_writes(kColons, StampBrush{sample_block()}, 38, StampBlanks::Skip).empty());
    EXPECT_TRUE(brush_writes(kColons, StampBrush{sample_block()}, 120, StampBlanks::Skip).empty());
    // Writing blanks is what a stamp does unless asked otherwise.
    EXPECT_EQ(brush_writes(kColons, StampBrush{sample_block()}, 0),
              brush_writes(kColons, StampBrush{sample_block()}, 0, StampBlanks::Write));
}

TEST(SkipBlankCells, HoverMarksOnlyTheCellsThatWillChange)
{
    // Cell 2 already shows the stamped "B": it would not change.
    FieldCells field = kColons;
    field[2] = stamped_cell('B');
    const StampBlock block = sample_block();
    EXPECT_EQ(stamp_hover_cells(field, block, 0, StampBlanks::Skip), (std::vector<int>{0, 40}));
    // Writing blanks, the hover covers the whole block as before.
    EXPECT_EQ(stamp_hover_cells(field, block, 0, StampBlanks::Write), (std::vector<int>{0, 1, 2, 40, 41, 42}));
    // Where the block runs off the field, the part inside it.
    EXPECT_EQ(stamp_hover_cells(field, block, 158, StampBlanks::Write), (std::vector<int>{158, 159}));
    EXPECT_EQ(stamp_hover_cells(field, block, 158, StampBlanks::Skip), (std::vector<int>{158}));
    EXPECT_TRUE(stamp_hover_cells(field, block, 160, StampBlanks::Skip).empty());
}

TEST(SkipBlankCells, TheSessionStampsAndHoversAsTheOptionSays)
{
    TempDir dir;
    write_file(dir.path() / "predefs" / "s.pd", pd_bytes(predef_of("s", {"A.B", "C.."})));
    Session session(dir.path());
    session.selectEntry(0);
    session.useSelected();
    // Glyphs under the block, then the stamp with the option on.
    session.pickLetter(29 + 25); // "Z"
    session.pressField(0);
    for (const int k : {1, 2, 42, 41, 40})
        session.moveField(k);
    session.releaseField();
    session.useSelected();
    EXPECT_FALSE(session.composer().skipsBlankCells());
    EXPECT_EQ(session.stampHover(0).cells, (std::vector<int>{0, 1, 2, 40, 41, 42}));
    session.setSkipBlankCells(true);
    EXPECT_TRUE(session.composer().skipsBlankCells());
    const StampHover hover = session.stampHover(0);
    EXPECT_TRUE(hover.fits);
    EXPECT_EQ(hover.cells, (std::vector<int>{0, 2, 40}));
    session.pressField(0);
    session.releaseField();
    EXPECT_EQ(row_text(session.logo().cells(), 0), row40("AZB", '.'));
    EXPECT_EQ(row_text(session.logo().cells(), 1), row40("CZZ", '.'));
    // One step: undo gives the glyphs back.
    session.undo();
    EXPECT_EQ(row_text(session.logo().cells(), 0), row40("ZZZ", '.'));
}

} // namespace
