// The logo field from the keyboard: typing at the cursor, Big Text with the
// starter set, blocks on the clipboard, centring and shifting, driven as a
// user would through the frame's keys and menus.

#include "core/blockclip.h"
#include "core/tool.h"
#include "predef/bigtext.h"
#include "ui/bigtextwindow.h"
#include "frame_test.h"
#include "ui/dialogs.h"
#include "ui/editform.h"
#include "ui/gridoverlay.h"
#include "ui/logofieldform.h"
#include "ui/mainframe.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using namespace glintmark;
using namespace glintmark::ui;
namespace fs = std::filesystem;

namespace {


class ComposeUiTest : public StarterFrameTest {
protected:
    // Looked up by object name on every call, so each helper follows the frame's current widgets;
    // the result is null when no child has that name, which the first test checks before it relies
    // on it.
    QWidget *field() const { return frame->findChild<QWidget *>(QStringLiteral("Frame3")); }
    GridOverlay *overlay() const { return frame->findChild<GridOverlay *>(QStringLiteral("field_overlay")); }
    const Session &session() const { return frame->session(); }

    // `k` is a field cell index that fieldPoint turns into a point on the widget; the modifiers
    // pass through, so the same helper can make a Shift click.
    void clickCell(int k, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(field(), Qt::LeftButton, modifiers, fieldPoint(k));
    }
    // A window-wide key, whichever control has the focus.
    void shortcut(QKeySequence seq)
    {
        // A shortcut with a window context fires only while its window is active, so the frame is
        // made active before the sequence is sent to it.
        QApplication::setActiveWindow(frame.get());
        QTest::keySequence(frame.get(), seq);
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(field(), k, modifiers); }
    // Reads codes straight from the session rather than from the screen, over an inclusive column
    // range: row(1, 11, 15) gives five characters. Each code is cast to char, which suits the
    // printable letters these tests type.
    std::string row(int r, int from, int to) const
    {
        std::string out;
        for (int c = from; c <= to; ++c)
            out += static_cast<char>(session().logo().cell(cell_index(r, c)).code);
        return out;
    }
    QString status() const { return frame->statusLine()->text(); }
    // The status line with nothing to report: the Brush tool and its click.
    QString toolLine() const
    {
        return QString::fromStdString(tool_status(Tool::Brush, session().brush().brush));
    }
    // Tests compare this count before and after an action instead of using its absolute value, so
    // any steps taken while the fixture starts do not matter.
    int undoSteps() const { return static_cast<int>(session().logo().history().size()); }
};

} // namespace

