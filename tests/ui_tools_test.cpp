// The field tools, the flips and Replace Glyph, Skip Blank Cells and the
// palettes from the keyboard, driven through the frame's pointer, keys and
// menus as a user would.

#include "core/drawing.h"
#include "core/field.h"
#include "core/shapes.h"
#include "core/tool.h"
#include "frame_test.h"
#include "ui/captionframe.h"
#include "ui/graphicsform.h"
#include "ui/gridoverlay.h"
#include "ui/lettersform.h"
#include "ui/logofieldform.h"
#include "ui/mainactions.h"
#include "ui/mainframe.h"
#include "ui/palettekeys.h"
#include "ui/settings.h"
#include "ui/shortcutswindow.h"
#include "ui/toolcontroller.h"
#include "ui/toolstrip.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace glintmark;
using namespace glintmark::ui;
namespace fs = std::filesystem;

namespace {

// The Ctrl+digit that chooses a tool: Ctrl+1 to Ctrl+7 as they always were,
// Ctrl+8 for the Frame.
QKeySequence toolKey(Tool tool)
{
    return QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + tool_digit(tool)));
}

class ToolsUiTest : public StarterFrameTest {
protected:
    QWidget *field() const { return frame->logo_field_form->Frame3; }
    GridOverlay *overlay() const { return frame->findChild<GridOverlay *>(QStringLiteral("field_overlay")); }
    const Session &session() const { return frame->session(); }
    const FieldCells &cells() const { return session().logo().cells(); }
    QString status() const { return frame->statusLine()->text(); }
    const MainActions &actions() const { return frame->actions(); }

    void shortcut(QKeySequence seq)
    {
        QApplication::setActiveWindow(frame.get());
        QTest::keySequence(frame.get(), seq);
    }
    void press(int k, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {})
    {
        QTest::mousePress(field(), b, m, fieldPoint(k));
    }
    void move(int k) { QTest::mouseMove(field(), fieldPoint(k)); }
    void release(int k, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseRelease(field(), b, {}, fieldPoint(k));
    }
    void click(int k, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {})
    {
        press(k, b, m);
        release(k, b);
    }
    void pickLetter(char c)
    {
        QTest::mouseClick(cell("letters_form", "letters_normal", letterIndex(c)), Qt::LeftButton);
    }
    // The Letters palette position of a letter.
    int letterIndex(char c) const
    {
        const GlyphCodes &codes = session().glyphCodes();
        for (int k = 0; k < kLetterCount; ++k) {
            if (codes[kSpecialCount + k] == c)
                return k;
        }
        ADD_FAILURE() << c;
        return 0;
    }
    void useEntry(int row)
    {
        auto *list = control<QListWidget>("pre_def_form", "predef_list");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        QTest::mouseClick(control<QPushButton>("pre_def_form", "Command4"), Qt::LeftButton);
    }
    // The codes of the field with `code` at `at` and blanks elsewhere.
    FieldCodes codesWith(const std::vector<int> &at, Code code) const
    {
        FieldCodes expected = blank_field_codes();
        for (int k : at)
            expected[k] = code;
        return expected;
    }
    // Undo takes back exactly one step: the field before it, nothing more.
    void expectOneStep(const FieldCodes &before)
    {
        shortcut(QKeySequence::Undo);
        EXPECT_EQ(session().logo().codes(), before);
        EXPECT_FALSE(session().canUndo());
    }
};

