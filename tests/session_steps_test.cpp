// The steps of the logo's history as the user meets them: each operation's
// step carries the name the Edit menu shows, the options are a step of their
// own, and a click that leaves every code as it was is no step at all.

#include "core/flip.h"
#include "document/logo.h"
#include "document/session.h"
#include "session_support.h"
#include "predef/bigtext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

using namespace glintmark;
using glintmark::testing::composer_of;
namespace fs = std::filesystem;

namespace {

constexpr int kLetterA = 29; // "A" on the letters palette
constexpr int kBarMiddle = 13; // the bar's middle on the special palette

// A glyph "A" placed by the letter brush on cell k, as a released click.
void click(Session &session, int k, PointerButton button = PointerButton::Left)
{
    // A press and a release on the same cell, with no move in between.
    session.pressField(k, button);
    session.releaseField();
}

void paintA(Session &session, int k)
{
    // The letter is picked again on every call, so an earlier brush choice does not matter.
    session.pickLetter(kLetterA);
    click(session, k);
}

// One row of the table: a setup step, then the operation whose undo name is checked.
struct NamedStep {
    const char *name;
    std::function<void(Session &)> before; // makes the step possible
    std::function<void(Session &)> act;
};

} // namespace

TEST(SessionSteps, EveryStepCarriesTheNameTheEditMenuShows)
{
    const auto nothing = [](Session &) {};
    const auto written = [](Session &s) {
        // Glyphs on two rows give the erase, cut, delete, centre, shift and reset operations
        // something to change.
        paintA(s, 2);
        paintA(s, 41);
    };
    const NamedStep steps[] = {
        {"Stroke", nothing, [](Session &s) {
             s.pickLetter(kLetterA);
             s.pressField(0);
             s.moveField(3);
             s.releaseField();
         }},
        {"Erase", written, [](Session &s) {
             s.pickEraser();
             click(s, 2);
         }},
        {"Erase", written, [](Session &s) { click(s, 2, PointerButton::Right); }},
        {"Stamp", nothing, [](Session &s) {
             s.selectEntry(0);
             s.useSelected();
             click(s, 0);
         }},
        {"Typing", nothing, [](Session &s) {
             composer_of(s).typeChar(U'H');
             composer_of(s).typeChar(U'I');
         }},
        {"Paste", nothing, [](Session &s) { composer_of(s).pasteText("AB"); }},
        {"Cut", written, [](Session &s) {
             Changes changes;
             composer_of(s).selectAll();
             composer_of(s).cutSelection(changes);
         }},
        {"Delete", written, [](Session &s) {
             composer_of(s).selectAll();
             composer_of(s).deleteSelection();
         }},
        {"Centre Logo", written, [](Session &s) { composer_of(s).centreLogo(); }},
        {"Shift Right", written, [](Session &s) { composer_of(s).shiftColumns(ShiftDirection::Right); }},
        {"Shift Left", written, [](Session &s) { composer_of(s).shiftColumns(ShiftDirection::Left); }},
        {"Big Text", nothing, [](Session &s) {
             const BigTextResult laid =
                 lay_out_big_text("HI", s.predefLibrary(), s.logo().cells(), BigTextOptions{});
             ASSERT_TRUE(laid.ok) << laid.error;
             composer_of(s).placeBigText(laid.cells);
         }},
        {"Reset", written, [](Session &s) { s.resetField(); }},
        {"Options", nothing, [](Session &s) { s.setOptions(Command::SayTeam, NameChoice::WithName); }},
        {"Open", nothing, [](Session &s) {
             FieldCodes codes = blank_field_codes();
             codes[7] = 'Z';
             s.openLogo(codes, Command::Say, NameChoice::WithoutName, "Opened.cfg");
         }},
        {"Restore", nothing, [](Session &s) {
             RecoveryData data;
             data.codes = blank_field_codes();
             data.codes[9] = 'Q';
             s.restoreLogo(data);
         }},
    };
    for (const NamedStep &step : steps) {
        SCOPED_TRACE(step.name);
        // The starter set of characters, for the stamp and the big text.
        Session session(fs::path(GLINTMARK_SOURCE_DIR));
        step.before(session);
        // The name to expect back after undo: empty for a blank session, or the name of the
        // setup's last step.
        const std::string earlier = session.undoName();
        step.act(session);
        EXPECT_EQ(session.undoName(), step.name);
        // A new step leaves nothing to redo.
        EXPECT_EQ(session.redoName(), "");
        session.undo();
        EXPECT_EQ(session.undoName(), earlier);
        EXPECT_EQ(session.redoName(), step.name);
        session.redo();
        EXPECT_EQ(session.undoName(), step.name);
    }
}