TEST_F(ComposeUiTest, AClickGivesTheFieldTheFocusAndTypingPlacesGlyphs)
{
    ASSERT_NE(field(), nullptr);
    // focusPolicy is a combination of flags, so Tab and Click focus are checked as separate bits;
    // both must be set.
    EXPECT_TRUE(field()->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(field()->focusPolicy() & Qt::ClickFocus);

    // Row 1, column 11 counted from zero; the position line counts from one and shows it as column
    // 12, row 2.
    clickCell(cell_index(1, 11));
    EXPECT_TRUE(field()->hasFocus());
    EXPECT_EQ(overlay()->cursorCell(), cell_index(1, 11));
    EXPECT_EQ(frame->positionLine()->text().left(24), "cursor: column 12, row 2");
    const int stepsBefore = undoSteps();

    // Five keystrokes in a row make one undo step, and the cursor ends one cell past the last
    // glyph: 11 + 5 = 16.
    QTest::keyClicks(field(), "Hi 4!");
    EXPECT_EQ(row(1, 11, 15), "Hi 4!");
    EXPECT_EQ(overlay()->cursorCell(), cell_index(1, 16));
    EXPECT_EQ(undoSteps(), stepsBefore + 1);

    // Backspace joins the run; Home is a non-typing key and ends it.
    key(Qt::Key_Backspace);
    key(Qt::Key_Home);
    EXPECT_EQ(overlay()->cursorCell(), cell_index(1, 0));
    QTest::keyClicks(field(), "Z");
    EXPECT_EQ(row(1, 0, 0), "Z");
    // Two steps, not three: the Backspace joined the first run, and Home ended it, so "Z" began
    // the second.
    EXPECT_EQ(undoSteps(), stepsBefore + 2);
    // The first undo takes back only the "Z" run; the second takes back the typing and the
    // Backspace together, leaving all five cells blank.
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(row(1, 0, 0), " ");
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(row(1, 11, 15), "     ");

    // A character no palette has: nothing changes, the status line says so.
    const FieldCells before = session().logo().cells();
    // Key_unknown carries only the text, so the field must judge the character itself; it has no
    // glyph, and the cells must come out unchanged.
    QTest::sendKeyEvent(QTest::Click, field(), Qt::Key_unknown, QStringLiteral("\u00e9"), Qt::NoModifier);
    EXPECT_EQ(session().logo().cells(), before);
    EXPECT_TRUE(status().contains(QStringLiteral("no glyph for"))) << status().toStdString();

    // Enter goes to the start of the next row; arrows stop at the edges.
    key(Qt::Key_Return);
    // Return lands on column 0 of the next row, wherever the cursor stood on row 1.
    EXPECT_EQ(overlay()->cursorCell(), cell_index(2, 0));
    key(Qt::Key_Left);
    EXPECT_EQ(overlay()->cursorCell(), cell_index(2, 0));
    // After a handled key the status line is back to its idle text, so the earlier "no glyph"
    // notice does not linger.
    EXPECT_EQ(status(), toolLine());

    // Without the focus the field shows no cursor and takes no keys.
    frame->findChild<QWidget *>(QStringLiteral("predef_list"))->setFocus();
    // -1 is the overlay's value for "no cursor shown".
    EXPECT_EQ(overlay()->cursorCell(), -1);

    // Escape is no typing key either: it ends the run.
    field()->setFocus();
    // Taking the focus back brings back the cell the cursor was on before.
    EXPECT_EQ(overlay()->cursorCell(), cell_index(2, 0));
    QTest::keyClicks(field(), "Q");
    shortcut(QKeySequence(Qt::Key_Escape));
    QTest::keyClicks(field(), "R");
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Escape split "Q" and "R" into separate steps, so one undo removes only "R".
    EXPECT_EQ(row(2, 0, 1), "Q ");
}

TEST_F(ComposeUiTest, BigTextPlacesAWordFromTheStarterSetAsOneStep)
{
    clickCell(cell_index(0, 0));
    const int stepsBefore = undoSteps();
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    BigTextWindow *window = frame->bigTextWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Big Text");
    auto *text = window->findChild<QLineEdit *>(QStringLiteral("big_text"));
    // Centred layout is chosen before the text is typed, so the window's usage label and the final
    // placement both use it.
    window->findChild<QRadioButton *>(QStringLiteral("big_text_centred"))->click();
    QTest::keyClicks(text, "HELLO 42");
    EXPECT_TRUE(window->findChild<QLabel *>(QStringLiteral("big_text_usage"))->text().startsWith("uses "));

    BigTextOptions options;
    options.centre = true;
    // The expected layout comes from the same function, fed the same library and the current cells
    // before Return, so the comparison shows the window placed exactly that result.
    const BigTextResult expected =
        lay_out_big_text("HELLO 42", session().predefLibrary(), session().logo().cells(), options);
    ASSERT_TRUE(expected.ok) << expected.error;

    QTest::keyClick(text, Qt::Key_Return);
    // The window deletes itself later; handling the deferred deletes now lets the frame report it
    // gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frame->bigTextWindow(), nullptr);
    EXPECT_EQ(session().logo().cells(), expected.cells);
    // Centred: as many blank columns on the left as on the right, give or
    // take one.
    int first = kFieldColumns, last = -1;
    // Finds the first and last non-blank columns of the result; with 40 columns, first 5 and last
    // 33 leave 5 blank columns on the left and 6 on the right, a difference of 1, which passes.
    for (int k = 0; k < kFieldCells; ++k) {
        if (!expected.cells[k].isBlank()) {
            first = std::min(first, column_of(k));
            last = std::max(last, column_of(k));
        }
    }
    EXPECT_LE(std::abs(first - (kFieldColumns - 1 - last)), 1);
    // The whole word is one step, however many cells it fills.
    EXPECT_EQ(undoSteps(), stepsBefore + 1);
    EXPECT_EQ(frame->focusWidget(), field());

    // A signature beside it from the keyboard, then one undo takes it back.
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_End);
    for (int i = 0; i < 4; ++i)
        key(Qt::Key_Left);
    QTest::keyClicks(field(), "by me");
    EXPECT_EQ(row(3, 35, 39), "by me");
    // The signature was one run, so one undo leaves exactly the Big Text result.
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(session().logo().cells(), expected.cells);
}

