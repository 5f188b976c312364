// The live zoom, the frame's place on the screen, the focus marks and the
// Tab order, on offscreen screens of our own: a wide one, a 1080p one, a
// 1280 x 1024 one whose desktop scale is 2, and a high-DPI one whose 1.5
// rounds to 2.

#include "ui/captionframe.h"
#include "ui/controls.h"
#include "layout_check.h"
#include "fake_dialogs.h"
#include "frame_test.h"
#include "ui/dialogs.h"
#include "ui/editform.h"
#include "ui/focusmark.h"
#include "ui/glyphcell.h"
#include "ui/gridinput.h"
#include "ui/graphicsform.h"
#include "ui/infoform.h"
#include "ui/logofieldform.h"
#include "ui/logohandover.h"
#include "ui/mainframe.h"
#include "render/picturecache.h"
#include "ui/predefform.h"
#include "ui/taborder.h"
#include "ui/voradlogo.h"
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
#include <QMoveEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>
#include <vector>

using namespace glintmark;
using namespace glintmark::ui;

namespace {

// Screens in device pixels: [x, y, width, height, logical dpi].
struct ScreenShape {
    const char *name;
    int x, y, width, height, dpi;
};
constexpr ScreenShape kWide{"wide", 0, 0, 2560, 1600, 96};
// 1080p less a panel of 40 pixels: the offscreen screens have none.
constexpr ScreenShape kFullHd{"fullhd", 2560, 0, 1920, 1040, 96};
constexpr ScreenShape kSmallScaled{"small", 4480, 0, 1280, 1024, 192};
constexpr ScreenShape kHighDpi{"hidpi", 5760, 0, 5120, 3200, 144};

QScreen *screenNamed(const char *name)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(name))
            return screen;
    }
    return nullptr;
}

// The frame test's folder, settings and dialogs, with the frame opened on
// one of the screens above.
class ZoomTest : public FrameTest {
protected:
    void TearDown() override
    {
        FrameTest::TearDown();
        QSettings().clear();
    }

    void open(QScreen *screen = screenNamed(kWide.name))
    {
        make(screen);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        settle();
    }

