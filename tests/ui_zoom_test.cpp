// Zoom, the frame's place on the screen, the centred layout when maximised,
// the focus marks and the Tab order. The program runs as Glintmark runs at
// zoom 2: QT_SCALE_FACTOR 2, on three offscreen screens of our own: a wide
// one, a small one and a high-DPI one whose 1.5 rounds to 2.

#include "ui/captionframe.h"
#include "fake_dialogs.h"
#include "ui/dialogs.h"
#include "ui/editform.h"
#include "ui/focusmark.h"
#include "ui/glyphcell.h"
#include "ui/graphicsform.h"
#include "ui/infoform.h"
#include "ui/logofieldform.h"
#include "ui/logohandover.h"
#include "ui/mainframe.h"
#include "render/picturecache.h"
#include "ui/predefform.h"
#include "ui/taborder.h"
#include "ui/zoom.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>

using namespace glintmark;
using namespace glintmark::ui;

namespace {

constexpr int kZoom = 2;

// Screens in device pixels: [x, y, width, height, logical dpi].
struct ScreenShape {
    const char *name;
    int x, y, width, height, dpi;
};
constexpr ScreenShape kWide{"wide", 0, 0, 2560, 1600, 96};
constexpr ScreenShape kSmall{"small", 2560, 0, 1280, 1024, 96};
constexpr ScreenShape kHighDpi{"hidpi", 3840, 0, 5120, 3200, 144};

QScreen *screenNamed(const char *name)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(name))
            return screen;
    }
    return nullptr;
}

class ZoomTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakeDialogs dialogs;
    std::unique_ptr<MainFrame> frame;
    QList<QStringList> started;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Recovery and hand-over files stay in the test's own folder.
        qputenv("XDG_STATE_HOME", dir.filePath(QStringLiteral("state")).toLocal8Bit());
        QSettings().clear();
    }

    void TearDown() override
    {
        frame.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QSettings().clear();
    }

    void open(QScreen *screen = screenNamed(kWide.name))
    {
        frame = std::make_unique<MainFrame>(dialogs, std::filesystem::path(dir.path().toStdString()));
        frame->startProcess = [this](const QStringList &arguments) {
            started << arguments;
            return true;
        };
        frame->setScreen(screen);
        frame->move(screen->availableGeometry().topLeft() + QPoint(20, 20));
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        settle();
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents();
        }
    }

    template <typename W>
    W *child(const char *name) const
    {
        return frame->findChild<W *>(QString::fromLatin1(name));
    }

    QRect inFrame(const QWidget *w) const { return {w->mapTo(frame.get(), QPoint(0, 0)), w->size()}; }
};

// ---- The factor ------------------------------------------------------------

TEST(ZoomFactor, AutomaticIsTheLargestThatFitsAndAFixedOneShrinksToIt)
{
    const QSize frame(711, 555);
    struct Case {
        int choice;
        QSize screen;
        int zoom;
    };
    const Case cases[] = {
        {kAutomaticZoom, {1280, 1024}, 1}, // the designed frame stays as it is
        {kAutomaticZoom, {1920, 1080}, 1}, // 1110 rows would not fit
        {kAutomaticZoom, {1422, 1110}, 2}, // exactly twice
        {kAutomaticZoom, {1421, 1110}, 1}, // one pixel short
        {kAutomaticZoom, {2560, 1440}, 2},
        {kAutomaticZoom, {3840, 2160}, 3},
        {kAutomaticZoom, {7680, 4320}, 4}, // never above 4
        {kAutomaticZoom, {640, 480}, 1},   // not even 1x fits: 1x all the same
        {3, {2560, 1440}, 2},
        {1, {3840, 2160}, 1},
        {4, {7680, 4320}, 4},
        {2, {800, 600}, 1},
        {9, {2560, 1440}, 2}, // an unknown choice counts as automatic
    };
    for (const Case &c : cases) {
        EXPECT_EQ(effectiveZoom(c.choice, frame, c.screen), c.zoom)
            << "choice " << c.choice << " on " << c.screen.width() << "x" << c.screen.height();
    }
}