TEST_F(ToolsUiTest, ShapesPreviewWhileDraggingAndLandAsOneStep)
{
    struct Case {
        Tool tool;
        Shape shape;
        int from;
        int to;
    };
    for (const Case &c : {Case{Tool::Line, Shape::Line, 2, 125}, Case{Tool::Rectangle, Shape::Rectangle, 130, 5},
                          Case{Tool::FilledRectangle, Shape::FilledRectangle, 41, 87}}) {
        SCOPED_TRACE(std::string(tool_name(c.tool)));
        pickLetter('A');
        shortcut(toolKey(c.tool));
        EXPECT_TRUE(actions().toolAction(c.tool)->isChecked());
        EXPECT_EQ(frame->tools().tool(), c.tool);
        EXPECT_EQ(status().toStdString(), tool_status(c.tool, session().brush().brush));
        const std::vector<int> shape = shape_cells(c.shape, c.from, c.to, kFieldGrid);

        // The drag shows the cells that would change and changes none.
        press(c.from);
        move((c.from + c.to) / 2);
        move(c.to);
        EXPECT_EQ(overlay()->tinted(), shape);
        EXPECT_EQ(cells(), blank_field());
        release(c.to);
        EXPECT_TRUE(overlay()->tinted().empty());
        EXPECT_EQ(session().logo().codes(), codesWith(shape, 'A'));
        expectOneStep(blank_field_codes());

        // Escape drops the drag: nothing is written, nothing to undo.
        press(c.from);
        move(c.to);
        shortcut(QKeySequence(Qt::Key_Escape));
        EXPECT_TRUE(overlay()->tinted().empty());
        release(c.to);
        EXPECT_EQ(cells(), blank_field());
        EXPECT_FALSE(session().canUndo());

        // The right button draws the shape with the eraser.
        pickLetter('B');
        click(c.from);
        ASSERT_EQ(session().logo().cell(c.from).code, 'B');
        press(c.to, Qt::RightButton);
        move(c.from);
        release(c.from, Qt::RightButton);
        EXPECT_EQ(cells(), blank_field());
        shortcut(QKeySequence::Undo);
        shortcut(QKeySequence::Undo);
        ASSERT_FALSE(session().canUndo());
    }
}

TEST_F(ToolsUiTest, AStampBrushDrawsNoShapeAndSaysWhy)
{
    shortcut(toolKey(Tool::Line));
    useEntry(1);
    // "Use" goes back to the Brush tool, so the next click stamps as designed.
    EXPECT_EQ(frame->tools().tool(), Tool::Brush);
    const std::string name = session().library().entry(1).predef.name;
    EXPECT_EQ(status().toStdString(), "Stamp \"" + name + "\": click a cell for its top left corner; Escape stops");

    shortcut(toolKey(Tool::FilledRectangle));
    EXPECT_EQ(status().toStdString(), tool_status(Tool::FilledRectangle, session().brush().brush));
    EXPECT_TRUE(status().contains(QString::fromUtf8(shape_refusal(session().brush().brush).data())));
    press(0);
    move(85);
    EXPECT_TRUE(overlay()->tinted().empty());
    release(85);
    shortcut(toolKey(Tool::Fill));
    click(3);
    EXPECT_EQ(cells(), blank_field());
    EXPECT_FALSE(session().canUndo());
}