    // The frame built on `screen`, near its top left corner, not yet shown.
    void make(QScreen *screen)
    {
        frame = std::make_unique<MainFrame>(dialogs, std::filesystem::path(dir.path().toStdString()));
        frame->setScreen(screen);
        frame->move(screen->availableGeometry().topLeft() + QPoint(20, 20));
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
    QPoint inClient(const QWidget *w) const { return w->mapTo(frame->clientArea(), QPoint(0, 0)); }

    // The composer at 1x: the composing layout's designed outer size less
    // the window manager's decoration.
    QSize canvas() const
    {
        return QSize(px(10665), px(7770)) - (frame->frameGeometry().size() - frame->size());
    }
    // What the frame holds besides the composer: the tool strip left of it
    // (while shown), the menu bar above and the status line below.
    int strip() const { return frame->toolStrip()->isVisible() ? frame->toolStrip()->width() : 0; }
    QSize chrome() const
    {
        return {strip(), frame->menuBar()->height() + frame->statusLine()->height()};
    }
    // Makes the frame just large enough for the composer at `zoom`.
    void sizeFor(double zoom)
    {
        frame->resize(scaledSize(canvas(), zoom) + chrome());
        settle();
    }
};

// ---- The factor ------------------------------------------------------------

TEST(ZoomFactor, FitIsTheLargestFactorThatFitsAndAFixedOneShrinksToIt)
{
    const QSize canvas(711, 518);
    struct Case {
        double choice;
        QSize room;
        double zoom;
    };
    const Case cases[] = {
        {kFitToWindow, {711, 518}, 1},
        {kFitToWindow, {1067, 777}, 1.5},  // each side rounded as laid out
        {kFitToWindow, {1066, 777}, 1.49}, // one pixel short
        {kFitToWindow, {1920, 1010}, 1.95}, // 1010.1 rows, rounded, fit
        {kFitToWindow, {5000, 5000}, kMaxZoom},
        {kFitToWindow, {640, 470}, 0.9},   // below 1x where not even that fits
        {kFitToWindow, {100, 100}, kLeastZoom},
        {2, {2000, 2000}, 2},
        {2, {1067, 777}, 1.5},             // a fixed factor shrinks to what fits
        {1.5, {3000, 3000}, 1.5},
        {1.3, {1067, 777}, 1.5},           // not one of the choices: fits
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(effectiveZoom(c.choice, canvas, c.room), c.zoom)
            << "choice " << c.choice << " in " << c.room.width() << "x" << c.room.height();
}

TEST(ZoomFactor, StepsGoByHalvesBetween1xAndTheLimit)
{
    struct Case {
        double now;
        int direction;
        double most;
        double next;
    };
    const Case cases[] = {
        {1, +1, 4, 1.5},   {1.5, +1, 4, 2},  {1.37, +1, 4, 1.5}, {1.37, -1, 4, 1},
        {2, -1, 4, 1.5},   {1, -1, 4, 1},    {4, +1, 4, 4},      {2, +1, 2.3, 2},
        {0.8, +1, 4, 1},   {0.8, -1, 4, 0.8}, {1.9999999, +1, 4, 2.5},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(steppedZoom(c.now, c.direction, c.most), c.next)
            << c.now << " by " << c.direction << " up to " << c.most;
}

TEST(ZoomFactor, TheStartIsTheLargestStepThatFitsTheScreen)
{
    const QSize canvas(711, 518);
    struct Case {
        QSize room;
        double most;
        double zoom;
    };
    const Case cases[] = {
        {{1920, 985}, kMaxZoom, 1.5},  // 1080p less a panel, a title bar and the bars
        {{1920, 1036}, kMaxZoom, 2},
        {{2560, 1560}, kMaxZoom, 3},
        {{7680, 4300}, kMaxZoom, 4},
        {{2560, 1560}, 2, 2},          // a fixed choice is the most
        {{640, 470}, kMaxZoom, 0.9},   // a screen too small for 1x
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(startingZoom(canvas, c.room, c.most), c.zoom) << c.room.width() << "x" << c.room.height();
}

TEST(ZoomFactor, TheChoiceIsRemembered)
{
    QSettings().clear();
    EXPECT_EQ(savedZoomChoice(), kFitToWindow);
    saveZoomChoice(3);
    EXPECT_EQ(savedZoomChoice(), 3);
    EXPECT_EQ(QSettings().value(QStringLiteral("view/zoom")).toInt(), 3);
    saveZoomChoice(2.5);
    EXPECT_EQ(savedZoomChoice(), 2.5);
    QSettings().setValue(QStringLiteral("view/zoom"), QStringLiteral("huge"));
    EXPECT_EQ(savedZoomChoice(), kFitToWindow);
    for (double wrong : {7.0, 1.2, 0.5})
    {
        QSettings().setValue(QStringLiteral("view/zoom"), wrong);
        EXPECT_EQ(savedZoomChoice(), kFitToWindow) << wrong;
    }
    QSettings().clear();
}

// ---- Places --------------------------------------------------------------

TEST(ZoomRoot, AControlTakesTheZoomOfItsNearestZoomedAncestorWhileThatLives)
{
    auto outer = std::make_unique<QWidget>();
    auto *inner = new QWidget(outer.get());
    auto *leaf = new QWidget(inner);
    QWidget apart;
    EXPECT_EQ(zoomOf(leaf), 1);

    setZoom(outer.get(), 2);
    EXPECT_EQ(zoomOf(leaf), 2);
    EXPECT_EQ(zoomOf(&apart), 1);
    setZoom(inner, 1.5); // the nearest one counts
    EXPECT_EQ(zoomOf(leaf), 1.5);
    EXPECT_EQ(zoomOf(outer.get()), 2);
    setZoom(outer.get(), 3); // a new zoom replaces the old
    EXPECT_EQ(zoomOf(outer.get()), 3);
    EXPECT_EQ(zoomOf(leaf), 1.5);

    // A widget made where a zoomed one stood does not inherit its zoom.
    const QWidget *gone = outer.get();
    outer.reset();
    bool reused = false;
    std::vector<std::unique_ptr<QWidget>> made;
    for (int i = 0; i < 64 && !reused; ++i) {
        made.push_back(std::make_unique<QWidget>());
        reused = made.back().get() == gone;
    }
    if (reused) {
        EXPECT_EQ(zoomOf(made.back().get()), 1);
    }
}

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

TEST(TabOrder, AWindowAddedToTheRootLaterTakesItsPlaceInTheChainWhereverItMoves)
{
    // Each window holds one box; the next box Tab reaches after `from`.
    const auto window = [](QWidget *root, const char *name, int top) {
        auto *w = new QWidget(root);
        w->setGeometry(0, top, 100, 30);
        auto *box = new QLineEdit(w);
        box->setObjectName(QString::fromLatin1(name));
        return w;
    };
    const auto next = [](QWidget *from) {
        for (QWidget *w = from->nextInFocusChain(); w != from; w = w->nextInFocusChain()) {
            if (qobject_cast<QLineEdit *>(w))
                return w->objectName();
        }
        return QString();
    };
    QWidget root;
    root.resize(100, 300);
    QWidget *top = window(&root, "top", 0);
    QWidget *bottom = window(&root, "bottom", 200);
    new TabOrderKeeper(&root);
    root.show();
    QCoreApplication::processEvents();
    QWidget *topBox = top->findChild<QLineEdit *>();
    EXPECT_EQ(next(topBox), "bottom");

    // Built after the keeper, shown below the others, then moved between.
    QWidget *late = window(&root, "late", 250);
    late->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(next(bottom->findChild<QLineEdit *>()), "late");
    late->move(0, 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(next(topBox), "late");
    EXPECT_EQ(next(late->findChild<QLineEdit *>()), "bottom");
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

TEST_F(ZoomTest, TheComposerScalesWithTheWindowAndNothingOverlaps)
{
    open();
    QWidget *client = frame->clientArea();
    // The editor's window, built before it is first opened, follows every
    // zoom while hidden (AnEditorFirstOpenedAtAZoom: built after one).
    frame->editForm();
    // (Below 1x, on a screen too small for 1x: ScreensOfEveryShape.)
    for (double zoom : {1.0, 1.37, 1.5, 2.0, 2.71}) {
        sizeFor(zoom);
        ASSERT_DOUBLE_EQ(frame->zoom(), zoom);
        EXPECT_EQ(client->size(), scaledSize(canvas(), zoom)) << zoom;
        // A few controls in different windows, all at their designed twips
        // times the one factor.
        EXPECT_EQ(frame->pre_def_form->pos(), QPoint(px(7440, zoom), px(600, zoom))) << zoom;
        EXPECT_EQ(inClient(frame->info_form->Command1),
                  QPoint(px(120, zoom) + px(7440, zoom), px(5880, zoom) + px(960, zoom)))
            << zoom;
        EXPECT_EQ(frame->info_form->Command1->size(),
                  scaledRect(QRect(7440, 960, 855, 255), zoom).size()) << zoom;
        EXPECT_EQ(frame->logo_field_form->select.at(41)->geometry(),
                  scaledRect(QRect(120 + 240, 240 + 240, 210, 210), zoom)) << zoom;
        EXPECT_EQ(frame->vorad_logo->pos(), QPoint(px(1200, zoom), px(120, zoom))) << zoom;
        // Fonts scale too; the menu bar and the status line keep theirs.
        EXPECT_DOUBLE_EQ(frame->logo_field_form->Frame3->font().pointSizeF(),
                         compactFont(zoom).pointSizeF());
        EXPECT_DOUBLE_EQ(frame->statusLine()->font().pointSizeF(), compactFont().pointSizeF());
        // So do the marks the style draws at a size of its own.
        QWidget *option = frame->info_form->Option1;
        EXPECT_EQ(option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option),
                  qRound(QApplication::style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) * zoom));
        expectLaidOutCleanly(client, {kWidenedLetters}, {"glintmark"}, zoom);
        if (zoom >= 1)
            expectCaptionsFit(client);
    }
    // Where the screen has room for 1x the window shrinks no further: below
    // it the glyph pictures would lose pixels.
    sizeFor(0.8);
    EXPECT_DOUBLE_EQ(frame->zoom(), 1);
    EXPECT_EQ(client->size(), scaledSize(canvas(), 1));
    // In the editor's layout as well.
    frame->pre_def_form->new_button->click();
    settle();
    for (double zoom : {1.5, 2.5}) {
        frame->chooseZoom(zoom);
        settle();
        ASSERT_DOUBLE_EQ(frame->zoom(), zoom);
        expectLaidOutCleanly(client, {kWidenedLetters, {"edit_form", "info_form", {1, kAnyLength}}},
                             {"glintmark", "vorad_logo", "info_form"}, zoom);
        expectCaptionsFit(frame->editForm());
    }
}

TEST_F(ZoomTest, AnEditorFirstOpenedAtAZoomStandsAsOneBuiltAtStartUpAndZoomed)
{
    // The editor's window is built the first time "New" opens it: after
    // zoom steps it takes the last one, places, fonts and the style's marks
    // alike, back at 1x too.
    struct Case {
        std::vector<double> steps;
        double zoom;
    };
    const Case cases[] = {{{2}, 2}, {{1.37}, 1.37}, {{2.5, 2.71}, 2.71}, {{2, 1}, 1}};
    const int indicator = QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth);
    for (const Case &c : cases) {
        stop();
        open();
        for (double step : c.steps) {
            frame->chooseZoom(step);
            settle();
        }
        ASSERT_DOUBLE_EQ(frame->zoom(), c.zoom);
        ASSERT_EQ(builtEditor(), nullptr) << c.zoom;
        frame->pre_def_form->new_button->click();
        settle();
        ASSERT_DOUBLE_EQ(frame->zoom(), c.zoom);
        EditForm *editor = builtEditor();
        ASSERT_NE(editor, nullptr) << c.zoom;
        ASSERT_TRUE(editor->isVisible()) << c.zoom;
        EXPECT_EQ(inClient(editor), QPoint(px(120, c.zoom), px(3650, c.zoom))) << c.zoom;
        QList<QWidget *> controls = editor->findChildren<QWidget *>();
        controls.prepend(editor);
        for (QWidget *w : controls) {
            const std::string name = w->objectName().toStdString();
            const QRect place = designedPlace(w);
            EXPECT_FALSE(place.isNull()) << name;
            EXPECT_EQ(w->geometry(), scaledRect(place, c.zoom)) << name << " at " << c.zoom;
            EXPECT_DOUBLE_EQ(w->font().pointSizeF(), compactFont(c.zoom).pointSizeF()) << name;
            if (!qobject_cast<GlyphCell *>(w)) {
                EXPECT_EQ(w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w),
                          qRound(indicator * c.zoom))
                    << name << " at " << c.zoom;
            }
        }
        expectLaidOutCleanly(frame->clientArea(), {kWidenedLetters, {"edit_form", "info_form", {1, kAnyLength}}},
                             {"glintmark", "vorad_logo", "info_form"}, c.zoom);
        expectCaptionsFit(editor);
    }
}

TEST_F(ZoomTest, TheFieldsCellsAreWholePixelsThatTileWithoutGaps)
{
    open();
    QWidget *field = frame->logo_field_form->Frame3;
    auto *input = field->findChild<GridInput *>();
    ASSERT_TRUE(input);
    for (double zoom : {1.0, 1.3, 1.5, 2.37}) {
        sizeFor(zoom);
        ASSERT_DOUBLE_EQ(frame->zoom(), zoom);
        // Along the first row and down the first column every pixel from
        // the first cell's edge to the last one's belongs to exactly one
        // cell, and the cells follow each other.
        const QRect first = frame->logo_field_form->select.at(0)->geometry();
        const QRect last = frame->logo_field_form->select.at(159)->geometry();
        int column = 0;
        for (int x = first.left(); x <= last.right(); ++x) {
            const int k = input->cellAt(QPoint(x, first.center().y()));
            ASSERT_TRUE(k == column || k == column + 1) << zoom << " x " << x;
            column = k;
        }
        EXPECT_EQ(column, 39) << zoom;
        int row = 0;
        for (int y = first.top(); y <= last.bottom(); ++y) {
            const int k = input->cellAt(QPoint(first.center().x(), y));
            ASSERT_TRUE(k == row * 40 || k == (row + 1) * 40) << zoom << " y " << y;
            row = k / 40;
        }
        EXPECT_EQ(row, 3) << zoom;
        // Each drawn cell lies in the pixels that take its clicks, and its
        // next neighbour starts one pitch further on the scaled grid.
        for (int k = 0; k < 160; ++k) {
            const QRect cell = frame->logo_field_form->select.at(k)->geometry();
            EXPECT_EQ(input->cellAt(cell.topLeft()), k) << zoom << " cell " << k;
            EXPECT_EQ(input->cellAt(cell.bottomRight()), k) << zoom << " cell " << k;
            if (k % 40 != 39) {
                EXPECT_EQ(frame->logo_field_form->select.at(k + 1)->x(),
                          px(120 + 240 * (k % 40 + 1), zoom)) << zoom << " cell " << k;
            }
        }
    }
}

TEST_F(ZoomTest, PicturesAreScaledByNearestNeighbour)
{
    open();
    for (double zoom : {2.0, 1.5}) {
        frame->chooseZoom(zoom);
        settle();
        ASSERT_DOUBLE_EQ(frame->zoom(), zoom);
        for (int k : {0, 5, 12}) {
            GlyphCell *cell = frame->special_char_form->special.at(k);
            const QImage picture = render::PictureCache::pixmap(cell->look().picture).toImage().convertToFormat(
                QImage::Format_RGB32);
            ASSERT_FALSE(picture.isNull()) << k;
            const QImage shot = cell->grab().toImage().convertToFormat(QImage::Format_RGB32);
            // The picture fills its scaled size, and every pixel on the
            // screen is the picture's pixel under it: no blend of two.
            ASSERT_GE(shot.width(), qRound(picture.width() * zoom) - 1) << k;
            for (int y = 0; y < qRound(picture.height() * zoom) - 1; ++y) {
                for (int x = 0; x < qRound(picture.width() * zoom) - 1; ++x) {
                    const QPoint source(std::min(int(x / zoom), picture.width() - 1),
                                        std::min(int(y / zoom), picture.height() - 1));
                    const QRgb seen = shot.pixel(x, y);
                    // At a fractional factor an edge may fall a pixel either way.
                    bool found = false;
                    for (int dy = -1; dy <= 1 && !found; ++dy)
                        for (int dx = -1; dx <= 1 && !found; ++dx) {
                            const QPoint p = source + QPoint(dx, dy);
                            found = picture.rect().contains(p) && picture.pixel(p) == seen;
                        }
                    ASSERT_TRUE(found) << "zoom " << zoom << " cell " << k << " at " << x << "," << y;
                }
            }
            if (zoom == 2.0) {
                for (int y = 0; y < picture.height(); ++y)
                    for (int x = 0; x < picture.width(); ++x)
                        ASSERT_EQ(shot.pixel(2 * x + 1, 2 * y + 1), picture.pixel(x, y)) << k;
            }
        }
    }
}

TEST_F(ZoomTest, CaptionsAreDrawnAtTheScaledSize)
{
    open();
    frame->chooseZoom(2);
    settle();
    // The caption's letters are drawn in the font at twice the size: rows of
    // the caption differ within each 2 x 2 square somewhere, which a picture
    // drawn at 1x and enlarged never does, and the caption is as high as the
    // scaled font's line.
    auto *caption = static_cast<CaptionFrame *>(frame->logo_field_form->Frame3);
    EXPECT_EQ(caption->fontMetrics().height(), QFontMetrics(compactFont(2)).height());
    const QImage shot = caption->grab().toImage();
    int finer = 0;
    for (int y = 0; y + 1 < shot.height() && y < caption->fontMetrics().height(); y += 2) {
        for (int x = 0; x + 1 < shot.width(); x += 2) {
            const QRgb p = shot.pixel(x, y);
            if (shot.pixel(x + 1, y) != p || shot.pixel(x, y + 1) != p || shot.pixel(x + 1, y + 1) != p)
                ++finer;
        }
    }
    EXPECT_GT(finer, 0);
}

TEST_F(ZoomTest, MaximisedOrFullScreenTheComposerFillsTheRoomCentredOnBlack)
{
    open();
    const QSize designed = canvas();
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
        const QSize room(frame->width() - strip(), frame->height() - menu - status);
        // As large as fits: one more hundredth would not.
        EXPECT_EQ(client.size(), scaledSize(designed, frame->zoom()));
        EXPECT_TRUE(client.width() <= room.width() && client.height() <= room.height());
        const QSize more = scaledSize(designed, frame->zoom() + 0.01);
        EXPECT_TRUE(more.width() > room.width() || more.height() > room.height());
        EXPECT_GT(frame->zoom(), 1.5);
        EXPECT_LE(std::abs(client.center().x() - (strip() + room.width() / 2)), 1);
        EXPECT_LE(std::abs(client.center().y() - (menu + room.height() / 2)), 1);
        EXPECT_EQ(inFrame(frame->statusLine()).bottom(), frame->height() - 1);
        EXPECT_EQ(frame->actions().fullScreenAction->isChecked(), fullScreen);

        // Black beside the layout, between it and the tool strip.
        const QImage shot = frame->grab().toImage();
        const QPoint beside = client.left() - strip() > 1 ? QPoint((strip() + client.left()) / 2, client.center().y())
                                                : QPoint(client.center().x(), (menu + client.top()) / 2);
        EXPECT_EQ(QColor(shot.pixel(beside)), QColor(Qt::black));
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
    const int composing = frame->frameGeometry().width();
    frame->pre_def_form->new_button->click();
    settle();
    frame->move(available.right() - frame->frameGeometry().width() - 10, available.top() + 10);
    settle();
    ASSERT_TRUE(available.contains(frame->frameGeometry()));
    frame->findChild<QPushButton *>(QStringLiteral("predef_cancel"))->click();
    settle();
    ASSERT_EQ(frame->frameGeometry().width(), composing);
    EXPECT_TRUE(available.contains(frame->frameGeometry()));
    EXPECT_EQ(frame->frameGeometry().right(), available.right());
}

TEST_F(ZoomTest, ZoomKeysAtTheEndOfTheRangeSaySoAndAKeptFixedZoomIsNamed)
{
    open();
    frame->chooseZoom(kMinZoom);
    settle();
    frame->stepZoom(-1);
    EXPECT_EQ(frame->statusLine()->text(), QStringLiteral("Smallest zoom offered: 1x"));
    double before = 0;
    while (frame->zoom() != before) {
        before = frame->zoom();
        frame->stepZoom(+1);
        settle();
    }
    EXPECT_EQ(frame->statusLine()->text(), QStringLiteral("Largest zoom for this screen"));
    frame.reset();

    // The fixed factor kept from this run is named at the next start, and
    // a maximised frame says what Fit to Window would take instead.
    QSettings().setValue(QStringLiteral("view/zoom"), 1.5);
    open();
    EXPECT_TRUE(frame->statusLine()->text().startsWith(QStringLiteral("Zoom fixed at 1.5x, kept from the last run")))
        << frame->statusLine()->text().toStdString();
    frame->showMaximized();
    settle();
    EXPECT_DOUBLE_EQ(frame->zoom(), 1.5);
    EXPECT_TRUE(frame->statusLine()->text().startsWith(QStringLiteral("Zoom fixed at 1.5x: View > Zoom > Fit to Window takes ")))
        << frame->statusLine()->text().toStdString();
    frame.reset();
    QSettings().clear();
}

TEST_F(ZoomTest, TheFrameStartsAtTheLargestStepItsScreenHasRoomFor)
{
    // By device pixels: 2560 x 1600, 1920 x 1040, 1280 x 1024 at a desktop
    // scale of 2, 5120 x 3200 at a desktop scale of 2.
    for (const ScreenShape &shape : {kWide, kFullHd, kSmallScaled, kHighDpi}) {
        QScreen *screen = screenNamed(shape.name);
        ASSERT_TRUE(screen);
        open(screen);
        ASSERT_EQ(frame->screen(), screen);
        const QRect available = screen->availableGeometry();
        EXPECT_TRUE(available.contains(frame->frameGeometry()))
            << shape.name << " " << frame->frameGeometry().width() << "x" << frame->frameGeometry().height();
        const double zoom = frame->zoom();
        const QSize room = available.size() - (frame->frameGeometry().size() - frame->size()) - chrome();
        const QSize next = scaledSize(canvas(), zoom < 1 ? zoom + 0.01 : zoom + kZoomStep);
        EXPECT_TRUE(zoom == kMaxZoom || next.width() > room.width() || next.height() > room.height())
            << shape.name << " starts at " << zoom;
        if (screen == screenNamed(kFullHd.name)) {
            EXPECT_DOUBLE_EQ(zoom, 1.5);
        }
        if (screen == screenNamed(kSmallScaled.name)) {
            // Not even 1x fits 640 x 512: less, never off the screen, and
            // every control still on show.
            EXPECT_LT(zoom, 1);
            EXPECT_GE(frame->minimumWidth(), scaledSize(canvas(), kLeastZoom).width());
            expectLaidOutCleanly(frame->clientArea(), {kWidenedLetters}, {"glintmark"}, zoom);
        }
        frame.reset();
        QSettings().clear();
    }
}

// The places a widget is told it has, by its move and resize events.
class PlaceLog : public QObject {
public:
    explicit PlaceLog(QWidget *watched) { watched->installEventFilter(this); }
    std::vector<QPoint> moves;
    std::vector<QSize> resizes;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Move)
            moves.push_back(static_cast<QMoveEvent *>(event)->pos());
        else if (event->type() == QEvent::Resize)
            resizes.push_back(static_cast<QResizeEvent *>(event)->size());
        return false;
    }
};

