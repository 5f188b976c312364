// The main frame's work with files, driven through its actions and controls
// with a fake for the dialogs: the title and its modified mark, the
// unsaved-change question, File > Open and Save, Open Recent and recovery
// after a run that ended abnormally. Each test has a folder of its own for
// its files, its settings and its recovery files.

#include "render/logoimage.h"
#include "document/recovery.h"
#include "document/recoveryfolder.h"
#include "frame_test.h"
#include "script/script.h"
#include "script/scriptreader.h"
#include "script/scriptwriter.h"
#include "ui/dialogs.h"
#include "ui/glyphcell.h"
#include "ui/logohandover.h"
#include "ui/mainframe.h"
#include "ui/recoverystore.h"
#include "ui/settings.h"
#include "ui/voradlogo.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLockFile>
#include <QMenu>
#include <QRadioButton>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QDateTime>
#include <QLocale>

#include <QPushButton>
#include <QDialog>
#include <functional>
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <ostream>

// Readable failures for texts (defined with the other widget tests).
void PrintTo(const QString &text, std::ostream *out);

using namespace glintmark;
using namespace glintmark::ui;

namespace {

// An empty array when the file cannot be opened, so a missing file never equals a written script.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Copies the bytes as they are, with no change of encoding.
QByteArray bytesOf(const std::string &text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// A logo script file as Glintmark writes it.
QByteArray scriptFile(const FieldCodes &codes, Command command = Command::Say,
                      NameChoice name = NameChoice::WithName)
{
    // Expected files come from the same rebuild_scripts and logo_script_bytes the tests name, so a
    // comparison checks the frame wrote what those functions make for the given codes and options.
    Scripts scripts;
    rebuild_scripts(codes, scripts);
    return bytesOf(logo_script_bytes(scripts, command, name));
}

// A field with the text of each row from its first column on.
FieldCodes field(const std::array<std::string, 4> &rows)
{
    // Each row's text starts at column 0 and is cut at 40 columns, one code per character: "
    // world" puts "w" at column 2.
    FieldCodes codes = blank_field_codes();
    for (int r = 0; r < 4; ++r)
        for (std::size_t c = 0; c < rows[r].size() && c < 40; ++c)
            codes[cell_index(r, static_cast<int>(c))] = static_cast<Code>(rows[r][c]);
    return codes;
}

// TearDown calls stop, so a frame is ended even when a test returns early after a failed ASSERT.
class FileUiTest : public FrameTest {
protected:
    void TearDown() override { stop(); }

    // The frame goes without a question (as in a crash, nothing is
    // removed), and the next frame meets fresh dialogs.
    void stop()
    {
        FrameTest::stop();
        // Fresh dialogs drop queued answers and recorded questions, so counts such as
        // restoreQuestions start at zero for the next frame; the restart checks rely on this.
        dialogs = FakeDialogs{};
    }
    // Recovery files and their locks are kept under the test's own folder, so nothing reaches the
    // user's state.
    QString stateFolder() const { return dir.filePath(QStringLiteral("state/glintmark")); }

    void writeFile(const QString &name, const QByteArray &bytes)
    {
        // path() puts the file in the test's folder; a failed ASSERT here returns only from this
        // helper.
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write(bytes);
    }

    // A logo script as Glintmark writes it.
    void writeScript(const QString &name, const FieldCodes &codes, Command command = Command::Say,
                     NameChoice nameChoice = NameChoice::WithName)
    {
        writeFile(name, scriptFile(codes, command, nameChoice));
    }

    // File > Open, the dialog answered with `name` in the test's folder.
    void open(const QString &name)
    {
        // The fake answers open dialogs from a queue; push_back adds this answer after any already
        // queued.
        dialogs.openPaths.push_back(path(name));
        frame->actions().openAction->trigger();
    }

    // The letter brush "A", then a click on field cell k.
    void paint(int k)
    {
        QTest::mouseClick(cell("letters_form", "letters_normal", 29), Qt::LeftButton);
        QTest::mouseClick(cell("logo_field_form", "select", k), Qt::LeftButton);
        // Asserting the paint took lets later checks rely on the field having changed.
        ASSERT_EQ(frame->session().logo().cell(k).code, 'A');
    }

    FieldCodes codes() const { return frame->session().logo().codes(); }
    // Option2 checked is Say Team, and ignorename checked is the "without name" choice, as the
    // opened files show.
    bool sayTeam() const { return control<QRadioButton>("info_form", "Option2")->isChecked(); }
    bool ignoreName() const { return control<QCheckBox>("info_form", "ignorename")->isChecked(); }

    // Restored or handed-over work names a file; Save to it asks first.
    void saveToANamedFile(bool handedOver);

    // A recovery file left by a run that ended abnormally: its own name, no
    // lock beside it.
    QString leaveRecovery(const QByteArray &bytes, const QString &pid = QStringLiteral("424242"))
    {
        // Named logo-<pid>.recovery with no .lock beside it, so it looks like a run that has
        // ended.
        EXPECT_TRUE(QDir().mkpath(stateFolder()));
        const QString file = stateFolder() + QStringLiteral("/logo-") + pid + QStringLiteral(".recovery");
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return file;
    }

    // Gives a left file the time it was last written, in seconds before now.
    static void age(const QString &file, int seconds)
    {
        QFile f(file);
        // The file is opened first because setFileTime acts on an open file; the time is set into
        // the past so the tests can order files by age.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-seconds),
                                  QFileDevice::FileModificationTime));
    }

    // What the recovery timer does when it runs out, at once.
    void keepRecoveryNow()
    {
        auto *timer = frame->findChild<QTimer *>(QStringLiteral("recovery_timer"));
        ASSERT_NE(timer, nullptr);
        // The timer's timeout is invoked by name, so the recovery write runs now instead of after
        // the timer's interval.
        ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout"));
    }