TEST(ZoomFactor, TheChoiceIsRemembered)
{
    QSettings().clear();
    EXPECT_EQ(savedZoomChoice(), kAutomaticZoom);
    saveZoomChoice(3);
    EXPECT_EQ(savedZoomChoice(), 3);
    EXPECT_EQ(QSettings().value(QStringLiteral("view/zoom")).toInt(), 3);
    QSettings().setValue(QStringLiteral("view/zoom"), QStringLiteral("huge"));
    EXPECT_EQ(savedZoomChoice(), kAutomaticZoom);
    QSettings().setValue(QStringLiteral("view/zoom"), 7);
    EXPECT_EQ(savedZoomChoice(), kAutomaticZoom);
    QSettings().clear();
}

// ---- Places --------------------------------------------------------------

TEST(ScreenPlace, TheFrameIsMovedWhollyOntoTheScreenAsLittleAsPossible)
{
    const QRect screen(1000, 0, 1280, 1024);
    struct Case {
        QRect frame;
        QPoint place;
    };
    const Case cases[] = {
        {{1100, 100, 711, 555}, {1100, 100}},  // inside: stays
        {{2000, 100, 711, 555}, {1569, 100}},  // off the right edge
        {{1100, 800, 711, 555}, {1100, 469}},  // off the bottom
        {{900, -40, 711, 555}, {1000, 0}},     // off the left and the top
        {{1569, 469, 711, 555}, {1569, 469}},  // touching the bottom right corner
        {{1500, 300, 1422, 1110}, {1000, 0}},  // larger than the screen: top left shown
        {{500, 300, 1422, 500}, {1000, 300}},  // only wider: the left edge shown
    };
    for (const Case &c : cases)
        EXPECT_EQ(placeOnScreen(c.frame, screen), c.place) << c.frame.x() << "," << c.frame.y();
}

TEST(ScreenPlace, TheClientAreaIsCentredInALargerFrame)
{
    EXPECT_EQ(centredClient(QRect(0, 20, 1280, 760), QSize(711, 491)), QRect(284, 154, 711, 491));
    EXPECT_EQ(centredClient(QRect(0, 20, 711, 491), QSize(711, 491)), QRect(0, 20, 711, 491));
    // A smaller frame never pushes it left of or above its place.
    EXPECT_EQ(centredClient(QRect(0, 20, 500, 300), QSize(711, 491)), QRect(0, 20, 711, 491));
}

TEST(TabOrder, ReadingOrderRunsRowByRowFromTheTopLeft)
{
    // Two rows whose tops differ a little within each row, given shuffled.
    const std::vector<QRect> places = {
        {300, 52, 50, 20}, // 0: row 2, right
        {10, 50, 50, 20},  // 1: row 2, left
        {200, 4, 50, 20},  // 2: row 1, right
        {10, 0, 50, 20},   // 3: row 1, left
        {100, 7, 50, 20},  // 4: row 1, middle (3 pixels lower)
        {10, 120, 50, 20}, // 5: row 3
    };
    EXPECT_EQ(readingOrder(places, 8), (std::vector<int>{3, 4, 2, 1, 0, 5}));
    EXPECT_EQ(readingOrder(places, 2), (std::vector<int>{3, 2, 4, 1, 0, 5}));
    EXPECT_TRUE(readingOrder({}, 8).empty());
}

// ---- The logo handed to a restarted Glintmark ------------------------------

TEST(LogoHandover, CodesOptionsAndFileGoAcrossAndTheFileIsTakenOnce)
{
    RecoveryData logo;
    logo.codes[0] = 65;
    logo.codes[39] = 200;
    logo.codes[159] = 1;
    logo.command = Command::SayTeam;
    logo.name = NameChoice::WithoutName;
    logo.file = "/home/someone/logos/team.cfg";

    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("handover"));
    const std::optional<QString> path = write_handover(logo, folder);
    ASSERT_TRUE(path);
    EXPECT_EQ(QFileInfo(*path).absolutePath(), folder);
    EXPECT_EQ(handover_path({QStringLiteral("glintmark"), QString::fromLatin1(kRestoreLogoFlag), *path}),
              path);
    EXPECT_EQ(take_handover(*path, folder), logo);
    EXPECT_FALSE(QFile::exists(*path));
    EXPECT_FALSE(take_handover(*path, folder));
}

