// The session's keyboard side: the cursor, typing as undo steps, blocks,
// centring and shifting, big text and a new character from a selection.

#include "compose_support.h"
#include "core/blockclip.h"
#include "core/flip.h"
#include "document/session.h"
#include "session_support.h"
#include "predef/bigtext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

using namespace glintmark;
using namespace glintmark::testing;
namespace fs = std::filesystem;

namespace {

// Each test starts from one default Session. The helpers drive its composer through composer_of
// and read rows back as text, where '.' marks a blank cell.
class ComposeSession : public ::testing::Test {
protected:
    Session session;

    // Sends one key per character, as a keyboard would, so consecutive characters form one typing
    // run.
    void type(std::u32string_view text)
    {
        for (char32_t ch : text)
            composer_of(session).typeChar(ch);
    }
    void go(int row, int column) { composer_of(session).placeCursor(cell_index(row, column)); }
    std::string row(int r) const { return row_text(session.logo().cells(), r); }
    // Counts the steps by undoing until nothing is left. It consumes the history and leaves the
    // field at its oldest state, so it is called last.
    int undoSteps()
    {
        int n = 0;
        while (session.canUndo()) {
            session.undo();
            ++n;
        }
        return n;
    }
};

// Pads to the full row width so the expected text compares equal to row_text; longer text would be
// cut to the width.
std::string padded(std::string text)
{
    text.resize(kFieldColumns, '.');
    return text;
}

} // namespace

TEST_F(ComposeSession, TypingPlacesGlyphsAndARunIsOneUndoStep)
{
    go(1, 3);
    // The space writes a blank cell, and the cursor ends after the last character: column 3 plus 4
    // characters is column 7.
    type(U"Hi 4");
    EXPECT_EQ(row(1), padded("...Hi.4"));
    EXPECT_EQ(session.composer().cursor(), (Cursor{1, 7}));
    EXPECT_EQ(session.logo().cell(cell_index(1, 3)), cell_for_code('H'));
    // Backspace belongs to the run; a cursor key ends it.
    composer_of(session).typeBackspace();
    // Backspace clears column 6 and moves the cursor back to 6. It joins the typing run instead of
    // starting a step.
    EXPECT_EQ(row(1), padded("...Hi"));
    composer_of(session).moveCursor(CursorKey::Left);
    composer_of(session).moveCursor(CursorKey::Left);
    // Two Lefts take the cursor from 6 to 4, and Delete clears the "i" there. The cursor keys
    // ended the run, so this Delete is a new step.
    composer_of(session).typeDelete();
    EXPECT_EQ(row(1), padded("...H"));
    session.undo();
    EXPECT_EQ(row(1), padded("...Hi"));
    // The second undo takes back "Hi 4" and the Backspace together, as the single run they formed.
    session.undo();
    EXPECT_EQ(row(1), padded(""));
    EXPECT_FALSE(session.canUndo());
}

