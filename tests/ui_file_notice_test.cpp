// What the window says and offers around files: File > Save and Save As
// report in the status line, a logo script dropped on the window opens, and
// the PNG export names its picture after the logo's file and says which
// picture it writes.

#include "frame_test.h"
#include "predef/predeflibrary.h"
#include "script/script.h"
#include "script/scriptwriter.h"
#include "ui/consolepreviewwindow.h"
#include "ui/mainactions.h"
#include "ui/picturetologowindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

using namespace glintmark;
using namespace glintmark::ui;

namespace {

class FileNoticeUiTest : public FrameTest {
protected:
    void paint(int k)
    {
        QTest::mouseClick(cell("letters_form", "letters_normal", 29), Qt::LeftButton);
        QTest::mouseClick(cell("logo_field_form", "select", k), Qt::LeftButton);
        ASSERT_EQ(frame->session().logo().cell(k).code, 'A');
    }

    // A logo script with `code` in its first cell.
    QString writeScript(const QString &name, Code code)
    {
        FieldCodes codes = blank_field_codes();
        codes[0] = code;
        Scripts scripts;
        rebuild_scripts(codes, scripts);
        const std::string bytes = logo_script_bytes(scripts, Command::Say, NameChoice::WithName);
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return path(name);
    }

    static std::unique_ptr<QMimeData> files(const QStringList &paths)
    {
        auto data = std::make_unique<QMimeData>();
        QList<QUrl> urls;
        for (const QString &p : paths)
            urls << QUrl::fromLocalFile(p);
        data->setUrls(urls);
        return data;
    }

    // Drags the files over the frame; true when the frame takes them.
    bool dragEnter(const QMimeData *data)
    {
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(frame.get(), &enter);
        return enter.isAccepted();
    }

    // Drops the files on the frame and lets it open what it took. Qt hands
    // a drop only to the target of a drag under way, and a test has none:
    // the frame gets the event directly.
    void drop(const QMimeData *data)
    {
        QDropEvent event(QPointF(50, 50), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        static_cast<QObject *>(frame.get())->event(&event);
        QCoreApplication::processEvents();
    }

    Code firstCode() const { return frame->session().logo().cell(0).code; }
};

} // namespace

TEST_F(FileNoticeUiTest, SaveAndSaveAsReportInTheStatusLineWithoutABox)
{
    start();
    paint(3);
    dialogs.savePaths = {path(QStringLiteral("Logo.cfg"))};
    frame->actions().saveAction->trigger();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    EXPECT_EQ(frame->statusLine()->text(), "Saved Logo.cfg");
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Logo.cfg"))));

    dialogs.savePaths = {path(QStringLiteral("Other.cfg"))};
    frame->actions().saveAsAction->trigger();
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(frame->statusLine()->text(), "Saved Other.cfg");

    // The designed "Save" button keeps its message box.
    dialogs.savePaths = {path(QStringLiteral("Button.cfg"))};
    QTest::mouseClick(control("info_form", "Command1"), Qt::LeftButton);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().contains(path(QStringLiteral("Button.cfg"))));
}