TEST(LogoHandover, OnlyAFileInTheHandoverFolderIsRemovedAndAPipeIsNotWaitedOn)
{
    RecoveryData logo;
    logo.codes[5] = 66;
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("handover"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // The same bytes elsewhere: read, and left where they are.
    const std::optional<QString> handed = write_handover(logo, folder);
    ASSERT_TRUE(handed);
    const QString elsewhere = dir.filePath(QStringLiteral("glintmark-logo-mine"));
    ASSERT_TRUE(QFile::copy(*handed, elsewhere));
    EXPECT_EQ(take_handover(elsewhere, folder), logo);
    EXPECT_TRUE(QFile::exists(elsewhere));
    // A link into the folder from outside is not the folder's file either.
    const QString link = folder + QStringLiteral("/glintmark-logo-link");
    ASSERT_TRUE(QFile::link(elsewhere, link));
    EXPECT_EQ(take_handover(link, folder), logo);
    EXPECT_TRUE(QFile::exists(elsewhere));
    // Another name in the folder is not a hand-over file.
    const QString other = folder + QStringLiteral("/notes");
    ASSERT_TRUE(QFile::copy(*handed, other));
    EXPECT_EQ(take_handover(other, folder), logo);
    EXPECT_TRUE(QFile::exists(other));

    // A pipe with no writer and a device are refused at once.
    const QString fifo = folder + QStringLiteral("/glintmark-logo-fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(take_handover(fifo, folder));
    EXPECT_TRUE(QFileInfo::exists(fifo));
    EXPECT_FALSE(take_handover(QStringLiteral("/dev/zero"), folder));
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral("/dev/zero")));
}

TEST(LogoHandover, AnythingElseIsRefusedAndLeftAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.txt"));
    for (const QByteArray &bytes : {QByteArray(), QByteArray("not a logo\n"),
                                    QByteArray::fromStdString(recovery_bytes(RecoveryData{})).left(40)}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        EXPECT_FALSE(take_handover(path)) << bytes.size();
        EXPECT_TRUE(QFile::exists(path));
    }
    // A code the console would misread refuses the logo and says where.
    RecoveryData quoted;
    quoted.codes[cell_index(1, 4)] = 34;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray::fromStdString(recovery_bytes(quoted)));
    file.close();
    QString refusal;
    EXPECT_FALSE(take_handover(path, handover_folder(), &refusal));
    EXPECT_EQ(refusal, path + QStringLiteral(", line 5, column 5: code 34 would end the quoted text"));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(take_handover(dir.filePath(QStringLiteral("missing"))));
    EXPECT_FALSE(handover_path({QStringLiteral("glintmark")}));
    EXPECT_FALSE(handover_path({QStringLiteral("glintmark"), QString::fromLatin1(kRestoreLogoFlag)}));
}

// ---- The frame at zoom 2 ---------------------------------------------------

TEST_F(ZoomTest, TheFrameKeepsItsDesignedSizeInPixelsOfTheZoom)
{
    open();
    EXPECT_EQ(frame->windowHandle()->devicePixelRatio(), kZoom);
    // Measured in pixels of 1x the frame is as designed, menu bar and
    // status line included; on the screen everything is twice that.
    EXPECT_EQ(frame->frameGeometry().size(), designedFrameSize());
    const QPixmap shot = frame->grab();
    EXPECT_EQ(shot.size(), frame->size() * kZoom);

    // A few controls at their designed places, in pixels of 1x.
    EXPECT_EQ(inFrame(frame->info_form->Command1).topLeft() - inFrame(frame->clientArea()).topLeft(),
              QPoint(8 + 496, 392 + 64));
    EXPECT_EQ(frame->pre_def_form->pos(), QPoint(496, 40));
    EXPECT_EQ(frame->logo_field_form->select.at(41)->mapTo(frame->logo_field_form, QPoint(0, 0)),
              QPoint(8 + 16, 16 + 16));
}