    QStringList stateFiles() const
    {
        // Hidden files are listed too, so lock files left behind are counted; sorted by name for a
        // stable order.
        return QDir(stateFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // The entries of File > Open Recent as the menu shows them when opened.
    QStringList recentEntries() const
    {
        // The menu fills its entries when it is about to show, so the signal is emitted first to
        // get the current list.
        emit frame->actions().recentMenu->aboutToShow();
        QStringList texts;
        for (QAction *a : frame->actions().recentMenu->actions())
            texts << (a->isSeparator() ? QStringLiteral("--") : a->text());
        return texts;
    }

    QAction *recentEntry(const QString &text) const
    {
        emit frame->actions().recentMenu->aboutToShow();
        for (QAction *a : frame->actions().recentMenu->actions())
            if (a->text() == text)
                return a;
        // Records a failure but goes on; callers check for null before triggering.
        ADD_FAILURE() << "no entry " << text.toStdString();
        return nullptr;
    }
};

// Rows "Hello", blank, "  world", "12345": text in three of the four rows.
const FieldCodes kOpened = field({"Hello", "", "  world", "12345"});

} // namespace

// ---- The title and its mark ----------------------------------------------------

TEST_F(FileUiTest, TitleNamesTheFileAndTheMarkFollowsTheHistory)
{
    // Say Team and "without name" differ from the start-up options, so the later checks show both
    // came from the file.
    writeScript(QStringLiteral("Logo.cfg"), kOpened, Command::SayTeam, NameChoice::WithoutName);
    start();
    // "[*]" is Qt's place for the modified mark; windowTitle returns it as set, whatever the
    // mark's state.
    EXPECT_EQ(frame->windowTitle(), "Glintmark v1.2[*]");
    EXPECT_FALSE(frame->isWindowModified());
    paint(100);
    EXPECT_TRUE(frame->isWindowModified());
    // Painting sets the mark only; the title still names no file.
    EXPECT_EQ(frame->windowTitle(), "Glintmark v1.2[*]");

    // Opening asks first (Discard), then shows the file as saved.
    dialogs.saveChangesAnswers = {Dialogs::SaveChanges::Discard};
    open(QStringLiteral("Logo.cfg"));
    // There is unsaved work, so the question is asked once, before the open dialog.
    EXPECT_EQ(dialogs.saveChangesAsked, 1);
    EXPECT_EQ(frame->windowTitle(), "Logo.cfg[*] - Glintmark v1.2");
    EXPECT_FALSE(frame->isWindowModified());
    EXPECT_EQ(codes(), kOpened);
    EXPECT_TRUE(sayTeam());
    EXPECT_TRUE(ignoreName());
    // The first file dialog of a run starts in the working folder.
    EXPECT_EQ(dialogs.folders.value(0), dir.path()) << "the first dialog opens in the working folder";

    paint(150);
    EXPECT_TRUE(frame->isWindowModified());
    QApplication::setActiveWindow(frame.get());
    // The mark follows the history: undoing the stroke made after opening returns to the state
    // that matches the file, which is clean again.
    QTest::keySequence(frame.get(), QKeySequence::Undo);
    EXPECT_FALSE(frame->isWindowModified());
    EXPECT_EQ(codes(), kOpened);
    // Undoing the open itself gives back the work from before it, unsaved.
    QTest::keySequence(frame.get(), QKeySequence::Undo);
    EXPECT_TRUE(frame->isWindowModified());
    EXPECT_EQ(frame->session().logo().cell(100).code, 'A');
    // Redo returns to the opened file, clean and named in the title.
    QTest::keySequence(frame.get(), QKeySequence::Redo);
    EXPECT_FALSE(frame->isWindowModified());
    EXPECT_EQ(frame->windowTitle(), "Logo.cfg[*] - Glintmark v1.2");
}

// ---- The unsaved-change question -------------------------------------------------

TEST_F(FileUiTest, EachAnswerToTheQuestionDoesWhatItSays)
{
    writeScript(QStringLiteral("Other.cfg"), kOpened);
    // Four acts times five answers make twenty cases, each in a fresh frame.
    enum class Act { Close, Quit, New, Open };
    enum class Answer { Save, SaveCancelled, SaveFails, Discard, Cancel };
    const char *acts[] = {"close", "Quit", "New Logo", "Open"};
    const char *answers[] = {"Save", "Save cancelled", "Save fails", "Discard", "Cancel"};
    for (const Act act : {Act::Close, Act::Quit, Act::New, Act::Open}) {
        for (const Answer answer : {Answer::Save, Answer::SaveCancelled, Answer::SaveFails,
                                    Answer::Discard, Answer::Cancel}) {
            SCOPED_TRACE(std::string(acts[int(act)]) + ", " + answers[int(answer)]);
            const QString saved = path(QStringLiteral("Saved.cfg"));
            // Removed first, so its existence afterwards shows whether this case saved.
            QFile::remove(saved);
            start();
            paint(7);
            const FieldCodes work = codes();
            switch (answer) {
            case Answer::Save:
                dialogs.saveChangesAnswers = {Dialogs::SaveChanges::Save};
                dialogs.savePaths = {saved};
                break;
            case Answer::SaveCancelled:
                dialogs.saveChangesAnswers = {Dialogs::SaveChanges::Save};
                dialogs.savePaths = {std::nullopt};
                break;
            case Answer::SaveFails:
                dialogs.saveChangesAnswers = {Dialogs::SaveChanges::Save};
                // A folder that does not exist, so writing to it fails.
                dialogs.savePaths = {path(QStringLiteral("no such folder/Saved.cfg"))};
                break;
            case Answer::Discard:
                dialogs.saveChangesAnswers = {Dialogs::SaveChanges::Discard};
                break;
            case Answer::Cancel:
                dialogs.saveChangesAnswers = {Dialogs::SaveChanges::Cancel};
                break;
            }
            // Queued for every case; only Open uses it, and only when the question lets it go on.
            dialogs.openPaths = {path(QStringLiteral("Other.cfg"))};
            switch (act) {
            case Act::Close: frame->close(); break;
            case Act::Quit: frame->actions().quitAction->trigger(); break;
            case Act::New: frame->actions().newAction->trigger(); break;
            case Act::Open: frame->actions().openAction->trigger(); break;
            }
            EXPECT_EQ(dialogs.saveChangesAsked, 1);
            // A cancelled save dialog and a failed save both stop the act, just as Cancel does.
            const bool proceeds = answer == Answer::Save || answer == Answer::Discard;
            EXPECT_EQ(QFileInfo::exists(saved), answer == Answer::Save);
            if (answer == Answer::Save) {
                // The file holds the work with the start-up options Say and "with name".
                EXPECT_EQ(readFile(saved), scriptFile(work, Command::Say, NameChoice::WithName));
            }
            if (answer == Answer::SaveFails) {
                EXPECT_TRUE(dialogs.messages.join('\n').contains("could not be saved")) << dialogs.messages.join('\n').toStdString();
            }
            // The open dialog is only shown once the question let it through.
            EXPECT_EQ(dialogs.openPaths.empty(), act == Act::Open && proceeds);

            if (!proceeds) {
                EXPECT_TRUE(frame->isVisible());
                EXPECT_EQ(codes(), work);
                EXPECT_TRUE(frame->isWindowModified());
                // A stopped act leaves the frame visible, the work in place, the mark set and no
                // file named.
                EXPECT_EQ(frame->windowTitle(), "Glintmark v1.2[*]");
            } else if (act == Act::Close || act == Act::Quit) {
                EXPECT_FALSE(frame->isVisible());
            } else if (act == Act::New) {
                EXPECT_TRUE(frame->isVisible());
                EXPECT_EQ(frame->session().logo().cells(), blank_field());
                EXPECT_FALSE(frame->isWindowModified());
                // New clears the field and the history, so undo is disabled.
                EXPECT_FALSE(frame->actions().undoAction->isEnabled());
                EXPECT_EQ(frame->windowTitle(), "Glintmark v1.2[*]");
            } else {
                EXPECT_EQ(codes(), kOpened);
                EXPECT_FALSE(frame->isWindowModified());
                EXPECT_EQ(frame->windowTitle(), "Other.cfg[*] - Glintmark v1.2");
            }
            // The frame goes before the next case, and the first failure ends the loop so later
            // cases do not repeat it.
            stop();
            if (::testing::Test::HasFailure())
                return;
        }
    }
}

TEST_F(FileUiTest, NothingIsAskedWithoutUnsavedWork)
{
    writeScript(QStringLiteral("Other.cfg"), kOpened);
    start();
    // With nothing changed, New and Open ask nothing.
    frame->actions().newAction->trigger();
    open(QStringLiteral("Other.cfg"));
    EXPECT_EQ(codes(), kOpened);
    // Changed and changed back by undo: nothing to ask either.
    paint(3);
    // The stroke undone leaves the logo as before, so New and Close ask nothing either.
    frame->actions().undoAction->trigger();
    frame->actions().newAction->trigger();
    EXPECT_EQ(frame->session().logo().cells(), blank_field());
    frame->close();
    EXPECT_FALSE(frame->isVisible());
    // No question in the whole test.
    EXPECT_EQ(dialogs.saveChangesAsked, 0);
}

TEST_F(FileUiTest, NewLogoBringsBackTheStartUpOptions)
{
    writeScript(QStringLiteral("Logo.cfg"), kOpened, Command::SayTeam, NameChoice::WithoutName);
    start();
    open(QStringLiteral("Logo.cfg"));
    // The opened file set Say Team and "without name"; New must put back Option1 and clear
    // ignorename.
    ASSERT_TRUE(sayTeam());
    frame->actions().newAction->trigger();
    EXPECT_FALSE(sayTeam());
    EXPECT_TRUE(control<QRadioButton>("info_form", "Option1")->isChecked());
    EXPECT_FALSE(ignoreName());
    EXPECT_EQ(frame->windowTitle(), "Glintmark v1.2[*]");
}

// ---- File > Save ---------------------------------------------------------------

TEST_F(FileUiTest, SaveWritesTheLogosOwnFileWithTheOptionsThenChosen)
{
    writeScript(QStringLiteral("Logo.cfg"), kOpened);
    start();
    open(QStringLiteral("Logo.cfg"));
    paint(60);
    control<QAbstractButton>("info_form", "Option2")->click();
    // Option2 and ignorename changed after opening must reach the file: Say Team and "without
    // name".
    control<QCheckBox>("info_form", "ignorename")->click();
    // A queued answer that stays unused shows Save asked nothing, and no Wrong.cfg appears.
    dialogs.savePaths = {path(QStringLiteral("Wrong.cfg"))};

    frame->actions().saveAction->trigger();
    EXPECT_TRUE(dialogs.presets.isEmpty()) << "no save dialog";
    EXPECT_EQ(dialogs.savePaths.size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Wrong.cfg"))));
    EXPECT_EQ(readFile(path(QStringLiteral("Logo.cfg"))),
              scriptFile(codes(), Command::SayTeam, NameChoice::WithoutName));
    EXPECT_FALSE(frame->isWindowModified());
    EXPECT_EQ(frame->windowTitle(), "Logo.cfg[*] - Glintmark v1.2");

    // Read back, it is the same logo with the same options.
    const FieldCodes now = codes();
    // Save made the logo clean, so New asks nothing before the file is read back.
    frame->actions().newAction->trigger();
    open(QStringLiteral("Logo.cfg"));
    EXPECT_EQ(codes(), now);
    EXPECT_TRUE(sayTeam());
    EXPECT_TRUE(ignoreName());
}

TEST_F(FileUiTest, SaveWithoutAFileAsksWhereAndTheNameStays)
{
    start();
    paint(0);
    // An answer without an extension: the file written is "Mine.cfg".
    dialogs.savePaths = {path(QStringLiteral("Mine"))};
    frame->actions().saveAction->trigger();
    // The first save dialog offers "Logo.cfg".
    EXPECT_EQ(dialogs.presets, QStringList{"Logo.cfg"});
    const QString written = path(QStringLiteral("Mine.cfg"));
    EXPECT_EQ(readFile(written), scriptFile(codes(), Command::Say, NameChoice::WithName));
    EXPECT_EQ(frame->windowTitle(), "Mine.cfg[*] - Glintmark v1.2");
    EXPECT_FALSE(frame->isWindowModified());

    // The next File > Save goes there without a dialog.
    paint(1);
    frame->actions().saveAction->trigger();
    // Still one dialog: the second Save went to Mine.cfg.
    EXPECT_EQ(dialogs.presets.size(), 1);
    EXPECT_EQ(readFile(written), scriptFile(codes(), Command::Say, NameChoice::WithName));
    // Save As offers the logo's name, in the folder used last.
    dialogs.savePaths = {std::nullopt};
    frame->actions().saveAsAction->trigger();
    EXPECT_EQ(dialogs.presets.value(1), "Mine.cfg");
    EXPECT_EQ(dialogs.folders.value(1), dir.path());
}

// ---- File > Open refusing a file ---------------------------------------------------

TEST_F(FileUiTest, OpenRefusesABadFileWithOneMessageAndKeepsTheLogo)
{
    writeScript(QStringLiteral("Logo.cfg"), kOpened, Command::SayTeam, NameChoice::WithName);
    // A folder named like a logo script, which Open must refuse.
    QDir(dir.path()).mkdir(QStringLiteral("folder.cfg"));
    struct Bad {
        const char *name;
        QByteArray bytes; // empty: written by the test beforehand
        const char *says; // in the message
    };
    // Each case must give one message naming the file and where it failed: the line of the bad
    // command, the 41-character text, the unclosed quote, the text after the quote, the fifth
    // line; the others name only the file.
    const Bad cases[] = {
        {"command.cfg", "say \"ok\"\r\nshout \"bad\"\r\n", "Line 2"},
        {"long.cfg", "say \"" + QByteArray(41, 'x') + "\"\r\n", "Line 1"},
        {"quote.cfg", "say \"ok\"\r\nsay \"ok\"\r\nsay \"open\r\n", "Line 3"},
        {"after.cfg", "say \"ok\" more\r\n", "Line 1"},
        {"five.cfg", QByteArray("say \"a\"\r\n").repeated(5), "Line 5"},
        {"big.cfg", QByteArray(65 * 1024, ' '), "big.cfg"},
        {"folder.cfg", {}, "folder.cfg"},
        {"missing.cfg", {}, "missing.cfg"},
    };
    start();
    // The file is opened and then painted, so there is unsaved work that each refused open must
    // keep.
    open(QStringLiteral("Logo.cfg"));
    paint(120);
    const FieldCodes work = codes();
    for (const Bad &bad : cases) {
        SCOPED_TRACE(bad.name);
        const QString name = QString::fromLatin1(bad.name);
        // Cases with no bytes are the folder and a file never written.
        if (!bad.bytes.isEmpty())
            writeFile(name, bad.bytes);
        dialogs.messages.clear();
        // Queued each time, since unsaved work makes the open ask before its dialog.
        dialogs.saveChangesAnswers = {Dialogs::SaveChanges::Discard};
        open(name);
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages[0].contains(QString::fromLatin1(bad.says))) << dialogs.messages[0].toStdString();
        EXPECT_TRUE(dialogs.messages[0].contains(name)) << dialogs.messages[0].toStdString();
        // The logo as it was: codes, options, file, unsaved mark, history.
        EXPECT_EQ(codes(), work);
        EXPECT_TRUE(sayTeam());
        EXPECT_EQ(frame->windowTitle(), "Logo.cfg[*] - Glintmark v1.2");
        EXPECT_TRUE(frame->isWindowModified());
        // A refused file is not added to Open Recent.
        EXPECT_FALSE(settings::recentFiles().contains(path(name)));
    }
    // One undo reaches the opened file and a clean state, so the refused opens added no steps.
    frame->actions().undoAction->trigger();
    EXPECT_EQ(codes(), kOpened);
    EXPECT_FALSE(frame->isWindowModified());
}

// ---- Open Recent -----------------------------------------------------------------

TEST_F(FileUiTest, OpenRecentListsTheLastTenFilesNewestFirst)
{
    start();
    // With no files the menu holds only "Clear List", and it is disabled.
    EXPECT_EQ(recentEntries(), QStringList{"Clear List"});
    EXPECT_FALSE(frame->actions().recentMenu->actions().back()->isEnabled());
    for (int i = 1; i <= 12; ++i) {
        const QString name = QStringLiteral("logo%1.cfg").arg(i);
        writeScript(name, field({std::string(static_cast<std::size_t>(i), 'A'), "", "", ""}));
        open(name);
    }
    // Opening one again moves it to the top, once.
    open(QStringLiteral("logo5.cfg"));
    QStringList expected;
    // Twelve opened, ten kept: logo5 opened again goes first and appears once, and logo1 and logo2
    // fall off the end.
    for (int i : {5, 12, 11, 10, 9, 8, 7, 6, 4, 3})
        expected << path(QStringLiteral("logo%1.cfg").arg(i));
    EXPECT_EQ(settings::recentFiles(), expected);
    // The number is the mnemonic; the tenth is "1&0".
    QStringList shown;
    for (int n = 0; n < 9; ++n)
        shown << QStringLiteral("&%1 %2").arg(n + 1).arg(expected[n]);
    // The tenth entry shows "1&0", making "0" its mnemonic.
    shown << QStringLiteral("1&0 ") + expected[9];
    EXPECT_EQ(recentEntries(), shown + QStringList({"--", "Clear List"}));

    // An entry opens its file (after the question when there is unsaved work).
    paint(159);
    dialogs.saveChangesAnswers = {Dialogs::SaveChanges::Cancel};
    // Entry 3 is logo10; Cancel keeps the painted cell 159 and the title logo5.
    if (QAction *entry = recentEntry(shown[3]))
        entry->trigger();
    EXPECT_EQ(frame->session().logo().cell(159).code, 'A');
    EXPECT_EQ(frame->windowTitle(), "logo5.cfg[*] - Glintmark v1.2");
    dialogs.saveChangesAnswers = {Dialogs::SaveChanges::Discard};
    // Discard lets it open, and logo10 moves to the top of the list.
    if (QAction *entry = recentEntry(shown[3]))
        entry->trigger();
    EXPECT_EQ(frame->windowTitle(), "logo10.cfg[*] - Glintmark v1.2");
    EXPECT_EQ(codes(), field({std::string(10, 'A'), "", "", ""}));
    EXPECT_EQ(settings::recentFiles().value(0), path(QStringLiteral("logo10.cfg")));

    // The list is kept across runs, and a save adds to it.
    stop();
    start();
    // Ten entries, the separator and "Clear List": the list was read back from the settings.
    EXPECT_EQ(recentEntries().size(), 12);
    paint(0);
    dialogs.savePaths = {path(QStringLiteral("saved.cfg"))};
    frame->actions().saveAction->trigger();
    // A save puts its file at the top like an open.
    EXPECT_EQ(recentEntries().value(0), "&1 " + path(QStringLiteral("saved.cfg")));

    // "Clear List" empties it, here and in the next run.
    if (QAction *clear = recentEntry(QStringLiteral("Clear List")))
        clear->trigger();
    EXPECT_EQ(recentEntries(), QStringList{"Clear List"});
    EXPECT_TRUE(settings::recentFiles().isEmpty());
    stop();
    start();
    EXPECT_EQ(recentEntries(), QStringList{"Clear List"});
}

// ---- Recovery -------------------------------------------------------------------

TEST_F(FileUiTest, WorkLeftByACrashIsOfferedOnceAndRestoredAsUnsaved)
{
    // Code 7 is one without a picture; the check below shows the cell still shows the look
    // cell_for_code gives for it.
    const FieldCodes kept = [] {
        FieldCodes c = field({"Kept", "", "", ""});
        c[50] = 145;
        c[100] = 7; // a code without a picture
        return c;
    }();
    const QString logo = path(QStringLiteral("Kept.cfg"));
    const QString left = leaveRecovery(
        bytesOf(recovery_bytes({kept, Command::SayTeam, NameChoice::WithoutName, logo.toStdString()})));
    start();
    // With no answer queued the work is restored, so the fake's default answer restores.
    frame->files().offerRecovery();
    ASSERT_EQ(dialogs.restoreQuestions.size(), 1);
    // The question names the logo's file, read from the recovery data.
    EXPECT_TRUE(dialogs.restoreQuestions[0].contains(logo)) << dialogs.restoreQuestions[0].toStdString();
    EXPECT_EQ(codes(), kept);
    EXPECT_TRUE(sayTeam());
    EXPECT_TRUE(ignoreName());
    EXPECT_TRUE(frame->isWindowModified());
    EXPECT_EQ(frame->windowTitle(), "Kept.cfg[*] - Glintmark v1.2");
    EXPECT_EQ(cell("logo_field_form", "select", 100)->look(), cell_for_code(7).look);
    // Once restored, the left file is removed.
    EXPECT_FALSE(QFileInfo::exists(left));

    // Never asked twice: not in this run, not in the next.
    frame->files().offerRecovery();
    EXPECT_EQ(dialogs.restoreQuestions.size(), 1);
    // The restored work is kept in this run's own recovery file meanwhile.
    QTest::qWait(1500);
    const QString own = frame->files().recovery().ownPath();
    const std::optional<RecoveryData> ownData = parse_recovery(readFile(own).toStdString());
    ASSERT_TRUE(ownData);
    EXPECT_EQ(ownData->codes, kept);
    EXPECT_EQ(ownData->file, logo.toStdString());

    // File > Save writes the logo's file (once the user says so: this run
    // never opened or saved it) and the recovery file goes.
    dialogs.saveOverAnswers = {true};
    frame->actions().saveAction->trigger();
    EXPECT_EQ(dialogs.saveOverQuestions.size(), 1);
    EXPECT_TRUE(dialogs.presets.isEmpty());
    // The file is written with the options from the recovery data, and this run's recovery file
    // goes.
    EXPECT_EQ(readFile(logo), scriptFile(kept, Command::SayTeam, NameChoice::WithoutName));
    EXPECT_FALSE(QFileInfo::exists(own));
    EXPECT_FALSE(frame->isWindowModified());
    stop();
    start();
    // The next run finds nothing to offer and starts blank.
    frame->files().offerRecovery();
    EXPECT_TRUE(dialogs.restoreQuestions.isEmpty());
    EXPECT_EQ(frame->session().logo().cells(), blank_field());
}

TEST_F(FileUiTest, DiscardedWorkIsRemovedAndNeverOfferedAgain)
{
    const QString left = leaveRecovery(bytesOf(recovery_bytes({field({"Gone", "", "", ""}), Command::Say,
                                                               NameChoice::WithName, ""})));
    start();
    // Discard removes the left file and leaves no state files, not even a lock.
    dialogs.restoreAnswers = {Dialogs::Restore::Discard};
    frame->files().offerRecovery();
    ASSERT_EQ(dialogs.restoreQuestions.size(), 1);
    EXPECT_EQ(frame->session().logo().cells(), blank_field());
    EXPECT_FALSE(frame->isWindowModified());
    EXPECT_FALSE(QFileInfo::exists(left));
    EXPECT_TRUE(stateFiles().isEmpty()) << stateFiles().join(' ').toStdString();
    // A second offer in this run, and another in the next, ask nothing.
    frame->files().offerRecovery();
    stop();
    start();
    frame->files().offerRecovery();
    EXPECT_TRUE(dialogs.restoreQuestions.isEmpty());
}

// Escape or closing the question is no answer: the work stays for the next
// start, and so do the files after it.
TEST_F(FileUiTest, WorkLeftUnansweredIsOfferedAgainAtTheNextStart)
{
    const FieldCodes kept = field({"Later", "", "", ""});
    const QString left = leaveRecovery(bytesOf(recovery_bytes({kept, Command::Say, NameChoice::WithName, ""})));
    start();
    // Later leaves the work in its file, across the end of this frame.
    dialogs.restoreAnswers = {Dialogs::Restore::Later};
    frame->files().offerRecovery();
    ASSERT_EQ(dialogs.restoreQuestions.size(), 1);
    EXPECT_EQ(frame->session().logo().cells(), blank_field());
    EXPECT_TRUE(QFileInfo::exists(left));
    stop();
    EXPECT_TRUE(QFileInfo::exists(left));
    start();
    // The next start offers it again; with no answer queued it is restored.
    frame->files().offerRecovery();
    ASSERT_EQ(dialogs.restoreQuestions.size(), 1);
    EXPECT_EQ(codes(), kept);
}

// The question itself: Escape and closing it answer Later, only the
// Discard button answers Discard.
TEST(RecoveryQuestion, OnlyDiscardDiscards)
{
    // The real dialogs, not the fake, so Escape, closing and the buttons reach an actual box.
    QtDialogs dialogs;
    const auto answer = [&dialogs](const std::function<void(QDialog *)> &act) {
        // The single shot runs inside the modal dialog's event loop once askRestore has shown the
        // box; a failed ASSERT returns from the lambda only.
        QTimer::singleShot(0, [act] {
            auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            act(box);
        });
        return dialogs.askRestore(QStringLiteral("Restore it?"), {});
    };
    // Finds a button by its text, or null when there is none.
    const auto button = [](QDialog *box, const QString &text) {
        for (QPushButton *button : box->findChildren<QPushButton *>())
            if (button->text() == text)
                return button;
        return static_cast<QPushButton *>(nullptr);
    };
    EXPECT_EQ(answer([](QDialog *box) { QTest::keyClick(box, Qt::Key_Escape); }), Dialogs::Restore::Later);
    EXPECT_EQ(answer([](QDialog *box) { box->close(); }), Dialogs::Restore::Later);
    EXPECT_EQ(answer([&](QDialog *box) { button(box, QStringLiteral("Discard"))->click(); }),
              Dialogs::Restore::Discard);
    EXPECT_EQ(answer([&](QDialog *box) { button(box, QStringLiteral("Restore"))->click(); }),
              Dialogs::Restore::Restore);
}

TEST_F(FileUiTest, RestoredWorkEqualToABlankFieldIsStillUnsaved)
{
    // A logo whose file was emptied by Reset Field when the run ended.
    const QString logo = path(QStringLiteral("Emptied.cfg"));
    writeScript(QStringLiteral("Emptied.cfg"), kOpened);
    // Recovery data equal to a blank field, yet naming a file that holds kOpened.
    leaveRecovery(bytesOf(recovery_bytes({blank_field_codes(), Command::Say, NameChoice::WithName,
                                          logo.toStdString()})));
    start();
    frame->files().offerRecovery();
    ASSERT_EQ(dialogs.restoreQuestions.size(), 1);
    // Marked modified even though the field is blank, so closing still asks.
    EXPECT_TRUE(frame->isWindowModified());
    EXPECT_EQ(frame->windowTitle(), "Emptied.cfg[*] - Glintmark v1.2");
    // Closing asks, so the file is not left as it was by mistake.
    dialogs.saveChangesAnswers = {Dialogs::SaveChanges::Save};
    // Saving asks before it replaces a file this run never opened, then writes the blank field.
    dialogs.saveOverAnswers = {true};
    frame->close();
    EXPECT_EQ(dialogs.saveChangesAsked, 1);
    EXPECT_EQ(dialogs.saveOverQuestions.size(), 1);
    EXPECT_EQ(readFile(logo), scriptFile(blank_field_codes()));
}

TEST_F(FileUiTest, ADamagedRecoveryFileIsSetAsideAndReportedOnce)
{
    const QByteArray good = bytesOf(recovery_bytes({field({"Half", "", "", ""}), Command::Say,
                                                    NameChoice::WithName, ""}));
    // A quote would end the say text: the file is damaged, and the message says where.
    const QByteArray quoted = bytesOf(recovery_bytes({field({"\"", "", "", ""}), Command::Say,
                                                      NameChoice::WithName, ""}));
    // Four damaged files: plain text, the first half of a good file, 70 KiB of digits, and a file
    // whose field holds a quote.
    for (const QByteArray &bytes : {QByteArray("not a recovery file\n"), good.left(good.size() / 2),
                                    QByteArray(70 * 1024, '1'), quoted}) {
        SCOPED_TRACE(bytes.left(30).toStdString());
        // Emptied each time, so the count of state files reflects only this case.
        QDir(stateFolder()).removeRecursively();
        const QString left = leaveRecovery(bytes, QStringLiteral("31337"));
        start();
        frame->files().offerRecovery();
        EXPECT_TRUE(dialogs.restoreQuestions.isEmpty());
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("damaged")));
        // Only the quoted case has a message that ends with the place of the fault.
        EXPECT_EQ(dialogs.messages[0].endsWith(QStringLiteral(", line 4, column 1: code 34 would end the quoted text")),
                  bytes == quoted)
            << dialogs.messages[0].toStdString();
        EXPECT_EQ(frame->session().logo().cells(), blank_field());
        EXPECT_FALSE(frame->isWindowModified());
        EXPECT_FALSE(QFileInfo::exists(left));
        // Set aside under another name, its bytes kept, named in the message.
        const QStringList files = stateFiles();
        ASSERT_EQ(files.size(), 1) << files.join(' ').toStdString();
        EXPECT_TRUE(files[0].startsWith(QStringLiteral("logo-31337.recovery.damaged-"))) << files[0].toStdString();
        EXPECT_TRUE(dialogs.messages[0].contains(files[0])) << dialogs.messages[0].toStdString();
        EXPECT_EQ(readFile(stateFolder() + '/' + files[0]), bytes);