TEST_F(ComposeSession, EachWayOfEndingARunStartsANewStep)
{
    // Each action comes between typing "AB" and "CD". Two steps means it ended the run; one means
    // it counted as typing.
    const struct {
        const char *name;
        std::function<void(Session &)> between;
        int steps;
    } cases[] = {
        {"a cursor key", [](Session &s) { composer_of(s).moveCursor(CursorKey::Right); }, 2},
        {"a click on the field", [](Session &s) { composer_of(s).placeCursor(cell_index(2, 3)); }, 2},
        {"a brush pick", [](Session &s) { s.pickLetter(0); }, 2},
        {"a non-typing key", [](Session &s) { s.endTyping(); }, 2},
        {"a refused shift", [](Session &s) { composer_of(s).shiftColumns(ShiftDirection::Left); }, 2},
        {"Select All", [](Session &s) { composer_of(s).selectAll(); }, 2},
        {"Backspace, which is typing", [](Session &s) { composer_of(s).typeBackspace(); }, 1},
        {"a character without a glyph", [](Session &s) { composer_of(s).typeChar(U'\u00e9'); }, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh session per case, so no history carries over between cases.
        session = Session();
        type(U"AB");
        c.between(session);
        type(U"CD");
        EXPECT_EQ(undoSteps(), c.steps);
        // None of the actions in between leaves a step of its own; undoing everything always
        // returns a blank field.
        EXPECT_EQ(session.logo().cells(), blank_field());
    }
}

TEST_F(ComposeSession, AnUnknownCharacterChangesNothingAndSaysSo)
{
    type(U"A");
    const FieldCells before = session.logo().cells();
    const Changes changes = composer_of(session).typeChar(U'\u00e9');
    // The status flag is set so the message is shown, but no cell flag is set.
    EXPECT_TRUE(changes.status);
    EXPECT_FALSE(changes.cells.any());
    EXPECT_EQ(session.logo().cells(), before);
    // The cursor stays after "A", at column 1, as if the key had not been pressed.
    EXPECT_EQ(session.composer().cursor(), (Cursor{0, 1}));
    EXPECT_NE(session.status().find("no glyph for"), std::string::npos) << session.status();
    // The next accepted key clears the message.
    type(U"B");
    EXPECT_EQ(session.status(), "");
}

TEST_F(ComposeSession, ShiftedKeysSelectFromWhereTheCursorWasAndPlainKeysDrop)
{
    go(1, 2);
    // The anchor is the cursor's start at (1,2). Right, Right, Down takes the cursor to (2,4), so
    // the selection spans rows 1..2 and columns 2..4.
    composer_of(session).moveCursor(CursorKey::Right, true);
    composer_of(session).moveCursor(CursorKey::Right, true);
    composer_of(session).moveCursor(CursorKey::Down, true);
    ASSERT_TRUE(session.composer().selection());
    EXPECT_EQ(*session.composer().selection(), (Selection{1, 2, 2, 4}));
    composer_of(session).moveCursor(CursorKey::Left, true);
    composer_of(session).moveCursor(CursorKey::Left, true);
    composer_of(session).moveCursor(CursorKey::Left, true);
    // Three Lefts take the cursor from column 4 to 1, past the anchor at 2, so the columns become
    // 1..2 with the smaller first.
    EXPECT_EQ(*session.composer().selection(), (Selection{1, 1, 2, 2}));
    composer_of(session).moveCursor(CursorKey::Up);
    EXPECT_FALSE(session.composer().selection());

    // A drag: press, moves, release.
    composer_of(session).startSelectionDrag(cell_index(3, 30));
    // Dragging up and right from (3,30) to (0,35) still gives a selection with its top row and
    // left column first.
    composer_of(session).dragSelectionTo(cell_index(0, 35));
    composer_of(session).endSelectionDrag();
    EXPECT_EQ(*session.composer().selection(), (Selection{0, 30, 3, 35}));
    Changes changes;
    // Returns true only when a selection was there to drop, so the second call returns false.
    EXPECT_TRUE(session.dropSelection(changes));
    EXPECT_FALSE(session.composer().selection());
    EXPECT_FALSE(session.dropSelection(changes));
}

TEST_F(ComposeSession, CopyPasteClipsAtTheEdgesAsOneStep)
{
    type(U"AB");
    go(1, 0);
    type(U"CD");
    session.endTyping();
    // With nothing selected, copy returns no block and puts a message on the status line.
    EXPECT_FALSE(composer_of(session).copySelection());
    EXPECT_NE(session.status(), "");

    go(0, 0);
    composer_of(session).moveCursor(CursorKey::Right, true);
    composer_of(session).moveCursor(CursorKey::Down, true);
    // Shift+Right and Shift+Down from (0,0) select the 2 by 2 corner that holds AB over CD.
    const std::optional<Block> block = composer_of(session).copySelection();
    ASSERT_TRUE(block);
    EXPECT_EQ(block_text(*block), "AB\nCD");

    go(3, 39);
    // At column 39 only the block's top-left cell fits; its second column and second row fall
    // outside the field and are dropped.
    composer_of(session).pasteBlock(*block);
    EXPECT_EQ(row(3), padded(std::string(39, '.') + "A"));
    session.undo();
    EXPECT_EQ(row(3), padded(""));
    // One undo removes the whole paste and leaves the earlier typing in place.
    EXPECT_EQ(row(0), padded("AB"));
}

TEST_F(ComposeSession, CutDeleteAndPastedTextAreStepsOfTheirOwn)
{
    type(U"WXYZ");
    session.endTyping();
    go(0, 1);
    composer_of(session).moveCursor(CursorKey::Right, true);
    Changes changes;
    // The selection covers columns 1..2 of row 0. The cut returns "XY" and blanks those cells,
    // leaving W and Z where they were.
    const std::optional<Block> cut = composer_of(session).cutSelection(changes);
    ASSERT_TRUE(cut);
    EXPECT_EQ(block_text(*cut), "XY");
    EXPECT_EQ(row(0), padded("W..Z"));

    composer_of(session).selectAll();
    EXPECT_EQ(*session.composer().selection(), whole_field_selection());
    composer_of(session).deleteSelection();
    EXPECT_EQ(session.logo().cells(), blank_field());

    go(2, 5);
    // The CRLF starts the second line on the next row at the paste's starting column, 5.
    composer_of(session).pasteText("hi\r\nyou?");
    EXPECT_EQ(row(2), padded(".....hi"));
    EXPECT_EQ(row(3), padded(".....you?"));
    // Moving the cursor before the cut ended the typing run, and the cut, delete and paste are one
    // step each.
    EXPECT_EQ(undoSteps(), 4); // typing, cut, delete, paste
}

TEST_F(ComposeSession, CentreMovesTheUsedColumnsAndABlankFieldIsRefused)
{
    // A blank field is refused with a message and adds no step to the history.
    composer_of(session).centreLogo();
    EXPECT_NE(session.status().find("nothing to centre"), std::string::npos) << session.status();
    EXPECT_FALSE(session.canUndo());

    type(U"ABC");
    go(1, 1);
    type(U"D");
    composer_of(session).centreLogo();
    // Used columns 0..2, width 3: the first becomes (40 - 3) / 2 = 18.
    EXPECT_EQ(row(0), padded(std::string(18, '.') + "ABC"));
    // Every row moves by the same 18 columns, so "D" goes from column 1 to 19; rows are not
    // centred one by one.
    EXPECT_EQ(row(1), padded(std::string(19, '.') + "D"));
    EXPECT_EQ(session.status(), "");
    session.undo();
    EXPECT_EQ(row(0), padded("ABC"));
}

TEST_F(ComposeSession, ShiftsMoveTheSelectionOrTheFieldAndRefuseAtTheEdge)
{
    type(U"AB");
    session.endTyping();
    const struct {
        const char *name;
        bool select;
        ShiftDirection direction;
        std::string row0;
        bool refused;
    } cases[] = {
        {"whole field left, glyph at column 0", false, ShiftDirection::Left, padded("AB"), true},
        {"whole field right", false, ShiftDirection::Right, padded(".AB"), false},
        {"selected B right", true, ShiftDirection::Right, padded("A.B"), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case works on a copy, so every case starts from "AB" at columns 0..1.
        Session copy = session;
        if (c.select) {
            composer_of(copy).placeCursor(cell_index(0, 1));
            // Selects columns 1..2 of row 0. Shifting right moves B to column 2 and the selection
            // with it, to columns 2..3.
            composer_of(copy).moveCursor(CursorKey::Right, true);
        }
        composer_of(copy).shiftColumns(c.direction);
        EXPECT_EQ(row_text(copy.logo().cells(), 0), c.row0);
        EXPECT_EQ(copy.status().find("pushed off") != std::string::npos, c.refused) << copy.status();
        if (c.select) {
            EXPECT_EQ(*copy.composer().selection(), (Selection{0, 2, 0, 3}));
        }
    }
    // At the right edge the selection stays and its cells move inside it.
    go(0, 38);
    type(U"Z");
    session.endTyping();
    composer_of(session).placeCursor(cell_index(0, 37));
    // Shift+End from column 37 selects 37..39. Z at 38 can still move to 39, so the first shift
    // succeeds.
    composer_of(session).moveCursor(CursorKey::End, true);
    composer_of(session).shiftColumns(ShiftDirection::Right);
    EXPECT_EQ(row(0).substr(36), "...Z");
    EXPECT_EQ(*session.composer().selection(), (Selection{0, 37, 0, 39}));
    // The history size before the second shift, to show that the refused shift adds no step.
    const int steps = static_cast<int>(session.logo().history().size());
    composer_of(session).shiftColumns(ShiftDirection::Right);
    // Z is already in the last column, so shifting again would push it off. The whole shift is
    // refused and nothing moves.
    EXPECT_EQ(row(0).substr(36), "...Z");
    EXPECT_NE(session.status().find("pushed off"), std::string::npos) << session.status();
    EXPECT_EQ(static_cast<int>(session.logo().history().size()), steps);
}

TEST_F(ComposeSession, FieldOperationsWaitWhileTheEditorIsOpen)
{
    type(U"AB");
    session.endTyping();
    const FieldCells before = session.logo().cells();
    const Cursor cursor = session.composer().cursor();
    const auto steps = session.logo().history().size();
    // startNew switches to the editor layout, where the composer is not available.
    EditorStart start;
    session.startNew(start);
    ASSERT_EQ(start, EditorStart::Started);
    // No composer to type, select, paste, shift or place big text with.
    EXPECT_EQ(session.compose(), nullptr);
    // Nor do the field's operations that need the session's other parts
    // reach the field: a Shift+drag, a flip, Replace Glyph, a stamp at the
    // cursor, a new character from a selection.
    session.pressField(cell_index(2, 5), PointerButton::Left, PointerKeys{.shift = true});
    session.moveField(cell_index(3, 9));
    session.releaseField();
    session.flipArea(FlipAxis::Horizontal);
    session.replaceGlyph();
    session.stampAtCursor();
    // Set to Started first, so reading NoSelection proves the call wrote its result.
    EditorStart fromSelection = EditorStart::Started;
    session.newFromSelection(fromSelection);
    EXPECT_EQ(fromSelection, EditorStart::NoSelection);
    EXPECT_EQ(session.logo().cells(), before);
    EXPECT_EQ(session.logo().history().size(), steps);
    EXPECT_EQ(session.composer().cursor(), cursor);
    EXPECT_FALSE(session.composer().selection());

    // Back in the composing layout the composer types again.
    session.leaveEditor();
    ASSERT_NE(session.compose(), nullptr);
    type(U"C");
    EXPECT_EQ(row(0), padded("ABC"));
}

TEST_F(ComposeSession, NewCharacterFromSelectionFillsTheEditorAsNewDoes)
{
    EditorStart start = EditorStart::Started;
    session.newFromSelection(start);
    // Without a selection nothing opens, and the layout stays Compose.
    EXPECT_EQ(start, EditorStart::NoSelection);
    EXPECT_EQ(session.state().layout, Layout::Compose);

    go(1, 5);
    type(U"AB");
    go(2, 5);
    type(U"C");
    composer_of(session).placeCursor(cell_index(0, 4));
    composer_of(session).moveCursor(CursorKey::Down, true);
    composer_of(session).moveCursor(CursorKey::Down, true);
    // From (0,4), two Downs and two Rights select rows 0..2 and columns 4..6. That takes in AB at
    // (1,5)-(1,6) and C at (2,5).
    composer_of(session).moveCursor(CursorKey::Right, true);
    composer_of(session).moveCursor(CursorKey::Right, true);
    session.newFromSelection(start);
    ASSERT_EQ(start, EditorStart::Started);
    EXPECT_EQ(session.state().layout, Layout::Edit);
    const Predef drawing = session.editor().drawing();
    const GridView grid = session.editor().view();
    EXPECT_EQ(drawing.name, "");
    // Selection columns 4..6, rows 0..2: "A" lands in row 1, column 1.
    const BlockCodes &slot = drawing.codes;
    // The drawing's codes are stored ten per row, so block row 1 column 1 is index 11, B is index
    // 12, and C in row 2 is index 21.
    EXPECT_EQ(slot[10 + 1], 'A');
    EXPECT_EQ(slot[10 + 2], 'B');
    EXPECT_EQ(slot[20 + 1], 'C');
    EXPECT_EQ(slot[0], kBlankCode);
    EXPECT_EQ(drawing.width, 3);
    EXPECT_EQ(drawing.height, 3);
    EXPECT_EQ(grid.width_text, "3");
    EXPECT_EQ(grid.height_text, "3");
    CellLook a = blank_cell();
    // In the editor grid a code shows its own picture without the field's border.
    a.picture = cell_for_code('A').look.picture;
    a.border = false;
    EXPECT_EQ(grid.cells[11], a);
    EXPECT_EQ(grid.cells[0], blank_cell());

    // Wider than a character: refused, the layout stays.
    Session wide;
    // The whole field is far wider than the ten columns a character may have.
    composer_of(wide).selectAll();
    wide.newFromSelection(start);
    EXPECT_EQ(wide.state().layout, Layout::Compose);
    EXPECT_NE(wide.status().find("at most 10 columns"), std::string::npos) << wide.status();
}

TEST_F(ComposeSession, PositionTextNamesTheCursorAndThePointer)
{
    go(2, 11);
    // Rows and columns are shown one-based, so (2,11) reads as column 12, row 3. A pointer of -1
    // leaves the pointer part out.
    EXPECT_EQ(session.composer().positionText(-1), "cursor: column 12, row 3");
    // With a pointer cell the two parts are joined by four spaces; cell_index(3,0) reads as column
    // 1, row 4.
    EXPECT_EQ(session.composer().positionText(cell_index(3, 0)), "cursor: column 12, row 3    pointer: column 1, row 4");
}

TEST(ComposeSessionBigText, TheStarterSetLaysOutAWordAsOneStep)
{
    // Built from the source directory so the starter character library is loaded.
    Session session(fs::path(GLINTMARK_SOURCE_DIR));
    const std::vector<Predef> library = session.predefLibrary();
    ASSERT_EQ(static_cast<int>(library.size()), session.library().size());
    ASSERT_FALSE(library.empty());
    // predefLibrary must list the same predefs, in the same order, as the library's entries.
    for (std::size_t i = 0; i < library.size(); ++i)
        EXPECT_EQ(library[i], session.library().entry(static_cast<int>(i)).predef);

    BigTextOptions options;
    options.centre = true;
    // Laid out against the current cells; placing the result replaces the field with exactly those
    // cells.
    const BigTextResult laid = lay_out_big_text("HELLO 42", library, session.logo().cells(), options);
    ASSERT_TRUE(laid.ok) << laid.error;
    composer_of(session).placeBigText(laid.cells);
    EXPECT_EQ(session.logo().cells(), laid.cells);
    EXPECT_NE(session.logo().cells(), blank_field());
    session.undo();
    EXPECT_EQ(session.logo().cells(), blank_field());
    // The whole big text is one step: a single undo restores the blank field and leaves nothing
    // more to undo.
    EXPECT_FALSE(session.canUndo());
}

// ---- The clipboard's block ---------------------------------------------------

TEST(BlockClip, ABlockComesBackAsItWasCopied)
{
    FieldCells cells = field_of({"Ab.", "..z"});
    // The look itself must survive the clipboard, not just a look rebuilt from the code.
    cells[cell_index(1, 0)].look.width = 300; // a look no code gives
    const Block block = copy_block(cells, Selection{0, 0, 1, 2});
    const std::optional<Block> back = block_from_clip(block_to_clip(block));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, block);
}

TEST(BlockClip, OtherTextIsNoBlockAndBadLooksShowTheirCode)
{
    const std::string good = block_to_clip(copy_block(field_of({"A"}), Selection{0, 0, 0, 0}));
    // Each string is rejected: plain text without the header, and headers or cell lines whose
    // values do not fit the format.
    for (const std::string &bad : {std::string("AB\nCD"), std::string("glintmark-block 1\n0 1\n"),
                                  std::string("glintmark-block 1\n41 1\n"),
                                  std::string("glintmark-block 1\n2 1\n65 3 32 0 105 210\n"),
                                  std::string("glintmark-block 1\n1 1\n256 0 0 1 210 210\n"),
                                  std::string("glintmark-block 2\n1 1\n65 0 0 1 210 210\n"),
                                  std::string("glintmark-block 1\n1 1\n65 x 0 1 210 210\n")}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(block_from_clip(bad));
    }
    ASSERT_TRUE(block_from_clip(good));
    // An unknown picture set or an index outside its set: the code's look.
    for (const std::string &odd : {std::string("glintmark-block 1\n1 1\n65 9 0 0 105 210\n"),
                                  std::string("glintmark-block 1\n1 1\n65 3 9999 0 105 210\n"),
                                  std::string("glintmark-block 1\n1 1\n65 3 0 0 0 210\n")}) {
        SCOPED_TRACE(odd);
        // These parse as blocks, but their odd look falls back to the look of code 'A'.
        const auto block = block_from_clip(odd);
        ASSERT_TRUE(block);
        EXPECT_EQ(block->cells.at(0), cell_for_code('A'));
    }
}

// ---- Escape after "Use", and the flip's note ---------------------------------

TEST(ComposeSessionStamp, EscapeGivesBackTheBrushFromBeforeUse)
{
    struct Case {
        const char *what;
        std::function<void(Session &)> pick;
    };
    const Case cases[] = {
        {"a letter", [](Session &s) { s.pickLetter(29); }},
        {"a special glyph", [](Session &s) { s.pickSpecial(5); }},
        {"the eraser", [](Session &s) { s.pickEraser(); }},
        {"the start-up brush", [](Session &) {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Session session(fs::path(GLINTMARK_SOURCE_DIR));
        ASSERT_GT(session.library().size(), 1);
        c.pick(session);
        // The brush as it was before any Use, which is what Escape must restore.
        const BrushState before = session.brush();
        session.selectEntry(0);
        session.useSelected();
        // A second "Use" replaces the stamp, not the brush Escape gives back.
        session.selectEntry(1);
        session.useSelected();
        ASSERT_TRUE(is_stamp(session.brush().brush));
        // dropStamp reports a brush change only when there was a stamp to drop; then the brush
        // returns to the one saved before the first Use.
        EXPECT_TRUE(session.dropStamp().brush);
        EXPECT_EQ(session.brush(), before);
        // Without a stamp Escape leaves the brush alone.
        EXPECT_FALSE(session.dropStamp().brush);
        EXPECT_EQ(session.brush(), before);
    }
}

TEST(ComposeSessionFlip, TheStatusLineNamesTheGlyphsAFlipCannotMirror)
{
    struct Case {
        const char *what;
        std::vector<std::pair<int, Code>> cells;
        std::string status;
    };
    const Case cases[] = {
        {"twins and symmetric glyphs", {{0, '('}, {1, 'A'}, {2, 157}}, ""},
        {"one green arrow", {{0, 141}, {1, '('}},
         "Flip Horizontally: 1 cell could not be mirrored, the glyph set has no mirror image of \"arrow right\"."},
        {"arrows and letters, each glyph named once", {{0, 141}, {1, 'R'}, {2, 141}, {41, 'R'}},
         "Flip Horizontally: 4 cells could not be mirrored, the glyph set has no mirror image of \"arrow right\", \"R\"."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Session session;
        FieldCells cells = blank_field();
        // Only the listed cells hold glyphs; every other cell stays blank.
        for (const auto &[k, code] : c.cells)
            cells[k] = cell_for_code(code);
        // placeBigText is used here just to put these exact cells on the field.
        composer_of(session).placeBigText(cells);
        session.flipArea(FlipAxis::Horizontal);
        // The count is of cells and each glyph is named once, so two cells of 141 and two of 'R'
        // make "4 cells" with two names.
        EXPECT_EQ(session.status(), c.status);
        // Flipped vertically nothing is mirrored, so nothing is said.
        session.flipArea(FlipAxis::Vertical);
        EXPECT_EQ(session.status(), "");
    }
}
