#include "core/field.h"

#include <gtest/gtest.h>

using namespace glintmark;

namespace {

struct FieldTest : ::testing::Test {
    State state;
    void SetUp() override { state_init(state); }

    // Marks the scripts so a test can tell whether a rebuild happened.
    void spoilScripts() { state.scripts.saysave = "stale"; }
    bool rebuilt() const { return state.scripts.saysave != "stale"; }
};

} // namespace

TEST_F(FieldTest, StartUpState)
{
    for (int k = 0; k < kFieldCells; ++k) {
        EXPECT_EQ(state.logo_cells[k], "32");
        EXPECT_EQ(state.field[k], blank_cell());
    }
    EXPECT_EQ(state.glyph_codes[0], 145);
    EXPECT_EQ(state.glyph_codes[114], 57);
    EXPECT_EQ(state.scripts, blank_scripts());
    EXPECT_EQ(state.brush.mode, "pic");
    EXPECT_EQ(state.brush.code, "32");
    EXPECT_TRUE(state.brush.small.isEmpty());
    EXPECT_EQ(state.brush.large, (CellLook{Picture::empty(), true, 405, 315}));
    EXPECT_EQ(state.brush.stamp_width, 0);
    EXPECT_EQ(state.brush.stamp_height, 0);
}

TEST_F(FieldTest, DefaultBrushPlacesABlankWithoutBorder)
{
    spoilScripts();
    EXPECT_TRUE(field_click(state, 3));
    EXPECT_EQ(state.logo_cells[3], "32");
    EXPECT_EQ(state.field[3], (CellLook{Picture::empty(), false, 210, 210}));
    EXPECT_TRUE(rebuilt());
}

TEST_F(FieldTest, PalettePicksSetTheBrushAndClicksPlaceIt)
{
    brush_set_special(state, 0);
    EXPECT_EQ(state.brush.mode, "pic");
    EXPECT_EQ(state.brush.code, "145");
    EXPECT_EQ(state.brush.large, (CellLook{Picture::special(0), true, 360, 360}));
    EXPECT_EQ(state.brush.small, Picture::smallSpecial(0));
    field_click(state, 5);
    EXPECT_EQ(state.logo_cells[5], "145");
    EXPECT_EQ(state.field[5], (CellLook{Picture::smallSpecial(0), false, 210, 210}));
    EXPECT_EQ(static_cast<unsigned char>(state.scripts.saysave[5 + 5]), 145);

    brush_set_letter(state, 29);
    EXPECT_EQ(state.brush.code, "65");
    EXPECT_EQ(state.brush.small, Picture::letter(29));
    EXPECT_EQ(state.brush.large.picture, Picture::letter(29));
    field_click(state, 6);
    EXPECT_EQ(state.field[6].picture, Picture::letter(29));
    EXPECT_EQ(state.scripts.saysave[5 + 6], 'A');

    // The bar along the top places code 95 like the underscore.
    brush_set_letter(state, 28);
    EXPECT_EQ(state.brush.code, "95");
}

TEST_F(FieldTest, EraserBlanksACellAndKeepsTheRestOfTheBrush)
{
    brush_set_special(state, 1); // a 16 px wide small picture
    field_click(state, 0);
    EXPECT_EQ(state.field[0].width, 16 * 15);
    state.brush.predef[3] = CellLook{Picture::letter(3), true, 210, 210};

    brush_set_eraser(state);
    EXPECT_EQ(state.brush.mode, "clear");
    EXPECT_EQ(state.brush.large, (CellLook{Picture::empty(), true, 360, 360}));
    EXPECT_EQ(state.brush.code, "146");
    EXPECT_EQ(state.brush.small, Picture::smallSpecial(1));
    EXPECT_EQ(state.brush.predef[3].picture, Picture::letter(3));

    spoilScripts();
    field_click(state, 0);
    EXPECT_EQ(state.logo_cells[0], "32");
    EXPECT_EQ(state.field[0], blank_cell());
    EXPECT_TRUE(rebuilt());
}

TEST_F(FieldTest, PalettePickClearsThePredefinedBrushPictures)
{
    state.brush.predef.fill(CellLook{Picture::letter(3), false, 90, 90});
    brush_set_letter(state, 0);
    for (const CellLook &cell : state.brush.predef)
        EXPECT_EQ(cell, blank_cell());
}

TEST_F(FieldTest, EveryApplyingClickRebuildsUnknownModesDoNothing)
{
    brush_set_letter(state, 29);
    field_click(state, 7);
    spoilScripts();
    field_click(state, 7); // same code again
    EXPECT_TRUE(rebuilt());

    const State before = [&] { State s = state; return s; }();
    for (const char *mode : {"", "PIC", "pic ", "erase"}) {
        state.brush.mode = mode;
        EXPECT_FALSE(field_click(state, 9));
        EXPECT_EQ(state.logo_cells, before.logo_cells);
        EXPECT_EQ(state.field, before.field);
        EXPECT_EQ(state.scripts, before.scripts);
    }
    EXPECT_FALSE(field_click(state, -1));
    EXPECT_FALSE(field_click(state, 160));
}