        // Reported once in a run; the next run neither offers the set-aside file nor reports it.
        frame->files().offerRecovery();
        EXPECT_EQ(dialogs.messages.size(), 1);
        stop();
        start();
        frame->files().offerRecovery();
        EXPECT_TRUE(dialogs.messages.isEmpty());
        EXPECT_TRUE(dialogs.restoreQuestions.isEmpty());
        stop();
    }
}

TEST_F(FileUiTest, TheFileOfARunStillGoingIsNotOffered)
{
    const QString left = leaveRecovery(bytesOf(recovery_bytes({field({"Busy", "", "", ""}), Command::Say,
                                                               NameChoice::WithName, ""})));
    QLockFile lock(left + QStringLiteral(".lock"));
    // tryLock(0) holds the lock without waiting, so the file belongs to a run still going: it is
    // not offered and stays.
    ASSERT_TRUE(lock.tryLock(0));
    start();
    frame->files().offerRecovery();
    EXPECT_TRUE(dialogs.restoreQuestions.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(left));
}

TEST_F(FileUiTest, UnsavedWorkReachesTheRecoveryFileAndSaveOrACleanCloseRemovesIt)
{
    start();
    const QString own = frame->files().recovery().ownPath();
    // This run's recovery file is in the state folder under the "logo-" prefix.
    EXPECT_TRUE(own.startsWith(stateFolder() + QStringLiteral("/logo-")));
    paint(33);
    // The wait lets the recovery timer run after the stroke.
    QTest::qWait(1500);
    std::optional<RecoveryData> data = parse_recovery(readFile(own).toStdString());
    ASSERT_TRUE(data) << own.toStdString();
    EXPECT_EQ(data->codes, codes());
    // No file has been opened or saved, so the data names none.
    EXPECT_TRUE(data->file.empty());

    // Later changes and the options follow.
    paint(34);
    control<QAbstractButton>("info_form", "Option2")->click();
    QTest::qWait(1500);
    data = parse_recovery(readFile(own).toStdString());
    ASSERT_TRUE(data);
    EXPECT_EQ(data->codes, codes());
    // The option reaches the file as well as the cells.
    EXPECT_EQ(data->command, Command::SayTeam);

    // Undone back to the saved state (the option, then the two strokes):
    // nothing left to recover.
    frame->actions().undoAction->trigger();
    frame->actions().undoAction->trigger();
    frame->actions().undoAction->trigger();
    EXPECT_FALSE(frame->isWindowModified());
    EXPECT_FALSE(QFileInfo::exists(own));

    // Save removes it.
    paint(35);
    QTest::qWait(1500);
    ASSERT_TRUE(QFileInfo::exists(own));
    dialogs.savePaths = {path(QStringLiteral("Logo.cfg"))};
    frame->actions().saveAction->trigger();
    // Save removes it at once, and while nothing is unsaved nothing is written again.
    EXPECT_FALSE(QFileInfo::exists(own));
    QTest::qWait(1500);
    EXPECT_FALSE(QFileInfo::exists(own)) << "nothing unsaved, nothing written";

    // A clean close (Discard) removes it and leaves nothing to offer.
    paint(36);
    QTest::qWait(1500);
    ASSERT_TRUE(QFileInfo::exists(own));
    dialogs.saveChangesAnswers = {Dialogs::SaveChanges::Discard};
    frame->close();
    EXPECT_FALSE(frame->isVisible());
    EXPECT_FALSE(QFileInfo::exists(own));
    // Discard on close removes the recovery file, and the state folder is left empty.
    EXPECT_TRUE(stateFiles().isEmpty()) << stateFiles().join(' ').toStdString();
}

