// The Console Preview window driven through its controls, offscreen.
#include "render/logoimage.h"
#include "ui/consolepreviewwindow.h"
#include "fake_dialogs.h"
#include "ui/dialogs.h"
#include "ui/pngexport.h"
#include "ui/zoom.h"

#include <QApplication>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>

using namespace glintmark;
using namespace glintmark::ui;

namespace {


// findChild returns null when no child has that name, so every caller needs the window to keep a
// QLabel named "wrapMessage".
QString wrapText(ConsolePreviewWindow &window)
{
    return window.findChild<QLabel *>(QStringLiteral("wrapMessage"))->text();
}

} // namespace

TEST(ConsolePreviewWindow, StartsWithPlayerAtFortyAndSaysTheRowsWrap)
{
    FakeDialogs dialogs;
    ConsolePreviewWindow window(dialogs);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Console Preview"));
    EXPECT_EQ(window.playerName(), QStringLiteral("player"));
    EXPECT_EQ(window.consoleWidth(), 40);
    // The range 20 to 200 matches console_preview's floor of 20 tested elsewhere, and values set
    // from code are held to it as well (see setConsoleWidth(500) below).
    auto *width = window.findChild<QSpinBox *>(QStringLiteral("width"));
    EXPECT_EQ(width->minimum(), 20);
    EXPECT_EQ(width->maximum(), 200);
    // A blank logo said with the name: 48 characters a row, eight lines.
    EXPECT_EQ(window.picture().size(), QSize(560, 8 * 14));
    // A blank logo said with the default name is 48 characters a row, so it wraps at 40 into eight
    // lines of 14 pixels, and the picture is 40 cells of 14 pixels, 560, wide.
    EXPECT_EQ(wrapText(window), QStringLiteral("with this name each row is 48 characters and wraps at 40"));
    auto *label = window.findChild<QLabel *>(QStringLiteral("wrapMessage"));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::red));
}

TEST(ConsolePreviewWindow, FollowsTheLogoTheNameAndTheWidth)
{
    FakeDialogs dialogs;
    ConsolePreviewWindow window(dialogs);
    // Each spy counts the signals emitted, so the final count also shows that setting a name equal
    // to the current one emits nothing.
    QSignalSpy names(&window, &ConsolePreviewWindow::playerNameChanged);
    QSignalSpy widths(&window, &ConsolePreviewWindow::consoleWidthChanged);

    FieldCodes codes = blank_field_codes();
    codes[0] = 'Q';
    // Without the name, four rows of 40 fit at width 40: four lines, 56 pixels high, and no
    // message.
    window.setLogo(codes, Command::Say, NameChoice::WithoutName);
    EXPECT_EQ(window.picture().size(), QSize(560, 56));
    EXPECT_TRUE(wrapText(window).isEmpty());
    // The row stands at the left edge: Q's picture in the first cell.
    const QImage q = render::code_image('Q');
    // The point (3, 7) lies inside the first 14-pixel cell, so it must match the same pixel of the
    // glyph picture for Q.
    EXPECT_EQ(window.picture().pixel(3, 7), q.pixel(3, 7));

    window.setLogo(codes, Command::SayTeam, NameChoice::WithName);
    window.findChild<QLineEdit *>(QStringLiteral("name"))->setText(QStringLiteral("Al"));
    ASSERT_EQ(names.count(), 1);
    EXPECT_EQ(names.front().front().toString(), QStringLiteral("Al"));
    // "(Al): " is six characters: 46 wrap at 40.
    EXPECT_EQ(wrapText(window), QStringLiteral("with this name each row is 46 characters and wraps at 40"));
    // "(Al): " and 40 codes are 46 characters, so at width 46 nothing wraps and the picture is 46
    // by 4 cells.
    window.findChild<QSpinBox *>(QStringLiteral("width"))->setValue(46);
    ASSERT_EQ(widths.count(), 1);
    EXPECT_EQ(widths.front().front().toInt(), 46);
    EXPECT_TRUE(wrapText(window).isEmpty());
    // Q follows the six prefix characters, so its cell starts at x = 6 × 14.
    EXPECT_EQ(window.picture().size(), QSize(46 * 14, 4 * 14));
    // Q follows "(Al): " in its cell.
    EXPECT_EQ(window.picture().pixel(6 * 14 + 3, 7), q.pixel(3, 7));

    // The spin box clamps 500 to its maximum of 200.
    window.setConsoleWidth(500); // kept in range by the box
    EXPECT_EQ(window.consoleWidth(), 200);
    window.setPlayerName(QStringLiteral("Al")); // the same name tells nothing
    EXPECT_EQ(names.count(), 1);
}

TEST(ConsolePreviewWindow, TakesNoLongerNameThanTheConsoleShows)
{
    FakeDialogs dialogs;
    ConsolePreviewWindow window(dialogs);
    auto *edit = window.findChild<QLineEdit *>(QStringLiteral("name"));
    // A name one past the limit and a 32000-character name are both cut to kPlayerNameLimit with
    // left(), and a key typed into the full edit adds nothing.
    const QString longest(kPlayerNameLimit, QLatin1Char('n'));
    for (const QString &name : {longest + QStringLiteral("more"), QString(32000, QLatin1Char('x'))}) {
        window.setPlayerName(name);
        EXPECT_EQ(window.playerName(), name.left(kPlayerNameLimit));
        QTest::keyClicks(edit, QStringLiteral("z")); // typing past the limit adds nothing
        EXPECT_EQ(window.playerName().size(), kPlayerNameLimit);
    }
}