// Ctrl+8 chooses the Frame; the bar's middle picked from the palette picks
// the bar's pieces: the drag previews the frame's cells and the release lays
// the ends, the middles and the sides as one step called "Frame".
TEST_F(ToolsUiTest, AFrameDraggedWithCtrl8LaysTheBarsPieces)
{
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_8));
    EXPECT_EQ(frame->tools().tool(), Tool::Frame);
    EXPECT_TRUE(actions().toolAction(Tool::Frame)->isChecked());
    // With a letter the Frame draws nothing and says why.
    pickLetter('A');
    EXPECT_EQ(status().toStdString(), tool_status(Tool::Frame, session().brush().brush));
    EXPECT_TRUE(status().contains(QString::fromUtf8(tool_refusal(Tool::Frame, session().brush().brush).data())));
    press(2);
    move(126);
    EXPECT_TRUE(overlay()->tinted().empty());
    release(126);
    EXPECT_EQ(cells(), blank_field());

    QTest::mouseClick(cell("special_char_form", "special", 13), Qt::LeftButton); // the bar's middle
    ASSERT_EQ(std::get<GlyphBrush>(session().brush().brush).code, 158);
    EXPECT_EQ(status().toStdString(), tool_status(Tool::Frame, session().brush().brush));
    // Dragged from the bottom right corner to the top left one.
    press(126);
    move(45);
    move(2);
    std::vector<int> outline = shape_cells(Shape::Rectangle, 2, 126, kFieldGrid);
    EXPECT_EQ(overlay()->tinted(), outline);
    EXPECT_EQ(cells(), blank_field());
    release(2);
    EXPECT_TRUE(overlay()->tinted().empty());
    auto row = [&](int r) {
        std::string codes;
        for (int column = 0; column < 9; ++column)
            codes += std::to_string(cells()[r * kFieldColumns + column].code) + " ";
        return codes;
    };
    // Columns 2 to 6 of rows 0 to 3.
    EXPECT_EQ(row(0), "32 32 157 158 158 158 159 32 32 ");
    EXPECT_EQ(row(1), "32 32 157 32 32 32 159 32 32 ");
    EXPECT_EQ(row(2), "32 32 157 32 32 32 159 32 32 ");
    EXPECT_EQ(row(3), "32 32 157 158 158 158 159 32 32 ");
    EXPECT_EQ(frame->actions().undoAction->text().remove(QLatin1Char('&')), QStringLiteral("Undo Frame"));
    expectOneStep(blank_field_codes());

    // The slot's left end picks the slot, whose ends are its sides too.
    QTest::mouseClick(cell("special_char_form", "special", 15), Qt::LeftButton);
    press(0);
    move(41);
    release(41);
    EXPECT_EQ(row(0), "128 130 32 32 32 32 32 32 32 ");
    EXPECT_EQ(row(1), "128 130 32 32 32 32 32 32 32 ");
}

TEST_F(ToolsUiTest, FillFillsTheJoinedRegionAsOneStep)
{
    // A wall of A down column 5, drawn with the Line tool.
    pickLetter('A');
    shortcut(toolKey(Tool::Line));
    press(5);
    move(125);
    release(125);
    const FieldCodes walled = session().logo().codes();

    pickLetter('B');
    shortcut(toolKey(Tool::Fill));
    click(40);
    std::vector<int> left;
    for (int row = 0; row < kFieldRows; ++row) {
        for (int column = 0; column < 5; ++column)
            left.push_back(cell_index(row, column));
    }
    FieldCodes expected = walled;
    for (int k : left)
        expected[k] = 'B';
    EXPECT_EQ(session().logo().codes(), expected);
    shortcut(QKeySequence::Undo);
    EXPECT_EQ(session().logo().codes(), walled);

    // The eraser blanks the wall it is clicked on.
    QTest::mouseClick(frame->special_char_form->Label3, Qt::LeftButton);
    click(45);
    EXPECT_EQ(session().logo().codes(), blank_field_codes());
}

