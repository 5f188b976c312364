// Start-up against whatever users may have put into their predefs folder:
// start-up must finish, list exactly the sound characters in order, and name
// the files it skipped in one message.

#include "fake_dialogs.h"
#include "ui/dialogs.h"
#include "ui/mainframe.h"

#include <QListWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

using namespace glintmark;
using namespace glintmark::ui;
namespace fs = std::filesystem;

namespace {


// Builds the text of a .pd file as CRLF lines: 40 values (the first is code, the other 39 are 32),
// then width, height and two empty lines. For example, pdText(65, 1, 1) gives "65", 39 lines of
// "32", "1", "1" and the two blank lines.
std::string pdText(int code, int width, int height)
{
    std::string text;
    for (int k = 0; k < 40; ++k)
        text += std::to_string(k == 0 ? code : 32) + "\r\n";
    return text + std::to_string(width) + "\r\n" + std::to_string(height) + "\r\n\r\n\r\n";
}

// Binary mode keeps the CRLF line ends byte for byte. The temporary stream closes at the end of
// the statement, so the file is complete before the caller reads it.
void writeBytes(const fs::path &p, const std::string &bytes)
{
    std::ofstream(p, std::ios::binary) << bytes;
}

std::string garbage(std::size_t size)
{
    // The fixed seed gives the same bytes on every run, so any failure repeats.
    std::mt19937 rng(7);
    std::string bytes(size, '\0');
    for (char &c : bytes)
        c = static_cast<char>(rng());
    return bytes;
}

// Gives each test a fresh folder with an empty predefs subfolder; startUp opens that folder as the
// program's own.
class HostileFolder : public ::testing::Test {
protected:
    fs::path dir;
    fs::path predefs;
    FakeDialogs dialogs;

