// Picture to Logo driven as a user would: File > Import Picture, a pasted
// picture going into the selected block, a refused file, settings that
// convert again on the worker, Place as one undo step and Cancel changing
// nothing.

#include "render/logoimage.h"
#include "core/cursor.h"
#include "frame_test.h"
#include "render/picturereader.h"
#include "ui/logofieldform.h"
#include "ui/mainactions.h"
#include "ui/mainframe.h"
#include "ui/picturetologowindow.h"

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

// A seeded random logo's picture, as the program draws it.
QImage randomLogoPicture(unsigned seed)
{
    const std::vector<Code> codes = glyph_picture_codes();
    std::mt19937 random(seed);
    FieldCodes logo{};
    for (Code &code : logo)
        code = random() % 4 == 0 ? kBlankCode : codes[random() % codes.size()];
    return render::logo_image(logo);
}

// An emblem: a disc and a bar in two colours on white, drawn here.
QImage emblem()
{
    QImage image(90, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 30, 30));
    painter.drawEllipse(QRect(5, 5, 50, 50));
    painter.setBrush(QColor(20, 160, 40));
    painter.drawRect(QRect(55, 20, 30, 20));
    return image;
}

bool waitForPreview(PictureToLogoWindow *window)
{
    return QTest::qWaitFor([window] { return !window->isConverting(); });
}

class PictureToLogoUiTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        start();
        QApplication::setActiveWindow(frame.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }

    const Session &session() const { return frame->session(); }
    int undoSteps() const { return static_cast<int>(session().document().history().size()); }
    QWidget *field() const { return frame->findChild<QWidget *>(QStringLiteral("Frame3")); }
    void shortcut(QKeySequence seq)
    {
        QApplication::setActiveWindow(frame.get());
        QTest::keySequence(frame.get(), seq);
    }
    void press(PictureToLogoWindow *window, const char *button)
    {
        window->findChild<QPushButton *>(QString::fromLatin1(button))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QImage fieldPicture() const { return render::logo_image(codes_of(session().document().cells())); }
};

} // namespace

TEST_F(PictureToLogoUiTest, ImportedLogoPictureIsPlacedAsOneStepAndCancelChangesNothing)
{
    const QImage drawn = randomLogoPicture(7);
    const QString file = path(QStringLiteral("logo.png"));
    ASSERT_TRUE(drawn.save(file));
    const FieldCells before = session().document().cells();
    const int stepsBefore = undoSteps();

    // Cancel first: nothing changes.
    dialogs.picturePaths = {file};
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    PictureToLogoWindow *window = frame->pictureWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Picture to Logo");
    ASSERT_TRUE(waitForPreview(window));
    EXPECT_EQ(render::logo_image(codes_of(window->previewCells())), drawn);
    press(window, "picture_cancel");
    EXPECT_EQ(frame->pictureWindow(), nullptr);
    EXPECT_EQ(session().document().cells(), before);
    EXPECT_EQ(undoSteps(), stepsBefore);
    EXPECT_FALSE(session().isModified());

    // Then Place: the logo's picture comes back pixel for pixel, one step.
    dialogs.picturePaths = {file};
    frame->actions().importPictureAction->trigger();
    window = frame->pictureWindow();
    ASSERT_NE(window, nullptr);
    press(window, "picture_place");
    EXPECT_EQ(frame->pictureWindow(), nullptr);
    EXPECT_EQ(fieldPicture(), drawn);
    EXPECT_EQ(undoSteps(), stepsBefore + 1);
    EXPECT_TRUE(session().isModified());
    EXPECT_EQ(frame->focusWidget(), field());
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(session().document().cells(), before);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(PictureToLogoUiTest, PastedPictureGoesIntoTheSelectedBlockOnly)
{
    // A letter outside the block, then the block: columns 3 to 8, rows 1 to 2.
    QTest::mouseClick(field(), Qt::LeftButton, {}, QPoint(8 + 16 * 20 + 5, 16 + 5));
    QTest::keyClicks(field(), "Z");
    frame->findChild<QWidget *>(QStringLiteral("Frame3"))->setFocus();
    QTest::mouseClick(field(), Qt::LeftButton, {}, QPoint(8 + 16 * 3 + 5, 16 + 16 + 5));
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(field(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(field(), Qt::Key_Down, Qt::ShiftModifier);
    ASSERT_TRUE(session().selection().has_value());
    const Selection block = *session().selection();
    ASSERT_EQ(block.width(), 6);
    ASSERT_EQ(block.height(), 2);
    const FieldCells before = session().document().cells();
    const int stepsBefore = undoSteps();

    QGuiApplication::clipboard()->setImage(emblem());
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    PictureToLogoWindow *window = frame->pictureWindow();
    ASSERT_NE(window, nullptr);
    window->findChild<QComboBox *>(QStringLiteral("picture_colours"))->setCurrentIndex(1); // green
    ASSERT_TRUE(waitForPreview(window));
    const PictureRequest request = window->request();
    EXPECT_EQ(request.settings.colours, ColourFamily::Green);
    const FieldCells expected =
        place_picture(*render::picture_from_image(emblem()).picture, request, before, block);
    EXPECT_EQ(window->previewCells(), expected);
    press(window, "picture_place");

    const FieldCells &after = session().document().cells();
    EXPECT_EQ(after, expected);
    int changedInside = 0;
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
    const FieldCells field = session().document().cells();
    PictureToLogoWindow window(source, field, std::nullopt);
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
    EXPECT_EQ(window.previewCells(), place_picture(source, request, field, std::nullopt));
    for (const Cell &cell : window.previewCells())
        EXPECT_TRUE(cell.isBlank() || (cell.code >= 128 && cell.code <= 159)) << int(cell.code);
}

TEST_F(PictureToLogoUiTest, ARefusedFileIsSaidAndOpensNothing)
{
    const QString file = path(QStringLiteral("notes.png"));
    QFile notes(file);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("not a picture at all\n");
    notes.close();
    const FieldCells before = session().document().cells();

    EXPECT_FALSE(frame->importPictureFile(file));
    EXPECT_EQ(frame->pictureWindow(), nullptr);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.front().contains("notes.png"));
    EXPECT_EQ(session().document().cells(), before);
}

TEST_F(PictureToLogoUiTest, APictureFileDroppedOnTheFrameOpensTheWindow)
{
    const QString file = path(QStringLiteral("emblem.png"));
    ASSERT_TRUE(emblem().save(file));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    const QPoint centre = frame->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(centre), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame.get(), &drop);
    PictureToLogoWindow *window = frame->pictureWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitForPreview(window));
    EXPECT_EQ(window->previewCells(),
              place_picture(*render::picture_from_image(emblem()).picture, window->request(),
                            session().document().cells(), std::nullopt));
    // Escape closes it and changes nothing.
    const FieldCells before = session().document().cells();
    QTest::keyClick(window, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frame->pictureWindow(), nullptr);
    EXPECT_EQ(session().document().cells(), before);
}