TEST_F(ToolsUiTest, PickTakesTheGlyphAsItsPaletteDoes)
{
    // Special 3 and a letter placed with the Brush tool.
    QTest::mouseClick(cell("special_char_form", "special", 3), Qt::LeftButton);
    const BrushState fromPalette = session().brush();
    click(10);
    pickLetter('q');
    const BrushState letterBrush = session().brush();
    click(11);
    QTest::mouseClick(frame->special_char_form->Label3, Qt::LeftButton);
    EXPECT_EQ(frame->specialKeys()->picked(), kSpecialCount);

    // Ctrl+click picks with the Brush tool and paints nothing.
    const FieldCells before = cells();
    click(10, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(session().brush(), fromPalette);
    EXPECT_EQ(frame->specialKeys()->picked(), 3);
    EXPECT_EQ(frame->lettersKeys()->picked(), -1);
    // The middle button picks too.
    click(11, Qt::MiddleButton);
    EXPECT_EQ(session().brush(), letterBrush);
    EXPECT_EQ(frame->lettersKeys()->picked(), letterIndex('q'));
    EXPECT_EQ(frame->specialKeys()->picked(), -1);
    // The Pick tool: a plain click; a blank cell gives the eraser.
    shortcut(toolKey(Tool::Pick));
    click(10);
    EXPECT_EQ(session().brush(), fromPalette);
    click(100);
    EXPECT_TRUE(std::holds_alternative<EraserBrush>(session().brush().brush));
    EXPECT_EQ(cells(), before);
}

TEST_F(ToolsUiTest, SelectMovesTheCursorOrSelectsAndPaintsNothing)
{
    pickLetter('A');
    shortcut(toolKey(Tool::Select));
    click(45);
    EXPECT_EQ(session().composer().cursor().cell(), 45);
    EXPECT_FALSE(session().composer().selection().has_value());
    EXPECT_EQ(cells(), blank_field());

    press(41);
    move(60);
    move(83);
    release(83);
    ASSERT_TRUE(session().composer().selection().has_value());
    EXPECT_EQ(*session().composer().selection(), selection_between({1, 1}, {2, 3}));
    EXPECT_EQ(overlay()->selection(), QRect(1, 1, 3, 2));
    EXPECT_EQ(cells(), blank_field());
    EXPECT_FALSE(session().canUndo());
    shortcut(QKeySequence(Qt::Key_Escape));
    EXPECT_FALSE(session().composer().selection().has_value());
}

TEST_F(ToolsUiTest, FlipsAndReplaceGlyphWorkThroughTheEditMenu)
{
    // "(AB" typed at the top left, "A" at the start of the last row.
    click(0);
    QTest::keyClicks(field(), QStringLiteral("(AB"));
    click(120);
    QTest::keyClicks(field(), QStringLiteral("A"));
    const FieldCodes typed = session().logo().codes();

    actions().flipHorizontalAction->trigger();
    FieldCodes flipped = blank_field_codes();
    flipped[37] = 'B';
    flipped[38] = 'A';
    flipped[39] = ')'; // its mirror twin
    flipped[159] = 'A';
    EXPECT_EQ(session().logo().codes(), flipped);
    shortcut(QKeySequence::Undo);
    EXPECT_EQ(session().logo().codes(), typed);

    // Vertically with a selection: only the selected rows 0 and 1 swap.
    shortcut(toolKey(Tool::Select));
    press(0);
    move(42);
    release(42);
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_J));
    FieldCodes swapped = blank_field_codes();
    swapped[40] = '(';
    swapped[41] = 'A';
    swapped[42] = 'B';
    swapped[120] = 'A';
    EXPECT_EQ(session().logo().codes(), swapped);
    shortcut(QKeySequence::Undo);
    EXPECT_EQ(session().logo().codes(), typed);

    // Replace Glyph: the glyph under the cursor, all over the logo.
    shortcut(QKeySequence(Qt::Key_Escape));
    click(1);
    pickLetter('Z');
    actions().replaceGlyphAction->trigger();
    FieldCodes replaced = typed;
    replaced[1] = 'Z';
    replaced[120] = 'Z';
    EXPECT_EQ(session().logo().codes(), replaced);
    shortcut(QKeySequence::Undo);
    EXPECT_EQ(session().logo().codes(), typed);
}

