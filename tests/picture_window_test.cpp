// Picture to Logo driven as a user would: File > Import Picture, a pasted
// picture going into the selected block, a picture dropped on a cell, a
// refused file, settings that convert again on the worker and are kept for
// the next picture, Place as one undo step and Cancel changing nothing, and
// the same logo as the command line gives.

#include "render/logoimage.h"
#include "core/cursor.h"
#include "frame_test.h"
#include "random_logo.h"
#include "render/picturereader.h"
#include "ui/logofieldform.h"
#include "ui/mainactions.h"
#include "ui/mainframe.h"
#include "ui/picturetologowindow.h"
#include "ui/cellpictureview.h"
#include "cli/cli.h"
#include "cli/pictureconvert.h"
#include "script/scriptreader.h"
#include "script/scriptwriter.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QUrl>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <random>

using namespace glintmark;
using namespace glintmark::ui;

namespace {

// An emblem: a disc and a bar in two colours on white, drawn here.
QImage emblem()
{
    // A 90 x 60 white picture with a red disc and a green bar.
    QImage image(90, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // With no pen the shapes are filled only, with no outline in a third colour.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 30, 30));
    painter.drawEllipse(QRect(5, 5, 50, 50));
    painter.setBrush(QColor(20, 160, 40));
    // The bar starts at x = 55, where the disc's 50-pixel box (x 5 to 54) ends, and covers rows 20
    // to 39.
    painter.drawRect(QRect(55, 20, 30, 20));
    return image;
}

bool waitForPreview(PictureToLogoWindow *window)
{
    // Polls until the window's conversion has finished; false means qWaitFor timed out, so callers
    // can ASSERT on it.
    return QTest::qWaitFor([window] { return !window->isConverting(); });
}

class PictureToLogoUiTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        // Brings the frame up; the test then makes it the active window so key sequences reach its
        // shortcuts.
        start();
        QApplication::setActiveWindow(frame.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }

    const Session &session() const { return frame->session(); }
    // The number of steps the logo's history holds, which Place must raise by exactly one and
    // Cancel must leave alone.
    int undoSteps() const { return static_cast<int>(session().logo().history().size()); }
    QWidget *field() const { return frame->findChild<QWidget *>(QStringLiteral("Frame3")); }
    void shortcut(QKeySequence seq)
    {
        // Makes the frame active again before each key sequence, so the shortcut goes to the
        // frame.
        QApplication::setActiveWindow(frame.get());
        QTest::keySequence(frame.get(), seq);
    }
    void press(PictureToLogoWindow *window, const char *button)
    {
        // Clicks the named button, then destroys any objects that were scheduled for deletion, so
        // checks that pictureWindow() is null run after the window is really gone.
        window->findChild<QPushButton *>(QString::fromLatin1(button))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Renders the field's codes with the same renderer that drew the test logo, so the two
    // pictures can be compared pixel for pixel.
    QImage fieldPicture() const { return render::logo_image(codes_of(session().logo().cells())); }
    // The window once the picture has been read and converted.
    PictureToLogoWindow *openedWindow()
    {
        // Waits for the frame to finish reading the file, then for the first conversion of any
        // window that opened. Returns null when the picture was refused.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !frame->isReadingPicture(); }));
        PictureToLogoWindow *window = frame->pictureWindow();
        if (window) {
            EXPECT_TRUE(waitForPreview(window));
        }
        return window;
    }
    // The point of field cell (row, column) in the frame.
    QPoint fieldPoint(int row, int column) const
    {
        // Cells lie 16 pixels apart after an 8-pixel left and a 16-pixel top margin, and +5 lands
        // inside a cell. For example, row 1, column 20 is (333, 37) in the field, then mapped into
        // the frame.
        return field()->mapTo(frame.get(), QPoint(8 + 16 * column + 5, 16 + 16 * row + 5));
    }
    void typeAt(int row, int column, const char *text)
    {
        // Same cell arithmetic as fieldPoint, but in the field's own coordinates: a click puts the
        // cursor there, then the text is typed from that cell.
        QTest::mouseClick(field(), Qt::LeftButton, {}, QPoint(8 + 16 * column + 5, 16 + 16 * row + 5));
        QTest::keyClicks(field(), text);
    }
};

} // namespace

TEST_F(PictureToLogoUiTest, ImportedLogoPictureIsPlacedAsOneStepAndCancelChangesNothing)
{
    // A rendered logo saved as PNG, so converting it should give back exactly the same cells.
    const QImage drawn = render::logo_image(glintmark::testing::random_logo(7, 4));
    const QString file = path(QStringLiteral("logo.png"));
    ASSERT_TRUE(drawn.save(file));
    const FieldCells before = session().logo().cells();
    const int stepsBefore = undoSteps();

    // Cancel first: nothing changes.
    dialogs.picturePaths = {file};
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    PictureToLogoWindow *window = openedWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Picture to Logo");
    // The preview of a picture that is itself a logo rendering must match that rendering exactly.
    EXPECT_EQ(render::logo_image(codes_of(window->previewCells())), drawn);
    press(window, "picture_cancel");
    EXPECT_EQ(frame->pictureWindow(), nullptr);
    // After Cancel, the cells, the history length and the modified flag are all as before the
    // import.
    EXPECT_EQ(session().logo().cells(), before);
    EXPECT_EQ(undoSteps(), stepsBefore);
    EXPECT_FALSE(session().isModified());

    // Then Place: the logo's picture comes back pixel for pixel, one step.
    dialogs.picturePaths = {file};
    frame->actions().importPictureAction->trigger();
    window = openedWindow();
    ASSERT_NE(window, nullptr);
    press(window, "picture_place");
    EXPECT_EQ(frame->pictureWindow(), nullptr);
    EXPECT_EQ(fieldPicture(), drawn);
    EXPECT_EQ(undoSteps(), stepsBefore + 1);
    // The single step is named "Picture" in the history, and keyboard focus returns to the field.
    EXPECT_EQ(session().logo().history().undoName(), "Picture");
    EXPECT_TRUE(session().isModified());
    EXPECT_EQ(frame->focusWidget(), field());
    // One Ctrl+Z removes the whole placement, because it was recorded as one step.
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(session().logo().cells(), before);
    // Neither import reported anything to the user.
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(PictureToLogoUiTest, PastedPictureGoesIntoTheSelectedBlockOnly)
{
    // A letter outside the block, then the block: columns 3 to 8, rows 1 to 2.
    QTest::mouseClick(field(), Qt::LeftButton, {}, QPoint(8 + 16 * 20 + 5, 16 + 5));
    // The "Z" at row 0, column 20 lies outside the block and must survive the paste.
    QTest::keyClicks(field(), "Z");
    frame->findChild<QWidget *>(QStringLiteral("Frame3"))->setFocus();
    QTest::mouseClick(field(), Qt::LeftButton, {}, QPoint(8 + 16 * 3 + 5, 16 + 16 + 5));
    // Five Shift+Right presses from column 3 reach column 8 (6 columns), and one Shift+Down
    // reaches row 2 (2 rows), as the ASSERTs below check.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(field(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(field(), Qt::Key_Down, Qt::ShiftModifier);
    ASSERT_TRUE(session().composer().selection().has_value());
    const Selection block = *session().composer().selection();
    ASSERT_EQ(block.width(), 6);
    ASSERT_EQ(block.height(), 2);
    const FieldCells before = session().logo().cells();
    const int stepsBefore = undoSteps();

    QGuiApplication::clipboard()->setImage(emblem());
    // With an image on the clipboard, Ctrl+V opens the picture window instead of pasting cells.
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    PictureToLogoWindow *window = openedWindow();
    ASSERT_NE(window, nullptr);
    window->findChild<QComboBox *>(QStringLiteral("picture_colours"))->setCurrentIndex(1); // green
    // Changing the colour family starts a new conversion, so the test waits before reading the
    // request.
    ASSERT_TRUE(waitForPreview(window));
    const PictureRequest request = window->request();
    EXPECT_EQ(request.settings.colours, ColourFamily::Green);
    // The block wins over the cursor; over a field with work on it the
    // logo stays under the picture's blank cells.
    EXPECT_EQ(window->area(), block);
    EXPECT_EQ(window->blanks(), StampBlanks::Skip);
    // The expected cells come from convert_picture itself, with the window's request, the field
    // before the paste, the block and Skip, independent of the window.
    const FieldCells expected = convert_picture(*render::picture_from_image(emblem()).picture, request, before,
                                                block, StampBlanks::Skip)
                                    .cells;
    EXPECT_EQ(window->previewCells(), expected);
    press(window, "picture_place");

    const FieldCells &after = session().logo().cells();
    EXPECT_EQ(after, expected);
    int changedInside = 0;
    // Every cell outside the block's rows and columns must be untouched, and at least one inside
    // must have changed.
    for (int k = 0; k < kFieldCells; ++k) {
        const bool inside = row_of(k) >= block.top && row_of(k) <= block.bottom && column_of(k) >= block.left
                            && column_of(k) <= block.right;
        if (!inside)
            EXPECT_EQ(after[k], before[k]) << "cell " << k;
        else if (!(after[k] == before[k]))
            ++changedInside;
    }
    EXPECT_GT(changedInside, 0);
    EXPECT_EQ(undoSteps(), stepsBefore + 1);
}

TEST_F(PictureToLogoUiTest, EverySettingConvertsAgainAndTheLastOneWins)
{
    const RgbImage source = *render::picture_from_image(emblem()).picture;
    const FieldCells field = session().logo().cells();
    // Built directly with the cursor at the top-left and no selection, so the area is the whole
    // field.
    PictureToLogoWindow window(source, field, std::nullopt, Cursor{0, 0});
    window.show();
    auto *brightness = window.findChild<QSlider *>(QStringLiteral("picture_brightness"));
    // A drag's worth of changes, faster than the worker: the preview ends on
    // the last.
    for (int value = 0; value <= 60; value += 5)
        brightness->setValue(value);
    window.findChild<QComboBox *>(QStringLiteral("picture_glyphs"))->setCurrentIndex(2); // specials
    ASSERT_TRUE(waitForPreview(&window));
    const PictureRequest request = window.request();
    EXPECT_EQ(request.settings.brightness, 60);
    EXPECT_EQ(request.options.glyphs, GlyphChoice::Specials);
    EXPECT_TRUE(request.options.findPosition);
    EXPECT_EQ(window.area(), whole_field_selection());
    // Over this field the window writes blanks, unlike the paste above, where the work on the
    // field kept Skip.
    EXPECT_EQ(window.blanks(), StampBlanks::Write);
    EXPECT_EQ(window.previewCells(),
              convert_picture(source, request, field, whole_field_selection(), StampBlanks::Write).cells);
    // With specials chosen, every preview cell is either blank or a code from 128 to 159.
    for (const Cell &cell : window.previewCells())
        EXPECT_TRUE(cell.isBlank() || (cell.code >= 128 && cell.code <= 159)) << int(cell.code);
}

TEST_F(PictureToLogoUiTest, ARefusedFileIsSaidAndOpensNothing)
{
    const QString file = path(QStringLiteral("notes.png"));
    QFile notes(file);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    // A ".png" name with text inside, so the reader has to refuse it on its contents.
    notes.write("not a picture at all\n");
    notes.close();
    const FieldCells before = session().logo().cells();

    frame->importPictureFile(file);
    // No window opens; exactly one message names the file, and the cells stay as they were.
    EXPECT_EQ(openedWindow(), nullptr);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.front().contains("notes.png"));
    EXPECT_EQ(session().logo().cells(), before);
}

TEST_F(PictureToLogoUiTest, APictureFileDroppedOnTheFrameOpensTheWindow)
{
    const QString file = path(QStringLiteral("emblem.png"));
    ASSERT_TRUE(emblem().save(file));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    const QPoint centre = frame->rect().center();
    // The drag enter must be accepted for the frame to take the file; the drop follows at the same
    // point.
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(centre), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame.get(), &drop);
    PictureToLogoWindow *window = openedWindow();
    ASSERT_NE(window, nullptr);
    // Whatever area and blank handling the drop chose, the preview must be what convert_picture
    // makes with them.
    EXPECT_EQ(window->previewCells(),
              convert_picture(*render::picture_from_image(emblem()).picture, window->request(),
                              session().logo().cells(), window->area(), window->blanks())
                  .cells);
    // Escape closes it and changes nothing.
    const FieldCells before = session().logo().cells();
    QTest::keyClick(window, Qt::Key_Escape);
    // Destroys the window that Escape closed before checking that the frame no longer has one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frame->pictureWindow(), nullptr);
    EXPECT_EQ(session().logo().cells(), before);
}