TEST_F(ZoomTest, AtStartTheControlsArePlacedOnceAtTheStartingZoomBeforeTheFrameShows)
{
    // The composer's controls take the starting zoom while the frame is
    // still hidden: coming up, each is told one place, the one it keeps,
    // and is not moved again once on show.
    for (const ScreenShape &shape : {kWide, kFullHd, kSmallScaled, kHighDpi}) {
        QScreen *screen = screenNamed(shape.name);
        ASSERT_TRUE(screen);
        make(screen);
        // Windows, glyph cells, a list, buttons and the title.
        const std::vector<QWidget *> watched = {frame->special_char_form,
                                                frame->special_char_form->special.at(0),
                                                frame->logo_field_form->select.at(41),
                                                frame->pre_def_form->predef_list,
                                                frame->info_form->Command1,
                                                frame->info_form->Option1,
                                                frame->vorad_logo};
        std::vector<std::unique_ptr<PlaceLog>> logs;
        for (QWidget *w : watched)
            logs.push_back(std::make_unique<PlaceLog>(w));
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        settle();
        const double zoom = frame->zoom();
        EXPECT_DOUBLE_EQ(zoom, startingZoom(canvas(), screen->availableGeometry().size()
                                                           - (frame->frameGeometry().size() - frame->size())
                                                           - chrome()))
            << shape.name;
        for (std::size_t i = 0; i < watched.size(); ++i) {
            const std::string name = watched[i]->objectName().toStdString();
            const QRect place = scaledRect(designedPlace(watched[i]), zoom);
            EXPECT_EQ(watched[i]->geometry(), place) << shape.name << " " << name;
            EXPECT_EQ(logs[i]->moves, std::vector<QPoint>{place.topLeft()}) << shape.name << " " << name;
            EXPECT_EQ(logs[i]->resizes, std::vector<QSize>{place.size()}) << shape.name << " " << name;
        }
        logs.clear();
        frame.reset();
        QSettings().clear();
    }
}