TEST(SessionSteps, TheEditorNamesItsOwnSteps)
{
    Session session;
    EditorStart start = EditorStart::NoSelection;
    session.startNew(start);
    ASSERT_EQ(start, EditorStart::Started);
    session.pickLetter(kLetterA);
    // While the editor is open, the stroke goes into the editor's own history.
    session.pressEditor(3);
    session.releaseEditor();
    EXPECT_EQ(session.undoName(), "Stroke");
    session.clearEditor();
    EXPECT_EQ(session.undoName(), "Clear");
    session.undo();
    EXPECT_EQ(session.redoName(), "Clear");
    // Back on the field, the field's history speaks again: it has none.
    session.leaveEditor();
    EXPECT_EQ(session.undoName(), "");
}

TEST(SessionSteps, AClickThatLeavesEveryCodeAsItWasIsNoStep)
{
    struct Case {
        const char *what;
        std::function<void(Session &)> setUp;
        std::function<void(Session &)> brush;
        std::function<Changes(Session &)> act;
    };
    const auto none = [](Session &) {};
    const auto startUpBrush = [](Session &s) { s.resetBrush(); };
    const auto clickFive = [](Session &s) {
        Changes changes = s.pressField(5);
        changes |= s.releaseField();
        return changes;
    };
    const Case cases[] = {
        {"the start-up brush on a blank cell", none, startUpBrush, clickFive},
        {"the eraser on a blank cell", none, [](Session &s) { s.pickEraser(); }, clickFive},
        {"the right button on a blank cell", none, [](Session &s) { s.pickLetter(kLetterA); },
         [](Session &s) {
             Changes changes = s.pressField(5, PointerButton::Right);
             changes |= s.releaseField();
             return changes;
         }},
        {"a stroke of the start-up brush over blank cells", none, startUpBrush,
         [](Session &s) {
             Changes changes = s.pressField(40);
             changes |= s.moveField(45);
             changes |= s.releaseField();
             return changes;
         }},
        {"the glyph the cell already holds", [](Session &s) { paintA(s, 5); },
         [](Session &s) { s.pickLetter(kLetterA); }, clickFive},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Session session;
        c.setUp(session);
        // A step to redo, which a click that is no step must not drop.
        paintA(session, 100);
        session.undo();
        c.brush(session);
        // Marks the logo saved, so isModified shows whether the click changed it.
        session.logoSaved("Saved.cfg", true);
        const FieldCodes codes = session.logo().codes();
        const bool couldUndo = session.canUndo();

        const Changes changes = c.act(session);
        // The scripts flag is set even when no code changed.
        EXPECT_TRUE(changes.scripts) << "the scripts are rebuilt after every click";
        EXPECT_EQ(session.logo().codes(), codes);
        EXPECT_EQ(session.canUndo(), couldUndo);
        EXPECT_TRUE(session.canRedo());
        EXPECT_FALSE(session.isModified());
    }
}