TEST_F(FileUiTest, WorkLeftByAFrameThatWentWithoutClosingIsOfferedToTheNext)
{
    // A frame that is destroyed without closing leaves its file, as a crash
    // would; under another run's name it is offered to the next frame.
    start();
    paint(77);
    QTest::qWait(1500);
    const QString own = frame->files().recovery().ownPath();
    ASSERT_TRUE(QFileInfo::exists(own));
    const FieldCodes work = codes();
    // The frame goes without close, so its file stays as a crash would leave it.
    stop();
    // Renamed to another run's name, so the next frame counts it as left behind.
    ASSERT_TRUE(QFile::rename(own, stateFolder() + QStringLiteral("/logo-99.recovery")));
    start();
    frame->files().offerRecovery();
    ASSERT_EQ(dialogs.restoreQuestions.size(), 1);
    EXPECT_EQ(codes(), work);
    EXPECT_TRUE(frame->isWindowModified());
}

// ---- Recovery that never loses work ------------------------------------------------

TEST_F(FileUiTest, AnEarlierRunWithThisProcessNumberIsOfferedAndItsFileKept)
{
    // The run before had this very process number (as in a container): its
    // lock file names this process, yet nobody holds it.
    const QString pid = QString::number(QCoreApplication::applicationPid());
    const FieldCodes kept = field({"Same pid", "", "", ""});
    const QString left = leaveRecovery(bytesOf(recovery_bytes({kept, Command::Say, NameChoice::WithName, ""})), pid);
    {
        QFile lock(left + QStringLiteral(".lock"));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        // A lock in the three-line form of pid, application name and host name, which nobody
        // holds.
        lock.write(pid.toLatin1() + "\nGlintmark\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    start();
    const QString own = frame->files().recovery().ownPath();
    // This run takes a different file name, never logo-<pid>., so it cannot take the left file's
    // name.
    EXPECT_NE(QFileInfo(own).fileName(), QFileInfo(left).fileName());
    EXPECT_FALSE(own.contains(QStringLiteral("logo-") + pid + QStringLiteral(".")));
    frame->files().offerRecovery();
    ASSERT_EQ(dialogs.restoreQuestions.size(), 1);
    EXPECT_EQ(codes(), kept);
    // The work is in this run's file at once, and only then the left one goes.
    const std::optional<RecoveryData> ownData = parse_recovery(readFile(own).toStdString());
    ASSERT_TRUE(ownData);
    EXPECT_EQ(ownData->codes, kept);
    EXPECT_FALSE(QFileInfo::exists(left));
    EXPECT_FALSE(QFileInfo::exists(left + QStringLiteral(".lock")));
}

TEST_F(FileUiTest, ARecoveryFolderThatCannotBeWrittenIsSaidOnceAndItsFileStillOffered)
{
    const FieldCodes kept = field({"Read only", "", "", ""});
    const QString left = leaveRecovery(bytesOf(recovery_bytes({kept, Command::Say, NameChoice::WithName, ""})));
    start();
    // The folder answers as a read-only one does for a user who is not root.
    int denied = EACCES;
    frame->files().setRecoveryStore(std::make_unique<RecoveryStore>(
        stateFolder(), [&denied](const std::filesystem::path &) { return denied; }));
    frame->files().offerRecovery();
    ASSERT_EQ(dialogs.restoreQuestions.size(), 1);
    EXPECT_EQ(codes(), kept);
    const QString said = frame->statusLine()->text();
    EXPECT_TRUE(said.contains(QStringLiteral("cannot be kept for recovery"))) << said.toStdString();
    // The reason comes from the error code, and the same text goes to the status line's tip and to
    // vorad_logo's tip.
    EXPECT_TRUE(said.contains(QStringLiteral("Permission denied"))) << said.toStdString();
    EXPECT_EQ(frame->statusLine()->toolTip(), said);
    EXPECT_EQ(frame->vorad_logo->toolTip(), said);
    // Nothing of this run's could be written, so the left file stays.
    EXPECT_TRUE(QFileInfo::exists(left));
    EXPECT_FALSE(QFileInfo::exists(frame->files().recovery().ownPath()));

    // Said once: later failed writes leave the status line to other news.
    paint(120);
    QApplication::setActiveWindow(frame.get());
    // Copy puts news of its own on the status line.
    QTest::keySequence(frame.get(), QKeySequence::Copy);
    const QString news = frame->statusLine()->text();
    ASSERT_NE(news, said);
    keepRecoveryNow();
    // A later failed write does not take the status line back; vorad_logo's tip still says it.
    EXPECT_EQ(frame->statusLine()->text(), news);
    EXPECT_EQ(frame->vorad_logo->toolTip(), said);

    // Once it can be written again, the tip goes and so does the left file.
    denied = 0;
    keepRecoveryNow();
    EXPECT_TRUE(frame->vorad_logo->toolTip().isEmpty());
    EXPECT_TRUE(frame->statusLine()->toolTip().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(frame->files().recovery().ownPath()));
    EXPECT_FALSE(QFileInfo::exists(left));
}

// The restored work could not be removed from the read-only folder, yet a
// clean quit answered for it: the next start offers nothing.
TEST_F(FileUiTest, AFolderThatCannotBeWrittenOffersNothingAfterACleanQuit)
{
    const FieldCodes kept = field({"Read only", "", "", ""});
    const QString left = leaveRecovery(bytesOf(recovery_bytes({kept, Command::Say, NameChoice::WithName, ""})));
    const auto readOnly = [this] {
        frame->files().setRecoveryStore(
            std::make_unique<RecoveryStore>(stateFolder(), [](const std::filesystem::path &) { return EACCES; }));
    };
    start();
    readOnly();
    frame->files().offerRecovery();
    ASSERT_EQ(dialogs.restoreQuestions.size(), 1);
    EXPECT_EQ(codes(), kept);
    // Discard answers every later question, so close ends the run cleanly.
    dialogs.saveChangesDefault = Dialogs::SaveChanges::Discard;
    frame->close();
    stop();
    // The read-only folder keeps the left file after the restore and the clean quit.
    EXPECT_TRUE(QFileInfo::exists(left));
    start();
    readOnly();
    // The clean quit answered for it, so it is not offered again.
    frame->files().offerRecovery();
    EXPECT_TRUE(dialogs.restoreQuestions.isEmpty());
    EXPECT_EQ(frame->session().logo().cells(), blank_field());

    // A file changed since (another run wrote it anew) is offered again.
    stop();
    // Overwritten with new work: a changed file counts as a new left file and is offered again.
    QFile file(left);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytesOf(recovery_bytes({field({"Changed", "", "", ""}), Command::Say, NameChoice::WithName, ""})));
    file.close();
    start();
    readOnly();
    frame->files().offerRecovery();
    EXPECT_EQ(dialogs.restoreQuestions.size(), 1);
}

TEST_F(FileUiTest, ARecoveryFolderBlockedByAFileIsSaid)
{
    // The parent folder exists, but a plain file sits where the recovery folder should be.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(stateFolder()).absolutePath()));
    writeFile(QStringLiteral("state/glintmark"), "a file, not a folder");
    start();
    paint(5);
    keepRecoveryNow();
    const QString said = frame->statusLine()->text();
    EXPECT_TRUE(said.contains(QStringLiteral("cannot be kept for recovery"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("A file is in the way of the folder."))) << said.toStdString();
    EXPECT_EQ(frame->vorad_logo->toolTip(), said);
}

TEST_F(FileUiTest, TwoWindowsStartedTogetherNeverTakeTheSameFile)
{
    for (int i = 0; i < 5; ++i) {
        // Five left files with pids 100 to 104, aged 100, 90, 80, 70 and 60 seconds, so 104 is the
        // newest.
        const QString file = leaveRecovery(bytesOf(recovery_bytes({field({std::string(i + 1, 'W'), "", "", ""}),
                                                                   Command::Say, NameChoice::WithName, ""})),
                                           QString::number(100 + i));
        age(file, 100 - i * 10);
    }
    RecoveryStore first(stateFolder());
    RecoveryStore second(stateFolder());
    // Five files, with the first offer taking kMostOffered and leaving 2 waiting, gives
    // kMostOffered = 3; the second store gets the other 2 with none waiting.
    RecoveryStore::Offer a = first.takeLeft(kMostOffered);
    RecoveryStore::Offer b = second.takeLeft(kMostOffered);
    ASSERT_EQ(a.files.size(), kMostOffered);
    EXPECT_EQ(a.waiting, 2);
    ASSERT_EQ(b.files.size(), 2u);
    EXPECT_EQ(b.waiting, 0);
    QStringList taken;
    for (const RecoveryStore::Offer *offer : {&a, &b})
        for (const RecoveryStore::Left &left : offer->files)
            taken << QFileInfo(left.path).fileName();
    // The newest go to the first to ask; none is taken twice.
    EXPECT_EQ(taken, QStringList({"logo-104.recovery", "logo-103.recovery", "logo-102.recovery",
                                  "logo-101.recovery", "logo-100.recovery"}));
    // Let go unanswered, they are there for the next.
    a = {};
    RecoveryStore third(stateFolder());
    EXPECT_EQ(third.takeLeft(kMostOffered).files.size(), kMostOffered);
}

TEST_F(FileUiTest, AtMostTheNewestFewAreOfferedNamingHowManyMoreWait)
{
    QStringList lefts;
    for (int i = 0; i < 5; ++i) {
        // Each file names a different logo, so the questions can be told apart.
        const std::string file = "/logos/logo" + std::to_string(i) + ".cfg";
        lefts << leaveRecovery(bytesOf(recovery_bytes({field({"W", "", "", ""}), Command::Say,
                                                        NameChoice::WithName, file})),
                               QString::number(200 + i));
        age(lefts.back(), 100 - i * 10); // logo4 is the newest
    }
    start();
    dialogs.restoreAnswers = {Dialogs::Restore::Discard, Dialogs::Restore::Discard, Dialogs::Restore::Discard};
    frame->files().offerRecovery();
    ASSERT_EQ(dialogs.restoreQuestions.size(), static_cast<qsizetype>(kMostOffered));
    // Question q offers logo 4 - q and says 4 - q more wait: the first, for logo4, counts logo3,
    // logo2, logo1 and logo0.
    for (int q = 0; q < 3; ++q) {
        const QString &question = dialogs.restoreQuestions[q];
        EXPECT_TRUE(question.contains(QStringLiteral("/logos/logo%1.cfg").arg(4 - q))) << question.toStdString();
        EXPECT_TRUE(question.contains(QStringLiteral("%1 more unsaved logos").arg(4 - q))) << question.toStdString();
        EXPECT_FALSE(QFileInfo::exists(lefts[4 - q]));
    }
    // The two oldest are beyond the three offers and stay for the next start.
    EXPECT_TRUE(QFileInfo::exists(lefts[0]));
    EXPECT_TRUE(QFileInfo::exists(lefts[1]));

    // The next start: a Restore ends the offers, the last one waits on.
    stop();
    start();
    // With no answer queued logo1 is restored, which ends the offers: one question, logo0 left
    // waiting.
    frame->files().offerRecovery();
    ASSERT_EQ(dialogs.restoreQuestions.size(), 1);
    EXPECT_TRUE(dialogs.restoreQuestions[0].contains(QStringLiteral("/logos/logo1.cfg")));
    EXPECT_TRUE(dialogs.restoreQuestions[0].contains(QStringLiteral("1 more unsaved logo from an earlier run waits")));
    EXPECT_TRUE(frame->isWindowModified());
    EXPECT_FALSE(QFileInfo::exists(lefts[1]));
    EXPECT_TRUE(QFileInfo::exists(lefts[0]));
}

TEST_F(FileUiTest, SaveToAFileNamedByRestoredWorkAsksFirst)
{
    // The same check for work handed over and for work from a recovery file, each in a frame of
    // its own.
    for (const bool handedOver : {false, true}) {
        SCOPED_TRACE(handedOver ? "hand-over file" : "recovery file");
        saveToANamedFile(handedOver);
        stop();
        if (::testing::Test::HasFailure())
            return;
    }
}

void FileUiTest::saveToANamedFile(bool handedOver)
{
    writeScript(QStringLiteral("Named.cfg"), kOpened);
    const QString named = path(QStringLiteral("Named.cfg"));
    // Work whose data names Named.cfg, a file that holds kOpened.
    const RecoveryData work{field({"Restored", "", "", ""}), Command::Say, NameChoice::WithName,
                            named.toStdString()};
    start();
    if (handedOver) {
        // The handover is written and then loaded by restoreLogo, in place of the recovery offer.
        const std::optional<QString> handed = write_handover(work);
        ASSERT_TRUE(handed);
        ASSERT_TRUE(frame->restoreLogo(*handed));
    } else {
        leaveRecovery(bytesOf(recovery_bytes(work)));
        frame->files().offerRecovery();
    }
    ASSERT_TRUE(frame->isWindowModified());
    QApplication::setActiveWindow(frame.get());

    // Cancelled: the file stays as it was, the work unsaved.
    QTest::keySequence(frame.get(), QKeySequence::Save);
    ASSERT_EQ(dialogs.saveOverQuestions.size(), 1);
    EXPECT_TRUE(dialogs.saveOverQuestions[0].contains(named)) << dialogs.saveOverQuestions[0].toStdString();
    EXPECT_TRUE(dialogs.saveOverQuestions[0].contains(QStringLiteral("not opened or saved in this run")));
    EXPECT_EQ(readFile(named), scriptFile(kOpened));
    EXPECT_TRUE(frame->isWindowModified());

    // Replace: written; from then on it is this run's file and nothing is asked.
    dialogs.saveOverAnswers = {true};
    QTest::keySequence(frame.get(), QKeySequence::Save);
    EXPECT_EQ(readFile(named), scriptFile(codes()));
    EXPECT_FALSE(frame->isWindowModified());
    paint(90);
    QTest::keySequence(frame.get(), QKeySequence::Save);
    // After the replace the file counts as this run's: the next Save asks nothing, and the count
    // stays at 2.
    EXPECT_EQ(dialogs.saveOverQuestions.size(), 2);
    EXPECT_EQ(readFile(named), scriptFile(codes()));
}

TEST_F(FileUiTest, SaveAsksBeforeReplacingAFileAnotherProgramChanged)
{
    writeScript(QStringLiteral("Logo.cfg"), kOpened);
    const QString logo = path(QStringLiteral("Logo.cfg"));
    const QByteArray theirs = scriptFile(field({"Theirs", "", "", ""}));
    start();
    open(QStringLiteral("Logo.cfg"));
    paint(70);
    // Another program writes the file after it was opened.
    writeFile(QStringLiteral("Logo.cfg"), theirs);

    // With no answer queued Save declines to replace it: their bytes stay and the work stays
    // unsaved.
    frame->actions().saveAction->trigger();
    ASSERT_EQ(dialogs.saveOverQuestions.size(), 1);
    EXPECT_TRUE(dialogs.saveOverQuestions[0].contains(logo));
    EXPECT_TRUE(dialogs.saveOverQuestions[0].contains(QStringLiteral("changed by another program")));
    EXPECT_EQ(readFile(logo), theirs);
    EXPECT_TRUE(frame->isWindowModified());

    dialogs.saveOverAnswers = {true};
    frame->actions().saveAction->trigger();
    EXPECT_EQ(readFile(logo), scriptFile(codes()));
    EXPECT_FALSE(frame->isWindowModified());
    // Its own write is no change by another program.
    paint(71);
    // The frame's own write does not count as a change, so this Save asks nothing.
    frame->actions().saveAction->trigger();
    EXPECT_EQ(dialogs.saveOverQuestions.size(), 2);
    EXPECT_EQ(readFile(logo), scriptFile(codes()));
}

TEST_F(FileUiTest, AVeryLongPathInAQuestionIsElidedInTheMiddle)
{
    // A folder path of 2001 characters, far past the limit a question shows.
    const QString folder = QStringLiteral("/") + QStringLiteral("deep/").repeated(400);
    const QString file = folder + QStringLiteral("TheLogo.cfg");
    leaveRecovery(bytesOf(recovery_bytes({field({"Long", "", "", ""}), Command::Say, NameChoice::WithName,
                                          file.toStdString()})));
    start();
    frame->files().offerRecovery();
    ASSERT_EQ(dialogs.restoreQuestions.size(), 1);
    const QString &question = dialogs.restoreQuestions[0];
    // The question's own words (with the time of the last change) and the
    // shortened path: never the whole path.
    EXPECT_LT(question.size(), 150 + kQuestionPathLength);
    EXPECT_TRUE(question.contains(QStringLiteral("/deep/deep/"))) << question.toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral("...")));
    EXPECT_TRUE(question.contains(QStringLiteral("TheLogo.cfg"))) << question.toStdString();

    // The shortening itself: short paths stay, long ones keep both ends.
    for (const int length : {1, kQuestionPathLength, kQuestionPathLength + 1, 5000}) {
        // Half "a", half "b": for 5000, 2500 of each, so a shortened path must keep its start and
        // its end.
        const QString path = QStringLiteral("a").repeated(length / 2) + QStringLiteral("b").repeated(length - length / 2);
        const QString shown = elidedPath(path);
        if (length <= kQuestionPathLength) {
            EXPECT_EQ(shown, path);
            continue;
        }
        // A path over the limit is cut to exactly kQuestionPathLength characters; one at the limit
        // stays whole.
        EXPECT_EQ(shown.size(), kQuestionPathLength) << length;
        EXPECT_TRUE(shown.startsWith(QLatin1Char('a')) && shown.endsWith(QLatin1Char('b'))) << length;
    }
    // A character outside the first plane is never cut in half.
    const QString snowmen = QString::fromUtf8("\xF0\x9F\x98\x80").repeated(200);
    const QString shown = elidedPath(snowmen);
    // The path survives a round trip through UTF-8 unchanged, and neither end holds half of a
    // surrogate pair.
    EXPECT_EQ(QString::fromUtf8(shown.toUtf8()), shown);
    EXPECT_FALSE(shown.front().isLowSurrogate());
    EXPECT_FALSE(shown.back().isHighSurrogate());
}