TEST_F(ZoomTest, HighDpiRoundsToAWholeFactorAndTheZoomMultipliesOnTop)
{
    QScreen *hidpi = screenNamed(kHighDpi.name);
    ASSERT_TRUE(hidpi);
    // 144 dpi is 1.5 times the base, rounded to 2.
    EXPECT_EQ(hidpi->devicePixelRatio(), 2);
    open(hidpi);
    ASSERT_EQ(frame->screen(), hidpi);
    frame->chooseZoom(2);
    settle();
    ASSERT_DOUBLE_EQ(frame->zoom(), 2);
    GlyphCell *cell = frame->special_char_form->special.at(0);
    const QImage shot = cell->grab().toImage();
    ASSERT_EQ(shot.size(), cell->size() * 2);
    const QImage picture = render::PictureCache::pixmap(cell->look().picture).toImage().convertToFormat(
        QImage::Format_RGB32);
    const int scale = 2 * 2;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            ASSERT_EQ(shot.pixel(x * scale, y * scale), picture.pixel(x, y));
            ASSERT_EQ(shot.pixel(x * scale + scale - 1, y * scale + scale - 1), picture.pixel(x, y));
        }
    }
}

// ---- Choosing a zoom ---------------------------------------------------------

TEST_F(ZoomTest, AFixedFactorShowsAtOnceAndFitFollowsTheWindow)
{
    open();
    EXPECT_TRUE(frame->actions().zoomAction(kFitToWindow)->isChecked());
    frame->actions().zoomAction(2)->trigger();
    settle();
    EXPECT_DOUBLE_EQ(frame->zoom(), 2);
    EXPECT_EQ(frame->clientArea()->size(), scaledSize(canvas(), 2));
    EXPECT_EQ(savedZoomChoice(), 2);
    EXPECT_TRUE(frame->actions().zoomAction(2)->isChecked());
    EXPECT_TRUE(frame->isVisible());

    // A fixed factor stays as the window grows; centred in it.
    sizeFor(2.6);
    EXPECT_DOUBLE_EQ(frame->zoom(), 2);
    // Fit to Window takes the room at once, and follows it.
    frame->actions().zoomAction(kFitToWindow)->trigger();
    settle();
    EXPECT_DOUBLE_EQ(frame->zoom(), 2.6);
    EXPECT_EQ(savedZoomChoice(), kFitToWindow);
    emit frame->actions().zoomMenu->aboutToShow();
    EXPECT_EQ(frame->actions().zoomAction(kFitToWindow)->text(), QStringLiteral("&Fit to Window (2.6x)"));
    sizeFor(1.25);
    EXPECT_DOUBLE_EQ(frame->zoom(), 1.25);

    // A factor the screen has no room for is offered disabled.
    const double limit = fittingZoom(canvas(), frame->screen()->availableGeometry().size()
                                                   - (frame->frameGeometry().size() - frame->size())
                                                   - chrome());
    emit frame->actions().zoomMenu->aboutToShow();
    for (double choice : fixedZoomChoices())
        EXPECT_EQ(frame->actions().zoomAction(choice)->isEnabled(), choice <= limit) << choice;
}