TEST_F(ComposeUiTest, ShiftDragSelectsAndTheClipboardCarriesBlockTextAndPicture)
{
    // "AB" goes on row 0 and "CD" on row 1, both from column 0: a 2 by 2 block to select.
    clickCell(0);
    QTest::keyClicks(field(), "AB");
    key(Qt::Key_Return);
    QTest::keyClicks(field(), "CD");

    // Shift+drag from cell 0 to row 1, column 1: selects, paints nothing.
    const FieldCells before = session().logo().cells();
    QTest::mousePress(field(), Qt::LeftButton, Qt::ShiftModifier, fieldPoint(0));
    QTest::mouseMove(field(), fieldPoint(cell_index(1, 1)));
    QTest::mouseRelease(field(), Qt::LeftButton, Qt::ShiftModifier, fieldPoint(cell_index(1, 1)));
    EXPECT_EQ(session().logo().cells(), before);
    // The rectangle is x, y, width, height: columns 0 to 1 on rows 0 to 1.
    EXPECT_EQ(overlay()->selection(), QRect(0, 0, 2, 2));
    EXPECT_TRUE(frame->actions().copyAction->isEnabled());

    shortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    // Rows are joined by a newline, with none after the last.
    EXPECT_EQ(data->text(), "AB\nCD");
    const QImage image = qvariant_cast<QImage>(data->imageData());
    EXPECT_EQ(image.size(), QSize(28, 28));
    // At least one pixel that is not black shows the glyphs were drawn and the picture is not
    // blank.
    bool drawn = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            drawn = drawn || image.pixelColor(x, y) != QColor(Qt::black);
    }
    EXPECT_TRUE(drawn);
    ASSERT_TRUE(data->hasFormat(QString::fromLatin1(kBlockMimeType)));
    const QByteArray block = data->data(QString::fromLatin1(kBlockMimeType));
    // Only the header and the block's size "2 2" are checked; the cell data that follows is not.
    EXPECT_TRUE(block.startsWith("glintmark-block 1\n2 2\n"));

    // Escape drops the selection; a paste lands at the cursor, clipped.
    shortcut(QKeySequence(Qt::Key_Escape));
    EXPECT_TRUE(overlay()->selection().isEmpty());
    // The cursor was on row 1 after "CD"; Down and End put it on row 2, column 39, the last
    // column.
    key(Qt::Key_Down);
    key(Qt::Key_End);
    const int stepsBefore = undoSteps();
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    // Only the block's first column fits at column 39, so row 2 gets "A" and row 3 gets "C"; "B"
    // and "D" are clipped, and the paste is still one step.
    EXPECT_EQ(row(2, 39, 39), "A");
    EXPECT_EQ(row(3, 39, 39), "C");
    EXPECT_EQ(undoSteps(), stepsBefore + 1);

    // Cut the first block, then Shift+arrows select and Delete blanks.
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    key(Qt::Key_Home);
    key(Qt::Key_Right, Qt::ShiftModifier);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    EXPECT_EQ(row(0, 0, 1), "  ");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "AB");
    key(Qt::Key_Down);
    key(Qt::Key_Home);
    key(Qt::Key_Right, Qt::ShiftModifier);
    // The Shift+Right selection on row 1: columns 0 to 1, one row high.
    EXPECT_EQ(overlay()->selection(), QRect(0, 1, 2, 1));
    key(Qt::Key_Delete);
    EXPECT_EQ(row(1, 0, 1), "  ");

    // Plain text from another program: its characters as letter glyphs.
    QGuiApplication::clipboard()->setText(QStringLiteral("ok?\nno"));
    key(Qt::Key_Home);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    EXPECT_EQ(row(1, 0, 2), "ok?");
    // The second line is shorter, so column 2 of row 2 stays blank.
    EXPECT_EQ(row(2, 0, 2), "no ");
}