TEST_F(PictureToLogoUiTest, APictureDroppedOnACellGoesThereBesideTheWorkAlreadyDone)
{
    // Work on the field: "AB" from row 0, column 2 lies outside the drop area, and "Q" at row 2,
    // column 25 lies inside it.
    typeAt(0, 2, "AB");
    typeAt(2, 25, "Q");
    const FieldCells before = session().logo().cells();
    const QString file = path(QStringLiteral("emblem.png"));
    ASSERT_TRUE(emblem().save(file));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    // The point of row 1, column 20; the area then runs from that cell to row 3, column 39.
    const QPoint cell = fieldPoint(1, 20);
    QDragEnterEvent enter(cell, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame.get(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(cell), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame.get(), &drop);
    PictureToLogoWindow *window = openedWindow();
    ASSERT_NE(window, nullptr);
    // From the drop cell to the field's edges; the work stays under blanks.
    EXPECT_EQ(window->area(), (Selection{1, 20, 3, 39}));
    // Keeping the logo is on by default here, because the field already has work on it.
    EXPECT_TRUE(window->findChild<QCheckBox *>(QStringLiteral("picture_keep_logo"))->isChecked());
    press(window, "picture_place");

    const FieldCells &after = session().logo().cells();
    int changed = 0;
    for (int k = 0; k < kFieldCells; ++k) {
        // Rows above row 1 and columns left of column 20 must not change.
        if (row_of(k) < 1 || column_of(k) < 20) {
            EXPECT_EQ(after[k], before[k]) << "cell " << k;
        } else if (!(after[k] == before[k])) {
            ++changed;
        }
        // A blank the picture left shows the logo under it.
        if (after[k].isBlank()) {
            EXPECT_TRUE(before[k].isBlank()) << "cell " << k;
        }
    }
    EXPECT_GT(changed, 0);
    // The "A" typed outside the area is still there.
    EXPECT_EQ(after[cell_index(0, 2)].code, 'A');
}

TEST_F(PictureToLogoUiTest, CentreIsAChoiceKeptWithTheSettingsForTheNextPicture)
{
    const RgbImage source = *render::picture_from_image(emblem()).picture;
    const FieldCells field = session().logo().cells();
    {
        // Cursor at row 2, column 30, so the area starts at that cell and runs to row 3, column
        // 39.
        PictureToLogoWindow window(source, field, std::nullopt, Cursor{2, 30});
        auto *brightness = window.findChild<QSlider *>(QStringLiteral("picture_brightness"));
        auto *contrast = window.findChild<QSlider *>(QStringLiteral("picture_contrast"));
        auto *brightnessValue = window.findChild<QLabel *>(QStringLiteral("picture_brightness_value"));
        EXPECT_EQ(window.area(), (Selection{2, 30, 3, 39}));
        brightness->setValue(35);
        // The value label follows the slider as it moves.
        EXPECT_EQ(brightnessValue->text(), "35");
        // A double-click puts the slider's default back.
        QTest::mouseDClick(brightness, Qt::LeftButton);
        EXPECT_EQ(brightness->value(), 0);
        EXPECT_EQ(brightnessValue->text(), "0");
        brightness->setValue(-40);
        contrast->setValue(25);
        window.findChild<QCheckBox *>(QStringLiteral("picture_invert"))->setChecked(true);
        window.findChild<QComboBox *>(QStringLiteral("picture_match"))->setCurrentIndex(1);
        window.findChild<QComboBox *>(QStringLiteral("picture_fit"))->setCurrentIndex(2);
        window.findChild<QSlider *>(QStringLiteral("picture_crop"))->setValue(-100);
        // Choosing Centre makes the area the whole field, whatever the cursor.
        window.findChild<QRadioButton *>(QStringLiteral("picture_centre"))->click();
        EXPECT_EQ(window.area(), whole_field_selection());
        ASSERT_TRUE(waitForPreview(&window));
        // Closed without placing, yet the settings chosen above are kept for the next window.
        window.reject();
    }
    // The kept request: combo index 1 of match is Shape, index 2 of fit is FillWidth, and the
    // other values are the ones set above. The next window also stays centred even though it has
    // the same cursor.
    PictureToLogoWindow next(source, field, std::nullopt, Cursor{2, 30});
    PictureRequest kept;
    kept.settings.brightness = -40;
    kept.settings.contrast = 25;
    kept.settings.invert = true;
    kept.settings.fit = Fit::FillWidth;
    kept.settings.crop = -100;
    kept.options.mode = MatchMode::Shape;
    EXPECT_EQ(next.request(), kept);
    EXPECT_EQ(next.area(), whole_field_selection());
    EXPECT_TRUE(next.findChild<QSlider *>(QStringLiteral("picture_crop"))->isEnabled());

    // Reset: the defaults again, but the picture stays centred.
    next.findChild<QPushButton *>(QStringLiteral("picture_reset"))->click();
    // Reset gives back the default request, but leaves the Centre choice and the whole-field area
    // alone.
    EXPECT_EQ(next.request(), PictureRequest{});
    EXPECT_EQ(next.area(), whole_field_selection());
    EXPECT_FALSE(next.findChild<QSlider *>(QStringLiteral("picture_crop"))->isEnabled());
    ASSERT_TRUE(waitForPreview(&next));
}

TEST_F(PictureToLogoUiTest, BothPicturesShowTheSameCellsAtTheComposersScale)
{
    const RgbImage source = *render::picture_from_image(emblem()).picture;
    // The last argument is the scale; at 2 the views must size themselves as the composer does.
    PictureToLogoWindow window(source, session().logo().cells(), std::nullopt, Cursor{0, 0}, 2);
    window.show();
    ASSERT_TRUE(waitForPreview(&window));
    auto *matched = window.findChild<CellPictureView *>(QStringLiteral("picture_matched"));
    auto *preview = window.findChild<CellPictureView *>(QStringLiteral("picture_preview"));
    ASSERT_NE(matched, nullptr);
    ASSERT_NE(preview, nullptr);
    // At 2x the field is 1,120 x 112 pixels, as in the composer.
    EXPECT_EQ(preview->sizeHint(), QSize(1120, 112));
    EXPECT_EQ(matched->sizeHint(), preview->sizeHint());
    EXPECT_EQ(matched->size(), preview->size());
    // What is matched: the picture fitted to the field, as the converter
    // gets it.
    EXPECT_EQ(matched->picture(), render::image_of(prepare_picture(source, window.request().settings))
                                      .convertToFormat(matched->picture().format()));
    EXPECT_EQ(preview->picture(), render::logo_image(codes_of(window.previewCells())));

    // The pointer over a cell of either marks it in both.
    const int k = cell_index(2, 17);
    for (CellPictureView *view : {matched, preview}) {
        // A pointer moved to the centre of cell k in either view must mark k in both views, and
        // leaving must clear both to -1.
        QMouseEvent move(QEvent::MouseMove, QPointF(view->cellRect(k).center()),
                         QPointF(view->mapToGlobal(view->cellRect(k).center())), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(view, &move);
        EXPECT_EQ(matched->markedCell(), k);
        EXPECT_EQ(preview->markedCell(), k);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(view, &leave);
        EXPECT_EQ(matched->markedCell(), -1);
        EXPECT_EQ(preview->markedCell(), -1);
    }
}

// Two pictures asked for one after the other: only the second counts,
// whichever of them the reader refuses.
TEST_F(PictureToLogoUiTest, AnOlderPictureStillBeingReadIsDropped)
{
    const QString good = path(QStringLiteral("emblem.png"));
    ASSERT_TRUE(emblem().save(good));
    const QString bad = path(QStringLiteral("notes.png"));
    QFile notes(bad);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("not a picture\n");
    notes.close();

    // The good file is asked for first and the bad one second: only the later request counts, so
    // no window opens and one message names the bad file.
    frame->importPictureFile(good);
    frame->importPictureFile(bad);
    EXPECT_EQ(openedWindow(), nullptr);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.front().contains("notes.png"));

    dialogs.messages.clear();
    // In the other order the good picture is the later one: the window opens and the refused
    // earlier file says nothing.
    frame->importPictureFile(bad);
    frame->importPictureFile(good);
    PictureToLogoWindow *window = openedWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // With the window open a refused picture is said in it, and the
    // window keeps its own.
    frame->importPictureFile(bad);
    EXPECT_EQ(openedWindow(), window);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(window->findChild<QLabel *>(QStringLiteral("picture_state"))->text().contains("notes.png"));
    press(window, "picture_cancel");
}

// The window and `glintmark picture` make the same logo from the same
// picture and settings, placed from a cell over existing work.
TEST_F(PictureToLogoUiTest, TheWindowAndTheCommandLineMakeTheSameLogo)
{
    typeAt(0, 0, "GLINT");
    typeAt(3, 30, "MARK");
    const QString base = path(QStringLiteral("base.cfg"));
    // Saves the field with the work as a script, which the command line then reads with --over.
    ASSERT_TRUE(write_logo_script(base.toStdString(), codes_of(session().logo().cells()), Command::Say,
                                  NameChoice::WithName));
    const QString picture = path(QStringLiteral("emblem.png"));
    ASSERT_TRUE(emblem().save(picture));

    // Import placed from row 1, column 20; the command line's "--at 21,2" gives the same cell as
    // column + 1, row + 1.
    frame->importPictureFile(picture, Cursor{1, 20});
    PictureToLogoWindow *window = openedWindow();
    ASSERT_NE(window, nullptr);
    window->findChild<QSlider *>(QStringLiteral("picture_brightness"))->setValue(30);
    window->findChild<QSlider *>(QStringLiteral("picture_contrast"))->setValue(-20);
    window->findChild<QCheckBox *>(QStringLiteral("picture_invert"))->setChecked(true);
    window->findChild<QComboBox *>(QStringLiteral("picture_colours"))->setCurrentIndex(3); // gold
    press(window, "picture_place");

    const std::string out = path(QStringLiteral("out.cfg")).toStdString();
    const std::string in = picture.toStdString();
    const std::string over = base.toStdString();
    // The command line counterpart of the window's settings: brightness 30, contrast -20, invert
    // and gold colours.
    std::vector<std::string> words = {"glintmark", "picture", in, "-o", out, "--brightness", "30",
                                      "--contrast=-20", "--invert", "--colours", "gold", "--at", "21,2",
                                      "--over", over};
    // argv points into words, which must stay alive and unchanged until run_cli returns.
    std::vector<char *> argv;
    for (std::string &word : words)
        argv.push_back(word.data());
    std::ostringstream said, complained;
    // On failure, the text run_cli wrote to its error stream is printed with the assertion.
    ASSERT_EQ(cli::run_cli(static_cast<int>(argv.size()), argv.data(), said, complained, nullptr,
                           cli::picture_converters()),
              cli::kExitOk)
        << complained.str();
    const ScriptRead written = read_script_file(out);
    ASSERT_TRUE(written.ok);
    // The script the command line wrote holds exactly the codes the window placed.
    EXPECT_EQ(written.codes, codes_of(session().logo().cells()));
    // The picture reached the cells beside the work.
    EXPECT_NE(written.codes, read_script_file(over).codes);
}

TEST_F(PictureToLogoUiTest, TheColoursSayWhichGlyphsTheyDrawWith)
{
    const RgbImage source = *render::picture_from_image(emblem()).picture;
    const FieldCells field = session().logo().cells();
    // The note text the window should show for a given colour family.
    const auto note_of = [](ColourFamily family) { return QString::fromLatin1(family_glyphs_note(family).data()); };
    {
        PictureToLogoWindow window(source, field, std::nullopt, Cursor{0, 0});
        auto *colours = window.findChild<QComboBox *>(QStringLiteral("picture_colours"));
        auto *note = window.findChild<QLabel *>(QStringLiteral("picture_colours_note"));
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->text(), note_of(ColourFamily::Keep));
        // Going from the last index down to 0 makes each setCurrentIndex a real change, so the
        // note is updated every time.
        for (int i = colours->count() - 1; i >= 0; --i) {
            colours->setCurrentIndex(i);
            EXPECT_EQ(note->text(), note_of(static_cast<ColourFamily>(colours->currentData().toInt())))
                << colours->currentText().toStdString();
        }
        // Gold is chosen by its data rather than its position in the list.
        colours->setCurrentIndex(colours->findData(static_cast<int>(ColourFamily::Gold)));
        EXPECT_TRUE(note->text().contains(QStringLiteral("gold digits")));
        ASSERT_TRUE(waitForPreview(&window));
        // Closed without placing; the gold choice is still kept, so the next window's note says
        // gold from the start.
        window.reject();
    }
    // Opened again with gold kept: the note says gold from the start.
    PictureToLogoWindow next(source, field, std::nullopt, Cursor{0, 0});
    EXPECT_EQ(next.findChild<QLabel *>(QStringLiteral("picture_colours_note"))->text(), note_of(ColourFamily::Gold));
    ASSERT_TRUE(waitForPreview(&next));
}