TEST_F(ZoomTest, PicturesAreScaledByWholePixelsWithoutSmoothing)
{
    open();
    const QImage shot = frame->grab().toImage();
    int checked = 0;
    for (int k : {0, 5, 12}) {
        GlyphCell *cell = frame->special_char_form->special.at(k);
        const QImage picture = render::PictureCache::pixmap(cell->look().picture).toImage().convertToFormat(
            QImage::Format_RGB32);
        ASSERT_FALSE(picture.isNull()) << k;
        const QPoint at = cell->mapTo(frame.get(), QPoint(0, 0)) * kZoom;
        // Each pixel of the picture is a whole kZoom x kZoom square on the
        // screen, in the picture's own colour (the cell's border excepted).
        for (int y = 1; y < picture.height() - 1; ++y) {
            for (int x = 1; x < picture.width() - 1; ++x) {
                for (int dy = 0; dy < kZoom; ++dy) {
                    for (int dx = 0; dx < kZoom; ++dx) {
                        const QRgb seen = shot.pixel(at.x() + x * kZoom + dx, at.y() + y * kZoom + dy);
                        ASSERT_EQ(seen, picture.pixel(x, y))
                            << "cell " << k << " pixel " << x << "," << y;
                    }
                }
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 100);
}

TEST_F(ZoomTest, CaptionsAreDrawnAtTheScaledSize)
{
    open();
    // The caption's letters are drawn in the device's pixels: rows of the
    // caption differ within each 2 x 2 square somewhere, which a picture
    // drawn at 1x and enlarged never does.
    QWidget *caption = frame->logo_field_form->Frame3;
    const QImage shot = caption->grab().toImage();
    ASSERT_EQ(shot.size(), caption->size() * kZoom);
    int finer = 0;
    for (int y = 0; y + 1 < shot.height() && y < 14 * kZoom; y += kZoom) {
        for (int x = 0; x + 1 < shot.width(); x += kZoom) {
            const QRgb p = shot.pixel(x, y);
            if (shot.pixel(x + 1, y) != p || shot.pixel(x, y + 1) != p || shot.pixel(x + 1, y + 1) != p)
                ++finer;
        }
    }
    EXPECT_GT(finer, 0);
}

TEST_F(ZoomTest, MaximisedOrFullScreenTheLayoutIsCentredOnBlack)
{
    open();
    const QSize designedClient = frame->clientArea()->size();
    for (bool fullScreen : {false, true}) {
        if (fullScreen)
            frame->actions().fullScreenAction->trigger();
        else
            frame->showMaximized();
        settle();
        QTest::qWait(50);
        settle();
        const QRect screen = fullScreen ? frame->screen()->geometry() : frame->screen()->availableGeometry();
        ASSERT_EQ(frame->frameGeometry().size().width(), screen.width()) << fullScreen;
        const QRect client = inFrame(frame->clientArea());
        const int menu = frame->menuBar()->height();
        const int status = frame->statusLine()->height();
        EXPECT_EQ(client.size(), designedClient);
        EXPECT_LE(std::abs(client.center().x() - frame->width() / 2), 1);
        EXPECT_LE(std::abs(client.center().y() - (menu + (frame->height() - menu - status) / 2)), 1);
        EXPECT_EQ(inFrame(frame->statusLine()).bottom(), frame->height() - 1);
        EXPECT_EQ(frame->actions().fullScreenAction->isChecked(), fullScreen);

        // Black on either side of the layout.
        const QImage shot = frame->grab().toImage();
        for (QPoint p : {QPoint(client.left() / 2, client.center().y()),
                         QPoint((client.right() + frame->width()) / 2, client.center().y()),
                         QPoint(client.center().x(), (menu + client.top()) / 2)})
            EXPECT_EQ(QColor(shot.pixel(p * kZoom)), QColor(Qt::black)) << p.x() << "," << p.y();
        if (fullScreen)
            frame->actions().fullScreenAction->trigger();
        else
            frame->showNormal();
        settle();
        QTest::qWait(50);
        settle();
    }
    EXPECT_FALSE(frame->actions().fullScreenAction->isChecked());
}

TEST_F(ZoomTest, AFrameHalfOffItsScreenIsMovedWhollyOntoIt)
{
    open();
    const QRect available = frame->screen()->availableGeometry();
    frame->move(available.right() - 300, available.bottom() - 200);
    settle();
    ASSERT_FALSE(available.contains(frame->frameGeometry()));
    frame->keepOnScreen();
    settle();
    EXPECT_EQ(frame->frameGeometry().bottomRight(), available.bottomRight());

    // The editor's layout is narrower; near the right edge, the way back
    // to the wider layout keeps the frame on the screen.
    frame->pre_def_form->new_button->click();
    settle();
    frame->move(available.right() - 600, available.top() + 10);
    settle();
    ASSERT_TRUE(available.contains(frame->frameGeometry()));
    frame->findChild<QPushButton *>(QStringLiteral("predef_cancel"))->click();
    settle();
    ASSERT_EQ(frame->frameGeometry().width(), designedFrameSize().width());
    EXPECT_TRUE(available.contains(frame->frameGeometry()));
    EXPECT_EQ(frame->frameGeometry().right(), available.right());
}

TEST_F(ZoomTest, OnAScreenTooSmallForTheZoomTheTopLeftStaysOnItAndOnly1xIsOffered)
{
    // 1280 x 1024: at 2x the frame is larger than the screen.
    QScreen *small = screenNamed(kSmall.name);
    ASSERT_TRUE(small);
    open(small);
    ASSERT_EQ(frame->screen(), small);
    const QRect available = small->availableGeometry();
    frame->move(available.topLeft() + QPoint(100, 100));
    settle();
    frame->keepOnScreen();
    settle();
    EXPECT_EQ(frame->frameGeometry().topLeft(), available.topLeft());

    emit frame->actions().zoomMenu->aboutToShow();
    EXPECT_TRUE(frame->actions().zoomAction(kAutomaticZoom)->isEnabled());
    EXPECT_TRUE(frame->actions().zoomAction(1)->isEnabled());
    for (int zoom : {2, 3, 4})
        EXPECT_FALSE(frame->actions().zoomAction(zoom)->isEnabled()) << zoom;
    EXPECT_EQ(frame->actions().zoomAction(kAutomaticZoom)->text(), QStringLiteral("&Automatic (1x)"));
    // Automatic comes to 1x here: Glintmark offers to restart at 1x.
    frame->actions().zoomAction(kAutomaticZoom)->trigger();
    ASSERT_EQ(dialogs.restartQuestions.size(), 1);
    EXPECT_TRUE(dialogs.restartQuestions[0].contains(QStringLiteral("(1x)")));
}

TEST_F(ZoomTest, HighDpiRoundsToAWholeFactorAndTheZoomMultipliesOnTop)
{
    QScreen *hidpi = screenNamed(kHighDpi.name);
    ASSERT_TRUE(hidpi);
    // 144 dpi is 1.5 times the base, rounded to 2; times the zoom.
    EXPECT_EQ(hidpi->devicePixelRatio(), 2 * kZoom);
    open(hidpi);
    ASSERT_EQ(frame->screen(), hidpi);
    EXPECT_EQ(frame->devicePixelRatio(), 2 * kZoom);
    const QImage shot = frame->grab().toImage();
    EXPECT_EQ(shot.size(), frame->size() * 2 * kZoom);
    GlyphCell *cell = frame->special_char_form->special.at(0);
    const QImage picture = render::PictureCache::pixmap(cell->look().picture).toImage().convertToFormat(
        QImage::Format_RGB32);
    const int scale = 2 * kZoom;
    const QPoint at = cell->mapTo(frame.get(), QPoint(0, 0)) * scale;
    for (int y = 1; y < picture.height() - 1; ++y) {
        for (int x = 1; x < picture.width() - 1; ++x) {
            ASSERT_EQ(shot.pixel(at.x() + x * scale, at.y() + y * scale), picture.pixel(x, y));
            ASSERT_EQ(shot.pixel(at.x() + x * scale + scale - 1, at.y() + y * scale + scale - 1),
                      picture.pixel(x, y));
        }
    }
}

// ---- Choosing a zoom ---------------------------------------------------------

TEST_F(ZoomTest, AnotherFactorAsksToRestartAndKeepsTheChoice)
{
    open();
    EXPECT_TRUE(frame->actions().zoomAction(kAutomaticZoom)->isChecked());
    // The running factor: nothing to ask.
    frame->actions().zoomAction(2)->trigger();
    EXPECT_TRUE(dialogs.restartQuestions.isEmpty());
    EXPECT_EQ(savedZoomChoice(), 2);

    dialogs.restartAnswer = false;
    frame->actions().zoomAction(1)->trigger();
    ASSERT_EQ(dialogs.restartQuestions.size(), 1);
    EXPECT_TRUE(dialogs.restartQuestions[0].contains(QStringLiteral("1x")));
    EXPECT_EQ(savedZoomChoice(), 1);
    EXPECT_TRUE(frame->actions().zoomAction(1)->isChecked());
    EXPECT_TRUE(started.isEmpty());
    EXPECT_TRUE(frame->isVisible());
}

TEST_F(ZoomTest, CtrlPlusAndCtrlMinusStepTheZoom)
{
    open();
    QApplication::setActiveWindow(frame.get());
    dialogs.restartAnswer = false;
    QTest::keySequence(frame.get(), QKeySequence::ZoomOut);
    EXPECT_EQ(savedZoomChoice(), 1);
    EXPECT_EQ(dialogs.restartQuestions.size(), 1);
    QTest::keySequence(frame.get(), QKeySequence::ZoomOut); // 1x is the least
    EXPECT_EQ(savedZoomChoice(), 1);
    QTest::keySequence(frame.get(), QKeySequence(Qt::CTRL | Qt::Key_Equal));
    EXPECT_EQ(savedZoomChoice(), 2);
    QTest::keySequence(frame.get(), QKeySequence::ZoomIn); // 3x would not fit
    EXPECT_EQ(savedZoomChoice(), 2);
    EXPECT_EQ(dialogs.restartQuestions.size(), 1);
}

TEST_F(ZoomTest, ARestartHandsTheLogoAndItsOptionsToTheNewGlintmark)
{
    open();
    // A special glyph on cell 41.
    emit frame->special_char_form->special.at(3)->clicked(3);
    QTest::mouseClick(frame->logo_field_form->Frame3, Qt::LeftButton, {},
                      frame->logo_field_form->select.at(41)->geometry().center());
    frame->info_form->Option2->setChecked(true);
    frame->info_form->ignorename->setChecked(true);
    const FieldCodes codes = frame->session().document().codes();
    ASSERT_NE(codes, blank_field_codes());

    dialogs.restartAnswer = true;
    frame->actions().zoomAction(1)->trigger();
    ASSERT_EQ(started.size(), 1);
    const std::optional<QString> path = handover_path(started[0]);
    ASSERT_TRUE(path);
    EXPECT_FALSE(frame->isVisible());
    // The logo goes across unsaved: no question to save it first.
    EXPECT_EQ(dialogs.saveChangesAsked, 0);

    // The new Glintmark lays it on its field, unsaved, with its options.
    MainFrame next(dialogs, std::filesystem::path(dir.path().toStdString()));
    ASSERT_TRUE(next.restoreLogo(*path));
    EXPECT_EQ(next.session().document().codes(), codes);
    EXPECT_EQ(next.logo_field_form->select.at(41)->look(), cell_for_code(codes[41]).look);
    EXPECT_EQ(next.session().options().command, Command::SayTeam);
    EXPECT_EQ(next.session().options().name, NameChoice::WithoutName);
    EXPECT_TRUE(next.info_form->Option2->isChecked());
    EXPECT_FALSE(next.info_form->Option1->isChecked());
    EXPECT_TRUE(next.info_form->ignorename->isChecked());
    EXPECT_TRUE(next.session().isModified());
    EXPECT_FALSE(QFile::exists(*path));
    // One step: Undo blanks the field again.
    next.actions().undoAction->trigger();
    EXPECT_EQ(next.session().document().codes(), blank_field_codes());
}

// ---- Focus ---------------------------------------------------------------------

TEST_F(ZoomTest, EveryControlThatTakesTheFocusShowsABrightOutline)
{
    open();
    QApplication::setActiveWindow(frame.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    for (bool editor : {false, true}) {
        if (editor)
            frame->pre_def_form->new_button->click();
        settle();
        int marked = 0;
        for (QWidget *control : tabChain(frame->clientArea())) {
            if (!control->isVisibleTo(frame.get()) || !control->isEnabled()
                || control->focusPolicy() == Qt::NoFocus)
                continue;
            control->setFocus(Qt::TabFocusReason);
            settle();
            ASSERT_EQ(QApplication::focusWidget(), control) << control->objectName().toStdString();
            FocusMark *mark = FocusMark::of(frame.get());
            ASSERT_TRUE(mark);
            EXPECT_TRUE(mark->isVisible()) << control->objectName().toStdString();
            EXPECT_EQ(mark->marked(), control);
            const int m = FocusMark::kMargin;
            const QRect around = inFrame(control).adjusted(-m, -m, m, m);
            EXPECT_EQ(mark->geometry(), around) << control->objectName().toStdString();
            // The outline is drawn: cyan on each side of the control.
            const QImage shot = frame->grab().toImage();
            const QPoint middle = around.center();
            for (QPoint p : {QPoint(middle.x(), around.top()), QPoint(middle.x(), around.bottom()),
                             QPoint(around.left(), middle.y()), QPoint(around.right(), middle.y())})
                EXPECT_EQ(QColor(shot.pixel(p * kZoom)), FocusMark::colour())
                    << control->objectName().toStdString() << " at " << p.x() << "," << p.y();
            ++marked;
            // Without the focus, no outline.
            control->clearFocus();
            settle();
            EXPECT_FALSE(mark->isVisible());
            EXPECT_NE(QColor(frame->grab().toImage().pixel(QPoint(middle.x(), around.top()) * kZoom)),
                      FocusMark::colour());
        }
        EXPECT_GE(marked, editor ? 3 : 10);
    }
    // A control that goes (the editor closes) takes its mark with it.
    QWidget *save = frame->findChild<QPushButton *>(QStringLiteral("predef_save"));
    save->setFocus();
    settle();
    frame->findChild<QPushButton *>(QStringLiteral("predef_cancel"))->click();
    settle();
    FocusMark *mark = FocusMark::of(frame.get());
    EXPECT_TRUE(!mark->isVisible() || mark->marked() != save);
}

TEST_F(ZoomTest, TabRunsFromTheTopLeftToTheBottomRight)
{
    open();
    QApplication::setActiveWindow(frame.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    settle();
    // The predefined characters (top right), the logo field with the two
    // palettes after it, the options and the buttons at the bottom.
    const QStringList expected = {
        QStringLiteral("predef_list"), QStringLiteral("edit_button"), QStringLiteral("new_button"),
        QStringLiteral("Command4"),    QStringLiteral("Frame3"),      QStringLiteral("Frame2"),
        QStringLiteral("Letters"),     QStringLiteral("Option1"),
        QStringLiteral("ignorename"),
        QStringLiteral("Command2"),    QStringLiteral("Command3"),    QStringLiteral("Command1"),
    };
    frame->pre_def_form->predef_list->setFocus(Qt::TabFocusReason);
    QStringList seen;
    for (int i = 0; i < expected.size(); ++i) {
        seen << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
    }
    EXPECT_EQ(seen, expected);
}

TEST_F(ZoomTest, TabNeverReachesAControlOutOfSight)
{
    open();
    QApplication::setActiveWindow(frame.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    settle();
    // The script boxes lie below the client area: no focus while there.
    for (const char *name : {"saysave", "sayteamsave", "say_noname_save", "sayteam_noname_save"})
        EXPECT_EQ(child<QWidget>(name)->focusPolicy(), Qt::NoFocus) << name;
    frame->pre_def_form->predef_list->setFocus(Qt::TabFocusReason);
    const QRect client = frame->clientArea()->rect();
    for (int i = 0; i < 30; ++i) {
        QWidget *now = QApplication::focusWidget();
        ASSERT_TRUE(now);
        const QRect place(now->mapTo(frame->clientArea(), QPoint(0, 0)), now->size());
        EXPECT_TRUE(client.intersects(place)) << now->objectName().toStdString();
        QTest::keyClick(now, Qt::Key_Tab);
        settle();
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Three screens of our own, and Glintmark's zoom of 2, before the
    // application object exists.
    QTemporaryDir home;
    const QString config = home.filePath(QStringLiteral("screens.json"));
    {
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return 2;
        QByteArray screens;
        for (const ScreenShape &s : {kWide, kSmall, kHighDpi}) {
            if (!screens.isEmpty())
                screens += ",";
            screens += QStringLiteral(R"({"name": "%1", "x": %2, "y": %3, "width": %4, "height": %5,
                 "logicalDpi": %6, "logicalBaseDpi": 96, "dpr": 1})")
                           .arg(QLatin1String(s.name))
                           .arg(s.x)
                           .arg(s.y)
                           .arg(s.width)
                           .arg(s.height)
                           .arg(s.dpi)
                           .toUtf8();
        }
        file.write(R"({"synchronousWindowSystemEvents": true, "windowFrameMargins": true, "screens": [)"
                   + screens + "]}");
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    qputenv("QT_SCALE_FACTOR", QByteArray::number(kZoom));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QCoreApplication::setOrganizationName(QStringLiteral("GlintmarkTest"));
    QCoreApplication::setApplicationName(QStringLiteral("GlintmarkZoomTest"));
    QApplication app(argc, argv);
    setActiveZoom(kZoom);
    render::PictureCache::registerArtwork();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