TEST_F(FieldTest, ResetBlanksTheFieldAndRebuilds)
{
    brush_set_letter(state, 29);
    for (int k = 0; k < kFieldCells; k += 7)
        field_click(state, k);
    field_reset(state);
    EXPECT_EQ(state.scripts, blank_scripts());
    for (int k = 0; k < kFieldCells; ++k) {
        EXPECT_EQ(state.logo_cells[k], "32");
        EXPECT_EQ(state.field[k], blank_cell());
    }
    EXPECT_EQ(state.brush.code, "65");
}

namespace {

// A block stamp of W x H glyphs, each cell its own code, already made the
// brush.
struct StampTest : FieldTest {
    void prepare(int width, int height)
    {
        for (int v = 0; v < 40; ++v)
            state.brush.stamp_codes[v] = static_cast<Code>(65 + v); // "A" onwards, so every cell is told apart
        state.brush.stamp_width = width;
        state.brush.stamp_height = height;
        for (int v = 0; v < 40; ++v)
            state.brush.predef[v] = CellLook{Picture::letter(v % kLetterCount), true, 210, 210};
        state.brush.mode = "predef";
    }

    std::vector<int> changedCells() const
    {
        std::vector<int> changed;
        for (int k = 0; k < kFieldCells; ++k) {
            if (state.logo_cells[k] != "32")
                changed.push_back(k);
        }
        return changed;
    }
};

} // namespace

TEST_F(StampTest, FitTestKeepsABlockInsideItsRowAndTheField)
{
    const struct {
        int width, height, k;
        std::vector<int> stamped; // empty: refused
    } cases[] = {
        {3, 2, 37, {37, 38, 39, 77, 78, 79}},
        {3, 2, 38, {}},
        {3, 2, 117, {117, 118, 119, 157, 158, 159}},
        {3, 2, 120, {}},
        {10, 4, 30, {}}, // checked whole below
        {10, 4, 31, {}},
        {10, 4, 40, {}},
        {1, 1, 159, {159}},
        {1, 1, 0, {0}},
        {2, 4, 40, {}},
        {2, 3, 40, {40, 41, 80, 81, 120, 121}},
    };
    for (const auto &c : cases) {
        SetUp();
        prepare(c.width, c.height);
        spoilScripts();
        const bool applied = field_click(state, c.k);
        if (c.width == 10 && c.k == 30) {
            EXPECT_TRUE(applied);
            EXPECT_EQ(changedCells().size(), 40u);
            continue;
        }
        EXPECT_EQ(applied, !c.stamped.empty()) << c.width << "x" << c.height << " at " << c.k;
        EXPECT_EQ(rebuilt(), applied);
        EXPECT_EQ(changedCells(), c.stamped) << c.width << "x" << c.height << " at " << c.k;
    }
}

TEST_F(StampTest, StampCopiesCodesAndWholeLooksAndRebuildsOnce)
{
    prepare(3, 2);
    brush_set_letter(state, 29);
    state.brush.mode = "predef"; // a palette pick cleared the brush pictures
    state.brush.predef[11] = CellLook{Picture::smallSpecial(1), true, 240, 210};
    field_click(state, 41);
    EXPECT_EQ(state.logo_cells[41], "65");
    EXPECT_EQ(state.logo_cells[83], "77"); // block row 1, column 2 is value 12
    EXPECT_EQ(state.field[82], (CellLook{Picture::smallSpecial(1), true, 240, 210}));
    EXPECT_EQ(state.field[41], blank_cell());
    EXPECT_EQ(state.scripts.saysave.substr(48 + 5 + 1, 3), "ABC");
}

TEST_F(StampTest, StampReplacesGlyphsAlsoWhereTheBlockHoldsSpaces)
{
    brush_set_letter(state, 29);
    for (int k = 0; k < 4; ++k)
        field_click(state, k);
    prepare(4, 1);
    state.brush.stamp_codes[1] = 32;
    field_click(state, 0);
    EXPECT_EQ(state.logo_cells[1], "32");
    EXPECT_EQ(state.logo_cells[2], "67");
}

TEST_F(StampTest, EmptyBlockStampsNothingButRebuilds)
{
    prepare(0, 0);
    // "Use" before any entry was picked: a blank 0 x 0 stamp.
    spoilScripts();
    EXPECT_TRUE(field_click(state, 159));
    EXPECT_TRUE(rebuilt());
    EXPECT_TRUE(changedCells().empty());
}

TEST_F(StampTest, DamagedExtentsAreRefused)
{
    for (const auto &[w, h] : std::vector<std::pair<int, int>>{{11, 1}, {1, 5}, {-1, 1}, {1, -1}, {1, 9999}}) {
        SetUp();
        prepare(w, h);
        spoilScripts();
        EXPECT_FALSE(field_click(state, 0)) << w << " x " << h;
        EXPECT_FALSE(rebuilt());
        EXPECT_TRUE(changedCells().empty());
    }
}