TEST_F(ZoomTest, CtrlPlusAndCtrlMinusStepTheZoomByHalves)
{
    open(screenNamed(kFullHd.name));
    QApplication::setActiveWindow(frame.get());
    ASSERT_DOUBLE_EQ(frame->zoom(), 1.5);
    QTest::keySequence(frame.get(), QKeySequence::ZoomOut);
    settle();
    EXPECT_DOUBLE_EQ(frame->zoom(), 1);
    EXPECT_EQ(savedZoomChoice(), 1);
    QTest::keySequence(frame.get(), QKeySequence::ZoomOut); // 1x is the least
    settle();
    EXPECT_DOUBLE_EQ(frame->zoom(), 1);
    QTest::keySequence(frame.get(), QKeySequence(Qt::CTRL | Qt::Key_Equal));
    settle();
    EXPECT_DOUBLE_EQ(frame->zoom(), 1.5);
    EXPECT_EQ(savedZoomChoice(), 1.5);
    EXPECT_TRUE(frame->actions().zoomAction(1.5)->isChecked());
    QTest::keySequence(frame.get(), QKeySequence::ZoomIn); // 2x has no room on 1080p
    settle();
    EXPECT_DOUBLE_EQ(frame->zoom(), 1.5);
    EXPECT_TRUE(frame->screen()->availableGeometry().contains(frame->frameGeometry()));
    // From a fitted factor, the next half up or down.
    frame->chooseZoom(kFitToWindow);
    sizeFor(1.3);
    QTest::keySequence(frame.get(), QKeySequence::ZoomIn);
    settle();
    EXPECT_DOUBLE_EQ(frame->zoom(), 1.5);
}