TEST_F(FileUiTest, OpenRecentDropsAnEntryThatFailsToOpen)
{
    for (const char *name : {"gone.cfg", "broken.cfg", "kept.cfg"})
        writeScript(QString::fromLatin1(name), kOpened);
    start();
    for (const char *name : {"gone.cfg", "broken.cfg", "kept.cfg"})
        open(QString::fromLatin1(name));
    ASSERT_EQ(settings::recentFiles().size(), 3);
    // One file removed and one made unreadable, after both are on the list.
    QFile::remove(path(QStringLiteral("gone.cfg")));
    writeFile(QStringLiteral("broken.cfg"), "shout \"no\"\r\n");
    for (const char *name : {"gone.cfg", "broken.cfg"}) {
        SCOPED_TRACE(name);
        const QString file = path(QString::fromLatin1(name));
        dialogs.messages.clear();
        emit frame->actions().recentMenu->aboutToShow();
        // The entry is found by the path its text ends with, then triggered.
        for (QAction *entry : frame->actions().recentMenu->actions())
            if (entry->text().endsWith(file)) {
                entry->trigger();
                break;
            }
        EXPECT_EQ(dialogs.messages.size(), 1);
        // A failed open gives one message and drops the entry from the settings and from the menu.
        EXPECT_FALSE(settings::recentFiles().contains(file));
        EXPECT_FALSE(recentEntries().join('\n').contains(file));
    }
    // Only the file that still opens stays.
    EXPECT_EQ(settings::recentFiles(), QStringList{path(QStringLiteral("kept.cfg"))});
}

TEST_F(FileUiTest, TheRecoveryOfferShowsWhenTheWorkWasLastChangedAndAPictureOfIt)
{
    const FieldCodes kept = field({"", "Seen", "", ""});
    const QString left = leaveRecovery(bytesOf(recovery_bytes({kept, Command::Say, NameChoice::WithName, ""})));
    // Aged three hours, so the time shown is clearly that of the last change and not now.
    age(left, 3 * 3600);
    const QDateTime changed = QFileInfo(left).lastModified();
    start();
    dialogs.restoreAnswers = {Dialogs::Restore::Discard};
    frame->files().offerRecovery();
    ASSERT_EQ(dialogs.restoreQuestions.size(), 1);
    // The time is shown in the locale's short format.
    EXPECT_TRUE(dialogs.restoreQuestions[0].contains(QLocale().toString(changed, QLocale::ShortFormat)))
        << dialogs.restoreQuestions[0].toStdString();
    ASSERT_EQ(dialogs.restorePictures.size(), 1);
    EXPECT_EQ(dialogs.restorePictures[0], render::logo_image(kept, 1));
    // The picture is the kept work, not a blank field.
    EXPECT_NE(dialogs.restorePictures[0], render::logo_image(blank_field_codes(), 1));
}