TEST(SessionSteps, TheStartUpBrushStillShowsItsLookWithoutAStep)
{
    Session session;
    session.pressField(5);
    session.releaseField();
    // As a click places it: the brush's empty small picture, no border.
    EXPECT_EQ(session.logo().cell(5).code, kBlankCode);
    EXPECT_FALSE(session.logo().cell(5).look.border);
    // The neighbour never touched keeps the usual bordered look.
    EXPECT_TRUE(session.logo().cell(6).look.border);
    EXPECT_FALSE(session.canUndo());
    // A stroke that goes on to change a code is one step, from its press.
    session.pickLetter(kLetterA);
    session.pressField(5);
    // The letter brush writes A on cells 5 and 6, so this stroke becomes one step.
    session.moveField(6);
    session.releaseField();
    EXPECT_EQ(session.undoName(), "Stroke");
    session.undo();
    EXPECT_FALSE(session.canUndo());
    // One undo clears both cells and leaves nothing to undo, so the look placed earlier was never
    // a step.
    EXPECT_EQ(session.logo().codes(), blank_field_codes());
}

TEST(LogoOptionSteps, OtherOptionsAreOneStepThatUndoAndRedoFollow)
{
    Logo doc;
    const LogoOptions team{Command::SayTeam, NameChoice::WithName};
    const LogoOptions teamNoName{Command::SayTeam, NameChoice::WithoutName};
    Changes changes = doc.setOptions(team);
    EXPECT_TRUE(changes.options);
    EXPECT_TRUE(doc.isModified());
    EXPECT_EQ(doc.undoName(), "Options");
    // The options the logo has already: nothing happens.
    EXPECT_FALSE(doc.setOptions(team).any());
    doc.setOptions(teamNoName);
    // The saved point sits after the second options step.
    doc.markSaved();

    changes = doc.undo();
    EXPECT_TRUE(changes.options);
    EXPECT_EQ(doc.options(), team);
    // One undo moves back past the saved point, so the logo counts as modified.
    EXPECT_TRUE(doc.isModified());
    doc.undo();
    EXPECT_EQ(doc.options(), LogoOptions{});
    EXPECT_FALSE(doc.canUndo());
    doc.redo();
    doc.redo();
    EXPECT_EQ(doc.options(), teamNoName);
    // Two redos return to the saved point, and the logo is unmodified again.
    EXPECT_FALSE(doc.isModified());
    EXPECT_EQ(doc.scripts(), blank_scripts()) << "the options choose a script; they change none";
}

TEST(LogoOptionSteps, AFieldAndOptionsReplacedTogetherAreOneStep)
{
    Logo doc;
    const CellWrite w{3, cell_for_code('K')};
    doc.write({&w, 1}, Logo::Step::Merge, "Stroke");
    const LogoOptions opened{Command::SayTeam, NameChoice::WithoutName};
    // Replacing the field and the options at once records a single step named Open.
    doc.open(blank_field_codes(), opened, "Opened.cfg");
    EXPECT_EQ(doc.undoName(), "Open");
    doc.undo();
    // Undo restores both the stroke's K and the default options together.
    EXPECT_EQ(doc.cell(3).code, 'K');
    EXPECT_EQ(doc.options(), LogoOptions{});
    EXPECT_EQ(doc.undoName(), "Stroke");
    // Only the options differ: still a step.
    doc.redo();
    // The codes match the field already shown, but the options differ, so this is still a step.
    doc.open(blank_field_codes(), LogoOptions{}, "Opened.cfg");
    doc.undo();
    EXPECT_EQ(doc.options(), opened);
}

TEST(SessionSteps, TheToolsNameTheirSteps)
{
    Session session;
    paintA(session, 2);
    session.flipArea(FlipAxis::Horizontal);
    EXPECT_EQ(session.undoName(), "Flip Horizontally");
    session.flipArea(FlipAxis::Vertical);
    EXPECT_EQ(session.undoName(), "Flip Vertically");
}