TEST_F(ComposeUiTest, CentreAndShiftsAreStepsAndARefusalIsSaid)
{
    clickCell(0);
    QTest::keyClicks(field(), "AB");
    // Centring a 2-wide block in 40 columns puts it at column (40 - 2) / 2 = 19, so columns 19 and
    // 20 hold "AB", column 18 is blank and the old cells are cleared.
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    EXPECT_EQ(row(0, 18, 20), " AB");
    EXPECT_EQ(row(0, 0, 1), "  ");

    // Shifting the whole field, then one that would push a glyph off.
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Right));
    EXPECT_EQ(row(0, 19, 21), " AB");
    key(Qt::Key_Home);
    // "Z" in column 0 means a left shift would push it off the field.
    QTest::keyClicks(field(), "Z");
    const FieldCells before = session().logo().cells();
    const int stepsBefore = undoSteps();
    // The shift is refused as a whole: no cell moves, no step is added, and the reason goes to the
    // status line, not to a message box.
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Left));
    EXPECT_EQ(session().logo().cells(), before);
    EXPECT_TRUE(status().contains(QStringLiteral("pushed off the field"))) << status().toStdString();
    EXPECT_EQ(undoSteps(), stepsBefore);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // Only the selection moves when there is one.
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    // Select All covers the whole field: 40 columns by 4 rows.
    EXPECT_EQ(overlay()->selection(), QRect(0, 0, 40, 4));
    // End, a plain move, ends the whole-field selection; Shift+Left from column 39 then selects
    // columns 38 and 39.
    key(Qt::Key_End);
    key(Qt::Key_Left, Qt::ShiftModifier);
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Left));
    EXPECT_EQ(status(), toolLine());
    // Only the selection moved, one column left to 37 and 38, and the status line shows no
    // refusal.
    EXPECT_EQ(overlay()->selection(), QRect(37, 0, 2, 1));
    // The "Z" outside the selection stays where it was.
    EXPECT_EQ(row(0, 0, 0), "Z");
}

TEST_F(ComposeUiTest, NewCharacterFromSelectionOpensTheEditorWithTheBlock)
{
    clickCell(0);
    QTest::keyClicks(field(), "OK");
    key(Qt::Key_Home);
    // From column 0, Shift+Right selects the two cells "OK".
    key(Qt::Key_Right, Qt::ShiftModifier);
    frame->actions().newFromSelectionAction->trigger();
    EXPECT_EQ(session().state().layout, Layout::Edit);
    EXPECT_FALSE(frame->logo_field_form->isVisible());
    EditForm *editor = frame->editForm();
    EXPECT_TRUE(editor->isVisible());
    // The editor takes the selection's size: 2 wide and 1 high.
    EXPECT_EQ(editor->predef_width->text(), "2");
    EXPECT_EQ(editor->predef_height->text(), "1");
    // The field's keys rest while the editor is open.
    EXPECT_FALSE(frame->actions().pasteAction->isEnabled());
}

TEST_F(ComposeUiTest, BigTextInAFontPlacesOneStepThatOneUndoTakesBack)
{
    const FieldCells before = session().logo().cells();
    const int stepsBefore = undoSteps();
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    BigTextWindow *window = frame->bigTextWindow();
    ASSERT_NE(window, nullptr);
    // Choosing a font as the source in place of the starter set; the text is then drawn in that
    // font's letters.
    window->findChild<QRadioButton *>(QStringLiteral("big_text_font_source"))->click();
    window->findChild<QComboBox *>(QStringLiteral("big_text_font"))->setCurrentText(QStringLiteral("DejaVu Sans"));
    auto *text = window->findChild<QLineEdit *>(QStringLiteral("big_text"));
    QTest::keyClicks(text, "Ok");
    QTest::keyClick(text, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frame->bigTextWindow(), nullptr);
    // The field has changed, but it is not compared cell by cell, since the result depends on how
    // the font draws.
    EXPECT_NE(session().logo().cells(), before);
    EXPECT_EQ(undoSteps(), stepsBefore + 1);
    // The placement was one step, so one undo gives back the field from before.
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(session().logo().cells(), before);
}