TEST_F(ToolsUiTest, SkipBlankCellsIsRememberedAndTheHoverShowsOnlyChanges)
{
    EXPECT_FALSE(actions().skipBlanksAction->isChecked());
    EXPECT_FALSE(session().composer().skipsBlankCells());
    // Letters under where the stamp will land.
    click(0);
    QTest::keyClicks(field(), QStringLiteral("XXXXXXXXXX"));
    useEntry(1);
    const auto &stamp = std::get<StampBrush>(session().brush().brush).block;

    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B));
    EXPECT_TRUE(actions().skipBlanksAction->isChecked());
    EXPECT_TRUE(session().composer().skipsBlankCells());
    EXPECT_TRUE(settings::skipBlankCells());
    move(5);
    move(1);
    EXPECT_EQ(overlay()->tinted(), stamp_hover_cells(cells(), stamp, 1, StampBlanks::Skip));
    EXPECT_NE(overlay()->tinted(), stamp_hover_cells(cells(), stamp, 1, StampBlanks::Write));

    // Ctrl+Return stamps at the keyboard cursor, leaving the letters under
    // the block's blanks.
    QTest::keyClick(field(), Qt::Key_Home);
    const Cursor at = session().composer().cursor();
    const FieldCells before = cells();
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    FieldCells expected = before;
    for (const CellWrite &w : brush_writes(before, session().brush().brush, at.cell(), StampBlanks::Skip))
        expected[w.index] = w.cell;
    EXPECT_EQ(cells(), expected);
    for (int k = 0; k < 10; ++k) {
        if (stamp.codes[k] == kBlankCode) {
            EXPECT_EQ(cells()[k].code, 'X') << k;
        }
    }
    stop();
    start();
    EXPECT_TRUE(frame->actions().skipBlanksAction->isChecked());
    EXPECT_TRUE(frame->session().composer().skipsBlankCells());
}

TEST_F(ToolsUiTest, ThePalettesPickFromTheKeyboardAfterTheField)
{
    click(0);
    ASSERT_EQ(QApplication::focusWidget(), field());
    QTest::keyClick(field(), Qt::Key_Tab);
    QWidget *specials = frame->special_char_form->Frame2;
    ASSERT_EQ(QApplication::focusWidget(), specials);
    PaletteKeys *keys = frame->specialKeys();
    QTest::keyClick(specials, Qt::Key_Right);
    QTest::keyClick(specials, Qt::Key_Right);
    QTest::keyClick(specials, Qt::Key_Space);
    QTest::mouseClick(cell("special_char_form", "special", 2), Qt::LeftButton);
    const BrushState clicked = session().brush();
    QTest::keyClick(frame->letters_form->Letters, Qt::Key_Home); // no focus there: nothing
    QTest::keyClick(specials, Qt::Key_Space);
    EXPECT_EQ(session().brush(), clicked);
    EXPECT_EQ(keys->picked(), 2);
    // Down reaches the second row; End is "NO PIC".
    QTest::keyClick(specials, Qt::Key_Down);
    EXPECT_GE(keys->focusEntry(), 13);
    QTest::keyClick(specials, Qt::Key_End);
    QTest::keyClick(specials, Qt::Key_Return);
    EXPECT_TRUE(std::holds_alternative<EraserBrush>(session().brush().brush));

    // Tab on to the letters: every letter is reachable with the arrows.
    QTest::keyClick(specials, Qt::Key_Tab);
    QWidget *letters = frame->letters_form->Letters;
    ASSERT_EQ(QApplication::focusWidget(), letters);
    QTest::keyClick(letters, Qt::Key_Home);
    for (int k = 0; k < letterIndex('z'); ++k)
        QTest::keyClick(letters, Qt::Key_Right);
    QTest::keyClick(letters, Qt::Key_Return);
    EXPECT_EQ(std::get<GlyphBrush>(session().brush().brush).code, 'z');
    QTest::keyClick(letters, Qt::Key_Up);
    QTest::keyClick(letters, Qt::Key_Space);
    EXPECT_EQ(std::get<GlyphBrush>(session().brush().brush).code, 'Z');
    // The plain letters pick nothing and type nothing here.
    QTest::keyClicks(letters, QStringLiteral("k"));
    EXPECT_EQ(std::get<GlyphBrush>(session().brush().brush).code, 'Z');
    EXPECT_EQ(session().logo().codes(), blank_field_codes());
}

