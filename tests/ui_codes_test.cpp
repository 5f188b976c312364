// The window's doors for codes: a character file, a logo script, the
// clipboard and the keyboard each refuse a code the console would misread,
// and say where it stands.

#include "core/blockclip.h"
#include "frame_test.h"
#include "predef/pdformat.h"
#include "ui/logohandover.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace glintmark;
using namespace glintmark::ui;

namespace {

// Each test writes its files into the fixture's folder first and only then calls start(), so the
// frame finds them already there when it starts.
class CodesUiTest : public FrameTest {
protected:
    // The file's parent folders are made first, so a nested name such as "predefs/A.pd" needs no
    // separate mkdir. The bytes go in raw, CR LF and quotes included. A failed open ends only this
    // helper, not the test.
    void writeFile(const QString &name, const std::string &bytes)
    {
        QDir(dir.path()).mkpath(QFileInfo(path(name)).path());
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    QWidget *field() const { return frame->findChild<QWidget *>(QStringLiteral("Frame3")); }
    QString status() const { return frame->statusLine()->text(); }
    // The frame is made the active window before Ctrl+V is sent, so the paste shortcut goes to the
    // frame.
    void paste()
    {
        QApplication::setActiveWindow(frame.get());
        QTest::keySequence(frame.get(), QKeySequence(Qt::CTRL | Qt::Key_V));
    }
};

} // namespace

TEST_F(CodesUiTest, ACharacterFileWithSuchACodeIsSkippedAndNamed)
{
    // The two characters are 1 x 1 and differ only in their one code: 65 in A.pd, 10 in Q.pd.
    Predef good;
    good.codes[0] = 65;
    good.width = good.height = 1;
    Predef bad = good;
    bad.codes[0] = 10;
    writeFile(QStringLiteral("predefs/A.pd"), pd_bytes(good));
    writeFile(QStringLiteral("predefs/Q.pd"), pd_bytes(bad));
    start();
    frame->reportSkippedFiles();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.details[0], QStringLiteral("Q.pd, line 1: code 10 would end the console line"));
    EXPECT_EQ(frame->session().library().size(), 1);
}

TEST_F(CodesUiTest, AScriptWithAQuoteInARowIsNotOpened)
{
    // The first line passes and the second is refused, so the whole script is rejected. The logo
    // stays blank and no logo file name is recorded.
    writeFile(QStringLiteral("Q.cfg"), "say \"ok\"\r\nsay \"AB\";quit;\"\r\n");
    start();
    dialogs.openPaths.push_back(path(QStringLiteral("Q.cfg")));
    frame->actions().openAction->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0], path(QStringLiteral("Q.cfg"))
                                       + QStringLiteral(" cannot be opened.\nLine 2, column 3: code 34 would end "
                                                        "the quoted text."));
    EXPECT_EQ(frame->session().logo().cells(), blank_field());
    EXPECT_TRUE(frame->session().logoFile().empty());
}

TEST_F(CodesUiTest, TheClipboardAndTheKeyboardSayWhyNothingWasPlaced)
{
    start();
    // A block of ours holding a line break: neither it nor its plain text is pasted.
    Block block{2, 1, {cell_for_code('A'), cell_for_code(10)}};
    auto *data = new QMimeData;
    const std::string clip = block_to_clip(block);
    data->setData(QString::fromLatin1(kBlockMimeType), QByteArray(clip.data(), static_cast<qsizetype>(clip.size())));
    // The plain-text copy "A." is also offered. The field is still blank afterwards, which shows
    // this text was not pasted instead of the block.
    data->setText(QStringLiteral("A."));
    // The clipboard takes ownership of the QMimeData, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
    paste();
    EXPECT_EQ(status(), QStringLiteral("Not pasted: row 1, column 2 of the block: code 10 would end the "
                                       "console line."));
    EXPECT_EQ(frame->session().logo().cells(), blank_field());

    // Plain text with a quote.
    QGuiApplication::clipboard()->setText(QStringLiteral("say \"hi\""));
    paste();
    EXPECT_EQ(status(), QStringLiteral("Not pasted: line 1, column 5 of the text: code 34 would end the "
                                       "quoted text."));
    EXPECT_EQ(frame->session().logo().cells(), blank_field());

    // A typed quote.
    QTest::keyClicks(field(), "\"");
    EXPECT_TRUE(status().contains(QStringLiteral("code 34 would end the quoted text"))) << status().toStdString();
    EXPECT_EQ(frame->session().logo().cells(), blank_field());
}

// A hand-over that is no file (a pipe, say) is told, never passed over in
// silence.
TEST_F(CodesUiTest, AHandedOverPipeIsSaid)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pipe = folder.filePath(QStringLiteral("handed"));
    // mkfifo makes a named pipe inside the temporary folder. The folder, pipe included, goes away
    // when it leaves scope.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    start();
    EXPECT_FALSE(frame->restoreLogo(pipe));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("The logo handed over with --restore-logo was not restored.")))
        << dialogs.messages[0].toStdString();
    EXPECT_TRUE(dialogs.messages[0].endsWith(pipe + QStringLiteral(", it is a pipe, not a file")))
        << dialogs.messages[0].toStdString();
}

TEST_F(CodesUiTest, AHandedOverLogoWithSuchACodeIsSaidAndLeftAlone)
{
    // Every cell keeps its default code except the one set to 0, so the refusal can only point at
    // that cell.
    RecoveryData logo;
    logo.codes[cell_index(3, 7)] = 0;
    const std::optional<QString> handed = write_handover(logo);
    ASSERT_TRUE(handed);
    start();
    EXPECT_FALSE(frame->restoreLogo(*handed));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].endsWith(*handed + QStringLiteral(", line 7, column 8: code 0 would end the text")))
        << dialogs.messages[0].toStdString();
    EXPECT_EQ(frame->session().logo().cells(), blank_field());
    // A refused hand-over is left on disk, so the test deletes it itself.
    EXPECT_TRUE(QFile::exists(*handed));
    QFile::remove(*handed);
}