TEST_F(ZoomTest, ALogoHandedOverIsLaidOnTheFieldWithItsOptions)
{
    open();
    // A special glyph on cell 41.
    QTest::mouseClick(frame->special_char_form->special.at(3), Qt::LeftButton);
    QTest::mouseClick(frame->logo_field_form->Frame3, Qt::LeftButton, {},
                      frame->logo_field_form->select.at(41)->geometry().center());
    frame->info_form->Option2->setChecked(true);
    frame->info_form->ignorename->setChecked(true);
    const FieldCodes codes = frame->session().logo().codes();
    ASSERT_NE(codes, blank_field_codes());
    const std::optional<QString> path = write_handover(frame->session().recoveryData());
    ASSERT_TRUE(path);
    const std::optional<QString> named =
        handover_path({QStringLiteral("glintmark"), QString::fromLatin1(kRestoreLogoFlag), *path});
    ASSERT_EQ(named, path);

    // The Glintmark started with it lays it on its field, unsaved, with its
    // options.
    MainFrame next(dialogs, std::filesystem::path(dir.path().toStdString()));
    ASSERT_TRUE(next.restoreLogo(*named));
    EXPECT_EQ(next.session().logo().codes(), codes);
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
    EXPECT_EQ(next.session().logo().codes(), blank_field_codes());
}