TEST_F(ToolsUiTest, TheStripStandsBesideTheClientAreaAndViewHidesIt)
{
    QToolBar *strip = frame->toolStrip();
    ASSERT_TRUE(strip->isVisible());
    const QSize client = frame->clientArea()->size();
    const QRect clientPlace = frame->clientArea()->geometry();
    EXPECT_FALSE(strip->geometry().intersects(clientPlace));
    EXPECT_GE(clientPlace.left(), strip->geometry().right());
    const int width = frame->width();

    // The tools are the logo field's: the editor's grid greys them out.
    QTest::mouseClick(control<QPushButton>("pre_def_form", "new_button"), Qt::LeftButton);
    for (QAction *action : actions().toolActions)
        EXPECT_FALSE(action->isEnabled());
    QTest::mouseClick(control<QPushButton>("edit_form", "predef_cancel"), Qt::LeftButton);
    for (QAction *action : actions().toolActions)
        EXPECT_TRUE(action->isEnabled());

    const int stripWidth = strip->width();
    actions().toolStripAction->trigger();
    EXPECT_FALSE(strip->isVisible());
    EXPECT_FALSE(settings::toolStripShown());
    EXPECT_EQ(frame->clientArea()->size(), client);
    EXPECT_EQ(frame->width(), width - stripWidth);
    stop();
    start();
    EXPECT_FALSE(frame->toolStrip()->isVisible());
    EXPECT_FALSE(frame->actions().toolStripAction->isChecked());
}

TEST_F(ToolsUiTest, TheShortcutsWindowListsTheNewKeys)
{
    actions().shortcutsAction->trigger();
    auto *table = frame->findChild<QTableWidget *>(QStringLiteral("shortcuts"));
    ASSERT_NE(table, nullptr);
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r)
        rows << table->item(r, 0)->text() + QStringLiteral(" = ") + table->item(r, 1)->text();
    std::vector<QAction *> expected(actions().toolActions.begin(), actions().toolActions.end());
    for (QAction *a : {actions().flipHorizontalAction, actions().flipVerticalAction, actions().skipBlanksAction,
                       actions().stampAtCursorAction})
        expected.push_back(a);
    for (QAction *a : expected) {
        const QString keys = a->shortcut().toString(QKeySequence::NativeText);
        const bool listed = std::any_of(rows.begin(), rows.end(), [&](const QString &row) {
            return row.startsWith(keys) && row.contains(QString(a->text()).remove(QLatin1Char('&')));
        });
        EXPECT_TRUE(listed) << keys.toStdString();
    }
}

} // namespace

TEST_F(ToolsUiTest, EscapeAfterUseGivesBackTheBrushFromBefore)
{
    pickLetter('Q');
    useEntry(0);
    ASSERT_TRUE(is_stamp(session().brush().brush));
    shortcut(QKeySequence(Qt::Key_Escape));
    ASSERT_FALSE(is_stamp(session().brush().brush));
    // The next click paints the letter picked before "Use", not a blank.
    click(5);
    EXPECT_EQ(cells()[5].code, 'Q');
}

TEST(ToolIcons, EachToolsPictureDiffersClearlyFromEveryOther)
{
    // Told apart at a glance: any two pictures differ in at least a quarter
    // of the pixels either one inks.
    auto inked = [](Tool tool) { return toolIcon(tool).pixmap(QSize(18, 18)).toImage().convertToFormat(QImage::Format_ARGB32); };
    for (Tool a : kTools) {
        for (Tool b : kTools) {
            if (a >= b)
                continue;
            const QImage ia = inked(a), ib = inked(b);
            ASSERT_EQ(ia.size(), ib.size());
            int differ = 0, ink = 0;
            for (int y = 0; y < ia.height(); ++y) {
                for (int x = 0; x < ia.width(); ++x) {
                    const bool inA = qAlpha(ia.pixel(x, y)) > 0, inB = qAlpha(ib.pixel(x, y)) > 0;
                    differ += ia.pixel(x, y) != ib.pixel(x, y) ? 1 : 0;
                    ink += inA || inB ? 1 : 0;
                }
            }
            EXPECT_GE(differ * 4, ink) << tool_name(a) << " and " << tool_name(b);
        }
    }
    // Drawn for each whole scale, not stretched from the smallest.
    EXPECT_EQ(toolIcon(Tool::Brush).pixmap(QSize(72, 72)).size(), QSize(72, 72));
}