TEST(ConsolePreviewWindow, ExportsWhatItShowsAtTheChosenScale)
{
    FakeDialogs dialogs;
    ConsolePreviewWindow window(dialogs);
    QTemporaryDir folder;
    window.setExportFolder(folder.path());
    const QString path = folder.filePath(QStringLiteral("Chat.png"));
    // FakeDialogs answers the export dialog from this queue: the path and a scale of 3.
    dialogs.exportAnswers.push_back(PngExportChoice{path, 3});
    QSignalSpy exported(&window, &ConsolePreviewWindow::exported);

    window.findChild<QPushButton *>(QStringLiteral("exportPng"))->click();
    ASSERT_EQ(dialogs.presets, QStringList{QStringLiteral("Logo.png")});
    EXPECT_EQ(dialogs.folders, QStringList{folder.path()});
    EXPECT_TRUE(dialogs.messages.isEmpty());
    ASSERT_EQ(exported.count(), 1);
    const QImage written(path);
    EXPECT_EQ(written.size(), QSize(560 * 3, 8 * 14 * 3));
    // At scale 3 each source pixel becomes a 3 by 3 block, so pixel (4, 4) of the file lies in the
    // block of picture pixel (1, 1).
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32).pixel(4, 4), window.picture().pixel(1, 1));

    // A folder that is not there: one message, no file.
    const QString nowhere = folder.filePath(QStringLiteral("no/Chat.png"));
    // The path's folder "no" does not exist, so the write fails, one message names the path, and
    // no file is made.
    dialogs.exportAnswers.push_back(PngExportChoice{nowhere, 1});
    window.exportPng();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.front().contains(nowhere));
    EXPECT_FALSE(QFile::exists(nowhere));

    // Cancelled: nothing happens.
    window.exportPng();
    EXPECT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(exported.count(), 1);
}

TEST(PngExport, WritesTheLogoAtTheChosenScale)
{
    FakeDialogs dialogs;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Logo.png"));
    dialogs.exportAnswers.push_back(PngExportChoice{path, 2});
    FieldCodes codes = blank_field_codes();
    codes[0] = 'A';
    const PngPicture picture{QStringLiteral("Mine.png"), QStringLiteral("Writes the logo.")};
    // The callback builds the image at the scale chosen in the dialog; 1120 by 112 is the 560 by
    // 56 logo doubled.
    const auto written = exportPng(dialogs, folder.path(), picture, [&codes](int scale) {
        return render::logo_image(codes, scale);
    });
    ASSERT_EQ(written, std::optional<QString>(path));
    EXPECT_EQ(dialogs.folders, QStringList{folder.path()});
    EXPECT_EQ(dialogs.presets, QStringList{picture.preset});
    EXPECT_EQ(dialogs.exportWhats, QStringList{picture.what});
    const QImage back = QImage(path).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(back.size(), QSize(1120, 112));
    EXPECT_EQ(back, render::logo_image(codes, 2));
    // Cancelled: nothing written, nothing said.
    EXPECT_FALSE(exportPng(dialogs, folder.path(), picture, [](int) { return QImage(); }));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST(ConsolePreviewWindow, EscapeClosesIt)
{
    FakeDialogs dialogs;
    ConsolePreviewWindow window(dialogs);
    window.show();
    // The window has to be active before the key event reaches the name edit and Escape can close
    // it.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(window.findChild<QLineEdit *>(QStringLiteral("name")), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST(PreviewPlace, BesideTheMainWindowWhereTheScreenHasRoomElseOverItOnScreen)
{
    const QRect screen(0, 0, 1920, 1080);
    const QSize preview(620, 300);
    struct Case {
        const char *what;
        QRect main;
        QPoint place;
    };
    // Every case leaves an 8-pixel gap: the right edge 1100 gives 1108, and 800 − 8 − 620 gives
    // 172. Without room on either side the preview's right edge is put at the frame's: 1700 − 620
    // = 1080. The low frame would put the preview's bottom at 1200, so it is moved up to 1080 −
    // 300 = 780.
    const Case cases[] = {
        {"room on the right", QRect(100, 50, 1000, 700), QPoint(1108, 50)},
        {"room only on the left", QRect(800, 50, 1000, 700), QPoint(172, 50)},
        {"no room either side: over it, at its top right", QRect(200, 30, 1500, 900), QPoint(1080, 30)},
        {"a maximised frame at the top: still wholly on the screen", QRect(0, 0, 1920, 1080),
         QPoint(1300, 0)},
        {"a frame low on the screen: the window moves up onto it", QRect(10, 900, 600, 170),
         QPoint(618, 780)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QPoint place = placeBeside(c.main, preview, screen);
        EXPECT_EQ(place, c.place);
        EXPECT_TRUE(screen.contains(QRect(place, preview)));
    }
}