// ---- Dialogs -------------------------------------------------------------------

TEST_F(ZoomTest, DialogsAndMessageBoxesOpenCentredOverTheFrame)
{
    open();
    frame->move(frame->screen()->availableGeometry().topLeft() + QPoint(300, 200));
    settle();
    QtDialogs real(frame.get());
    const auto centreOfNextDialog = [](QPoint &centre) {
        QTimer::singleShot(0, [&centre] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box)
                return;
            centre = box->frameGeometry().center();
            box->close();
        });
    };
    QPoint centre;
    centreOfNextDialog(centre);
    real.message(QStringLiteral("A message"));
    EXPECT_LE((centre - frame->frameGeometry().center()).manhattanLength(), 4);
    centre = {};
    centreOfNextDialog(centre);
    real.askSaveChanges();
    EXPECT_LE((centre - frame->frameGeometry().center()).manhattanLength(), 4);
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
                EXPECT_EQ(QColor(shot.pixel(p)), FocusMark::colour())
                    << control->objectName().toStdString() << " at " << p.x() << "," << p.y();
            ++marked;
            // Without the focus, no outline.
            control->clearFocus();
            settle();
            EXPECT_FALSE(mark->isVisible());
            EXPECT_NE(QColor(frame->grab().toImage().pixel(QPoint(middle.x(), around.top()))),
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

    // In the editor's layout, built when "New" first opens it: the two
    // palettes, then the editor's name box and buttons, and round again.
    frame->pre_def_form->new_button->click();
    settle();
    const QStringList editing = {
        QStringLiteral("Frame2"),      QStringLiteral("Letters"),      QStringLiteral("File_Name"),
        QStringLiteral("predef_save"), QStringLiteral("predef_clear"), QStringLiteral("predef_cancel"),
        QStringLiteral("Frame2"),
    };
    frame->special_char_form->Frame2->setFocus(Qt::TabFocusReason);
    seen.clear();
    for (int i = 0; i < editing.size(); ++i) {
        seen << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
    }
    EXPECT_EQ(seen, editing);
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
        for (const ScreenShape &s : {kWide, kFullHd, kSmallScaled, kHighDpi}) {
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
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QCoreApplication::setOrganizationName(QStringLiteral("GlintmarkTest"));
    QCoreApplication::setApplicationName(QStringLiteral("GlintmarkZoomTest"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