// Each field tool, driven as the pointer drives it (press, move, release),
// writes one step under its own name, and undo takes back exactly it.
TEST(SessionSteps, EveryFieldToolNamesItsStepThroughThePointer)
{
    const struct {
        Tool tool;
        PointerButton button;
        int from;
        int to;
        const char *step;
        // Defaults to -1 for every row that does not set it.
        int special = -1; // a special glyph for the brush, else the letter "B"
    } cases[] = {
        {Tool::Brush, PointerButton::Left, 0, 3, "Stroke"},
        {Tool::Brush, PointerButton::Right, 40, 43, "Erase"},
        {Tool::Line, PointerButton::Left, 1, 122, "Line"},
        {Tool::Rectangle, PointerButton::Left, 5, 90, "Rectangle"},
        {Tool::FilledRectangle, PointerButton::Left, 9, 51, "Filled Rectangle"},
        {Tool::FilledRectangle, PointerButton::Right, 40, 44, "Filled Rectangle"},
        {Tool::Fill, PointerButton::Left, 60, 60, "Fill"},
        {Tool::Fill, PointerButton::Right, 41, 41, "Fill"},
        {Tool::Frame, PointerButton::Left, 2, 126, "Frame", kBarMiddle},
        {Tool::Frame, PointerButton::Right, 40, 124, "Frame"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(tool_name(c.tool)) + (c.button == PointerButton::Right ? " (right)" : ""));
        Session session;
        // Row 2 holds "A"s for the right button to take away.
        session.pickLetter(kLetterA);
        // Five A's on cells 40..44 give the right-button cases something to erase.
        for (int k = 40; k < 45; ++k)
            click(session, k);
        if (c.special >= 0)
            session.pickSpecial(c.special);
        else
            session.pickLetter(kLetterA + 1);
        const FieldCodes before = session.logo().codes();

        session.chooseTool(c.tool);
        ASSERT_EQ(session.tools().tool(), c.tool);
        session.pressField(c.from, c.button);
        // For Fill, from and to are the same cell, so the move adds nothing to the click.
        session.moveField(c.to);
        session.releaseField();
        // Each tool must change at least one code; otherwise the name check would be about an
        // older step.
        EXPECT_NE(session.logo().codes(), before) << "the tool wrote nothing";
        EXPECT_EQ(session.undoName(), c.step);
        session.undo();
        EXPECT_EQ(session.logo().codes(), before);
        EXPECT_EQ(session.redoName(), c.step);
    }
}

// Pick, Select and a stamp brush with a shape tool write no step at all.
TEST(SessionSteps, ToolsThatDrawNothingLeaveTheHistoryAlone)
{
    Session session(fs::path(GLINTMARK_SOURCE_DIR));
    paintA(session, 7);
    const FieldCodes before = session.logo().codes();
    const auto drag = [&session](int from, int to) {
        session.pressField(from);
        session.moveField(to);
        session.releaseField();
    };
    session.chooseTool(Tool::Select);
    // Cell 85 is row 2, column 5 of the 40-column field, so the selection spans columns 0..5.
    drag(0, 85);
    ASSERT_TRUE(session.composer().selection().has_value());
    EXPECT_EQ(session.composer().selection()->width(), 6);
    session.chooseTool(Tool::Pick);
    session.pickEraser();
    // Pick on the A at cell 7 replaces the eraser with a glyph brush.
    drag(7, 7);
    EXPECT_TRUE(std::holds_alternative<GlyphBrush>(session.brush().brush)) << "Pick took no glyph";
    session.selectEntry(0);
    session.useSelected();
    EXPECT_EQ(session.tools().tool(), Tool::Brush) << "\"Use\" gives back the Brush tool";
    session.chooseTool(Tool::Line);
    // With a stamp brush the Line tool draws nothing.
    drag(0, 85);
    EXPECT_EQ(session.logo().codes(), before);
    // The last step is still the Stroke made by paintA's click.
    EXPECT_EQ(session.undoName(), "Stroke");
}