TEST_F(FileNoticeUiTest, ADroppedLogoScriptOpensAfterTheQuestion)
{
    const QString script = writeScript(QStringLiteral("Dropped.cfg"), 'D');
    const QString upper = writeScript(QStringLiteral("UPPER.CFG"), 'U');
    QFile text(path(QStringLiteral("notes.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("say \"hello\"\r\n");
    text.close();
    start();

    // Only logo scripts are taken; the first one among the files.
    EXPECT_FALSE(dragEnter(files({path(QStringLiteral("notes.txt"))}).get()));
    EXPECT_TRUE(dragEnter(files({path(QStringLiteral("notes.txt")), script}).get()));
    drop(files({path(QStringLiteral("notes.txt"))}).get());
    EXPECT_EQ(firstCode(), kBlankCode);

    drop(files({path(QStringLiteral("notes.txt")), script, upper}).get());
    EXPECT_EQ(firstCode(), 'D');
    EXPECT_EQ(frame->windowTitle(), "Dropped.cfg[*] - Glintmark v1.2");

    // Unsaved work: the question first; Cancel keeps the work.
    paint(5);
    dialogs.saveChangesAnswers = {Dialogs::SaveChanges::Cancel};
    drop(files({upper}).get());
    EXPECT_EQ(dialogs.saveChangesAsked, 1);
    EXPECT_EQ(firstCode(), 'D');
    EXPECT_TRUE(frame->isWindowModified());
    dialogs.saveChangesAnswers = {Dialogs::SaveChanges::Discard};
    drop(files({upper}).get());
    EXPECT_EQ(dialogs.saveChangesAsked, 2);
    EXPECT_EQ(firstCode(), 'U');
    EXPECT_FALSE(frame->isWindowModified());
}

TEST_F(FileNoticeUiTest, ADroppedLogoScriptGoesBeforeAPictureDroppedWithIt)
{
    const QString script = writeScript(QStringLiteral("Both.cfg"), 'B');
    const QString picture = path(QStringLiteral("emblem.png"));
    QImage emblem(8, 8, QImage::Format_RGB32);
    emblem.fill(Qt::white);
    ASSERT_TRUE(emblem.save(picture));
    start();

    // A picture alone is taken (for Picture to Logo); with a logo script
    // the script opens and no picture window comes up.
    EXPECT_TRUE(dragEnter(files({picture}).get()));
    drop(files({picture, script}).get());
    EXPECT_EQ(firstCode(), 'B');
    EXPECT_EQ(frame->pictureWindow(), nullptr);
}

TEST_F(FileNoticeUiTest, TheExportIsNamedAfterTheLogoAndSaysWhichPictureItWrites)
{
    writeScript(QStringLiteral("Banner.cfg"), 'B');
    start();
    frame->actions().exportAction->trigger();
    frame->views().showConsolePreview();
    frame->views().consolePreview()->setPlayerName(QStringLiteral("Ace"));
    frame->views().consolePreview()->findChild<QPushButton *>(QStringLiteral("exportPng"))->click();

    dialogs.openPaths = {path(QStringLiteral("Banner.cfg"))};
    frame->actions().openAction->trigger();
    ASSERT_EQ(firstCode(), 'B');
    frame->actions().exportAction->trigger();
    frame->views().consolePreview()->findChild<QPushButton *>(QStringLiteral("exportPng"))->click();

    EXPECT_EQ(dialogs.presets,
              (QStringList{"Logo.png", "Logo.png", "Banner.png", "Banner.png"}));
    ASSERT_EQ(dialogs.exportWhats.size(), 4);
    EXPECT_TRUE(dialogs.exportWhats[0].contains(QStringLiteral("the logo")));
    EXPECT_TRUE(dialogs.exportWhats[1].contains(QStringLiteral("chat preview")));
    EXPECT_TRUE(dialogs.exportWhats[1].contains(QStringLiteral("\"Ace\"")));
}

TEST_F(FileNoticeUiTest, TheEmptyListSaysWhereItLookedForThePredefsFolder)
{
    start(); // the test's folder has no predefs folder
    auto *hint = control<QLabel>("pre_def_form", "empty_hint");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    // Shown as the model words it; the path may break after a separator.
    QString shown = hint->text();
    shown.remove(QChar(0x200B));
    EXPECT_EQ(shown, QString::fromStdString(empty_list_hint(frame->loadReport())));
    EXPECT_TRUE(shown.contains(dir.path())) << shown.toStdString();
}

TEST_F(FileNoticeUiTest, LogosAndPicturesKeepFoldersOfTheirOwn)
{
    QDir(dir.path()).mkdir(QStringLiteral("logos"));
    QDir(dir.path()).mkdir(QStringLiteral("pictures"));
    const QString logos = path(QStringLiteral("logos"));
    const QString pictures = path(QStringLiteral("pictures"));
    start();
    // A logo saved in one folder, a picture exported into another.
    dialogs.savePaths = {logos + QStringLiteral("/Mine.cfg")};
    frame->actions().saveAsAction->trigger();
    dialogs.exportAnswers = {PngExportChoice{pictures + QStringLiteral("/Mine.png"), 1}};
    frame->actions().exportAction->trigger();
    ASSERT_TRUE(QFileInfo::exists(pictures + QStringLiteral("/Mine.png")));

    dialogs.folders.clear();
    dialogs.savePaths = {std::nullopt};
    frame->actions().saveAsAction->trigger();
    dialogs.openPaths = {std::nullopt};
    frame->actions().openAction->trigger();
    // The export dialogs are cancelled: no answers queued.
    frame->actions().exportAction->trigger();
    frame->views().showConsolePreview();
    frame->views().consolePreview()->findChild<QPushButton *>(QStringLiteral("exportPng"))->click();
    EXPECT_EQ(dialogs.folders, (QStringList{logos, logos, pictures, pictures}));
}