    void SetUp() override
    {
        // The process id and test name keep concurrent runs and this file's tests out of each
        // other's folders. remove_all then clears anything an earlier run with the same name left
        // behind.
        dir = fs::temp_directory_path() / ("glintmark_hostile_" + std::to_string(::getpid()) + "_"
                                           + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        predefs = dir / "predefs";
        fs::create_directories(predefs);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Starts the program in the folder the way it starts for real.
    QStringList startUp()
    {
        MainFrame frame(dialogs, dir);
        frame.show();
        // Skipped files are reported after the window is shown, and that one message lands in
        // dialogs.messages for the tests to read.
        frame.reportSkippedFiles();
        QStringList names;
        auto *list = frame.findChild<QListWidget *>(QStringLiteral("predef_list"));
        // If there is no list, the result stays empty, so the comparison fails instead of
        // crashing.
        for (int i = 0; list && i < list->count(); ++i)
            names << list->item(i)->text();
        return names;
    }
};

struct Case {
    const char *what;
    std::string file;                                  // the hostile entry's file name
    std::function<void(const fs::path &)> make;       // makes it at that path
    bool listed;                                       // a sound character after all
};

const std::vector<Case> &cases()
{
    // Built once on first call and shared by the tests that walk it. The /dev/zero link and the
    // FIFO have no end a reader could reach, so start-up finishing shows they are not read to the
    // end. 6 << 20 is 6291456 bytes, and the 23-digit code is beyond any 64-bit integer.
    static const std::vector<Case> all = {
        {"empty file", "empty.pd", [](const fs::path &p) { writeBytes(p, ""); }, false},
        {"41 values", "short.pd",
         [](const fs::path &p) {
             // Cuts just before the width line: the first "1\r\n1\r\n" is where width and height
             // begin, since no earlier line ends in 1. What is left is the 40 values and an empty
             // line.
             std::string t = pdText(65, 1, 1);
             writeBytes(p, t.substr(0, t.find("1\r\n1\r\n")) + "\r\n");
         },
         false},
        {"letters", "letters.pd", [](const fs::path &p) { writeBytes(p, std::string(42 * 4, 'x')); }, false},
        {"binary garbage", "garbage.pd", [](const fs::path &p) { writeBytes(p, garbage(3000)); }, false},
        {"negative code", "negative.pd", [](const fs::path &p) { writeBytes(p, pdText(-5, 1, 1)); }, false},
        {"huge code", "huge.pd",
         [](const fs::path &p) { writeBytes(p, pdText(1, 1, 1).replace(0, 1, "99999999999999999999999")); },
         false},
        {"width 11", "wide.pd", [](const fs::path &p) { writeBytes(p, pdText(65, 11, 1)); }, false},
        {"height 5", "tall.pd", [](const fs::path &p) { writeBytes(p, pdText(65, 1, 5)); }, false},
        {"link to an endless device", "zero.pd",
         [](const fs::path &p) { fs::create_symlink("/dev/zero", p); }, false},
        {"FIFO", "pipe.pd", [](const fs::path &p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, false},
        {"several MiB without line ends", "bigjunk.pd",
         [](const fs::path &p) { writeBytes(p, std::string(6 << 20, '7')); }, false},
        {"several MiB after a sound start", "bigtail.pd",
         [](const fs::path &p) { writeBytes(p, pdText(66, 1, 1) + garbage(6 << 20)); }, true},
        {"name of two characters", "ab", [](const fs::path &p) { writeBytes(p, pdText(65, 1, 1)); }, false},
        {"name that is not UTF-8", "\xff\xfe_name.pd",
         [](const fs::path &p) { writeBytes(p, pdText(67, 1, 1)); }, true},
    };
    return all;
}

} // namespace

TEST_F(HostileFolder, EachDamagedEntryIsSkippedAndNamedOnce)
{
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.what);
        // The loop runs inside a single test, so each case rebuilds the folder by hand and holds
        // only good.pd plus its own entry.
        TearDown();
        SetUp();
        // dialogs is a fixture member and would otherwise still hold the previous case's messages.
        dialogs.messages.clear();
        writeBytes(predefs / "good.pd", pdText(65, 1, 1));
        c.make(predefs / c.file);
        const QStringList names = startUp();
        if (c.listed) {
            // Sorted by name: "bigtail" before "good", the non-UTF-8 name after it.
            const QString entry = QString::fromUtf8(c.file.substr(0, c.file.size() - 3).c_str());
            // std::string compares bytes as unsigned, so "bigtail.pd" sorts before "good.pd" ('b'
            // < 'g'), and the name starting with 0xFF sorts after it.
            const QStringList expected = c.file < std::string("good.pd")
                ? QStringList{entry, QStringLiteral("good")}
                : QStringList{QStringLiteral("good"), entry};
            EXPECT_EQ(names, expected);
            EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
        } else {
            EXPECT_EQ(names, QStringList{QStringLiteral("good")});
            ASSERT_EQ(dialogs.messages.size(), 1);
            EXPECT_TRUE(dialogs.messages.first().contains(QString::fromUtf8(c.file.c_str())))
                << dialogs.messages.first().toStdString();
        }
    }
}

TEST_F(HostileFolder, EverythingAtOnceListsTheSoundFilesInOrder)
{
    for (const Case &c : cases())
        c.make(predefs / c.file);
    // A directory with the .pd ending must be neither listed nor named in the message.
    fs::create_directory(predefs / "folder.pd");
    writeBytes(predefs / "Good.pd", pdText(65, 1, 1));
    writeBytes(predefs / "apple.pd", pdText(66, 1, 1));
    const QStringList names = startUp();
    // The four are apple, bigtail, Good and the non-UTF-8 name. apple ahead of Good shows the
    // order ignores case, since bytewise 'G' would come before 'a'.
    ASSERT_EQ(names.size(), 4);
    EXPECT_EQ(names[0], QStringLiteral("apple"));
    EXPECT_EQ(names[1], QStringLiteral("bigtail"));
    EXPECT_EQ(names[2], QStringLiteral("Good"));
    ASSERT_EQ(dialogs.messages.size(), 1);
    for (const Case &c : cases()) {
        if (!c.listed) {
            EXPECT_TRUE(dialogs.messages.first().contains(QString::fromUtf8(c.file.c_str()))) << c.what;
        }
    }
    EXPECT_FALSE(dialogs.messages.first().contains(QStringLiteral("folder.pd")));
}

TEST_F(HostileFolder, PastOneHundredAndOneTheRestAreNamed)
{
    // Writes 105 sound files, c000 to c104; %03d pads the numbers so name order matches number
    // order.
    for (int i = 0; i < 105; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "c%03d.pd", i);
        writeBytes(predefs / name, pdText(65, 1, 1));
    }
    const QStringList names = startUp();
    // Only the first 101, c000 to c100, are listed. The one message names c101 to c104 and not
    // c100.
    ASSERT_EQ(names.size(), 101);
    EXPECT_EQ(names.first(), QStringLiteral("c000"));
    EXPECT_EQ(names.last(), QStringLiteral("c100"));
    ASSERT_EQ(dialogs.messages.size(), 1);
    for (int i = 101; i < 105; ++i)
        EXPECT_TRUE(dialogs.messages.first().contains(QStringLiteral("c%1.pd").arg(i))) << i;
    EXPECT_FALSE(dialogs.messages.first().contains(QStringLiteral("c100.pd")));
}
