// The recovery file of unsaved work, and the session's steps that bring a
// logo in from a file: opening, a new logo, restoring after a crash.

#include "core/consolecode.h"
#include "core/filelock.h"
#include "document/recovery.h"
#include "document/recoveryfolder.h"
#include "document/session.h"

#include "support.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <random>
#include <set>
#include <string>

#include <unistd.h>

using namespace glintmark;
using glintmark::testing::TempDir;
using glintmark::testing::write_file;
namespace fs = std::filesystem;

namespace {

FieldCodes randomCodes(unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    FieldCodes codes{};
    for (Code &code : codes) {
        // Only codes a say text can hold; the others refuse the file.
        do
            code = static_cast<Code>(byte(rng));
        while (console_code_problem(code));
    }
    return codes;
}

// The bytes of a sound recovery file with one piece replaced.
std::string replaced(std::string bytes, std::string_view from, std::string_view to)
{
    const std::size_t at = bytes.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? bytes : bytes.replace(at, from.size(), to);
}

} // namespace

// ---- The recovery file --------------------------------------------------------

TEST(Recovery, EveryOptionCodeAndFileNameComesBack)
{
    const std::string files[] = {
        "",
        "/home/user/Logo.cfg",
        "/tmp/with space/ünïcode ☃.cfg",
        "relative/name.cfg",
        "/tmp/file with \"quotes\" and \\backslash\\ and \r.cfg",
        "/tmp/a new\nline.cfg",
        "/tmp/ends in a backslash\\",
        "end",
    };
    unsigned seed = 1;
    for (const Command command : {Command::Say, Command::SayTeam}) {
        for (const NameChoice name : {NameChoice::WithName, NameChoice::WithoutName}) {
            for (const std::string &file : files) {
                const RecoveryData data{randomCodes(seed++), command, name, file};
                const std::string bytes = recovery_bytes(data);
                const std::optional<RecoveryData> back = parse_recovery(bytes);
                ASSERT_TRUE(back) << "file \"" << file << "\"\n" << bytes;
                EXPECT_EQ(*back, data) << "file \"" << file << "\"";
            }
        }
    }
    // The extremes of a code a say text can hold, and the start-up logo.
    FieldCodes edges = blank_field_codes();
    edges[0] = 1;
    edges[159] = 255;
    for (const RecoveryData &data : {RecoveryData{}, RecoveryData{edges, Command::Say, NameChoice::WithName, "x"}}) {
        const std::optional<RecoveryData> back = parse_recovery(recovery_bytes(data));
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, data);
    }
}

TEST(Recovery, RefusesEveryDamagedFile)
{
    FieldCodes codes = blank_field_codes();
    codes[0] = 65;
    codes[41] = 7;
    const std::string good = recovery_bytes({codes, Command::SayTeam, NameChoice::WithoutName, "/tmp/Logo.cfg"});
    ASSERT_TRUE(parse_recovery(good));
    std::string blankRow = "32";
    for (int column = 1; column < 40; ++column)
        blankRow += " 32";
    blankRow += '\n';
    ASSERT_NE(good.find(blankRow), std::string::npos);

    struct Damaged {
        const char *what;
        std::string bytes;
    };
    const Damaged cases[] = {
        {"empty", ""},
        {"only a new line", "\n"},
        {"another format", replaced(good, "glintmark recovery 1", "glintmark recovery 2")},
        {"no first line", good.substr(good.find('\n') + 1)},
        {"cut in the middle", good.substr(0, good.size() / 2)},
        {"cut before the end line", good.substr(0, good.size() - 4)},
        {"no end line", replaced(good, "end\n", "")},
        {"another last line", replaced(good, "end\n", "fin\n")},
        {"a line after the end", good + "end\n"},
        {"unknown command", replaced(good, "say_team without-name", "shout without-name")},
        {"unknown name choice", replaced(good, "say_team without-name", "say_team maybe-name")},
        {"options missing", replaced(good, "say_team without-name\n", "\n")},
        {"no file line", replaced(good, "file /tmp/Logo.cfg", "name /tmp/Logo.cfg")},
        {"file line without its space", replaced(good, "file /tmp/Logo.cfg", "file")},
        {"a file ending in a lone backslash", replaced(good, "Logo.cfg", "Logo.cfg\\")},
        {"an unknown escape in the file", replaced(good, "Logo.cfg", "Lo\\tgo.cfg")},
        {"a NUL in the file", replaced(good, "Logo.cfg", std::string("Lo\0go.cfg", 9))},
        {"a code over 255", replaced(good, "65 ", "256 ")},
        {"a negative code", replaced(good, "65 ", "-1 ")},
        {"a signed code", replaced(good, "65 ", "+65 ")},
        {"a code that is no number", replaced(good, "65 ", "A ")},
        {"a code with letters after it", replaced(good, "65 ", "65x ")},
        {"an empty code", replaced(good, "65 ", " ")},
        {"two blanks between codes", replaced(good, "65 ", "65  ")},
        {"a tab between codes", replaced(good, "65 ", "65\t")},
        {"a row of 39 codes", replaced(good, blankRow, blankRow.substr(3))},
        {"a row of 41 codes", replaced(good, blankRow, "32 " + blankRow)},
        {"a blank at the row's end", replaced(good, blankRow, blankRow.substr(0, blankRow.size() - 1) + " \n")},
        {"three rows", replaced(good, blankRow, "")},
        {"five rows", replaced(good, blankRow, blankRow + blankRow)},
        {"CR LF line ends", [&] {
             std::string crlf;
             for (char c : good)
                 crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
             return crlf;
         }()},
        {"a huge number", replaced(good, "65 ", "99999999999999999999999 ")},
    };
    for (const Damaged &c : cases) {
        EXPECT_FALSE(parse_recovery(c.bytes)) << c.what;
    }
}

// ---- Opening, a new logo, restoring -------------------------------------------

class LogoFileSession : public ::testing::Test {
protected:
    Session session;

    void paint(int k)
    {
        session.pickLetter(29); // "A"
        session.pressField(k);
        session.releaseField();
    }

    static FieldCodes opened()
    {
        FieldCodes codes = blank_field_codes();
        codes[0] = 'H';
        codes[1] = 'i';
        codes[45] = 145;
        codes[80] = 7;   // no picture: kept as it is
        codes[159] = 200;
        return codes;
    }
};

TEST_F(LogoFileSession, OpeningIsOneStepThatLeavesTheLogoSaved)
{
    paint(3);
    paint(4);
    ASSERT_TRUE(session.isModified());
    const FieldCodes before = session.logo().codes();

    session.openLogo(opened(), Command::SayTeam, NameChoice::WithoutName, "/tmp/Opened.cfg");
    EXPECT_EQ(session.logo().codes(), opened());
    EXPECT_FALSE(session.isModified());
    EXPECT_EQ(session.options(), (Session::LogoOptions{Command::SayTeam, NameChoice::WithoutName}));
    EXPECT_EQ(session.logoFile(), "/tmp/Opened.cfg");
    Scripts expected;
    rebuild_scripts(opened(), expected);
    EXPECT_EQ(session.logo().scripts(), expected);
    // A code without a picture keeps its code and shows the placeholder.
    EXPECT_EQ(session.logo().cell(80), cell_for_code(7));

    // One undo gives back the field from before the open, as unsaved work.
    session.undo();
    EXPECT_EQ(session.logo().codes(), before);
    EXPECT_TRUE(session.isModified());
    // Redo back to the opened state: saved again.
    session.redo();
    EXPECT_EQ(session.logo().codes(), opened());
    EXPECT_FALSE(session.isModified());
    // The strokes before it are still there to undo.
    session.undo();
    session.undo();
    EXPECT_EQ(session.logo().cell(4).code, kBlankCode);
    EXPECT_EQ(session.logo().cell(3).code, 'A');
}

TEST_F(LogoFileSession, AnEditAfterOpeningAndItsUndoFollowTheSavedState)
{
    session.openLogo(opened(), Command::Say, NameChoice::WithName, "/tmp/Opened.cfg");
    paint(10);
    EXPECT_TRUE(session.isModified());
    session.undo();
    EXPECT_FALSE(session.isModified());
    // Saving after an edit moves the saved state there.
    session.redo();
    session.logoSaved("/tmp/Other.cfg", false);
    EXPECT_FALSE(session.isModified());
    EXPECT_EQ(session.logoFile(), "/tmp/Opened.cfg") << "the Save button keeps the logo's file";
    session.undo();
    EXPECT_TRUE(session.isModified());
    session.redo();
    session.logoSaved("/tmp/Own.cfg", true);
    EXPECT_EQ(session.logoFile(), "/tmp/Own.cfg");
}

TEST_F(LogoFileSession, NewLogoClearsHistoryOptionsAndFile)
{
    session.openLogo(opened(), Command::SayTeam, NameChoice::WithoutName, "/tmp/Opened.cfg");
    paint(10);
    ASSERT_TRUE(session.isModified());

    session.newLogo();
    EXPECT_EQ(session.logo().cells(), blank_field());
    EXPECT_EQ(session.logo().scripts(), blank_scripts());
    EXPECT_FALSE(session.isModified());
    EXPECT_FALSE(session.canUndo());
    EXPECT_FALSE(session.canRedo());
    EXPECT_EQ(session.options(), Session::LogoOptions{});
    EXPECT_TRUE(session.logoFile().empty());
    EXPECT_EQ(session.recoveryData(), RecoveryData{});
}

TEST_F(LogoFileSession, RestoredWorkStaysUnsaved)
{
    const RecoveryData data{opened(), Command::SayTeam, NameChoice::WithoutName, "/tmp/Opened.cfg"};
    session.restoreLogo(data);
    EXPECT_EQ(session.logo().codes(), opened());
    EXPECT_TRUE(session.isModified());
    EXPECT_EQ(session.logoFile(), "/tmp/Opened.cfg");
    EXPECT_EQ(session.options(), (Session::LogoOptions{Command::SayTeam, NameChoice::WithoutName}));
    EXPECT_EQ(session.recoveryData(), data);
    // It is one step, and undoing it does not make the logo's file blank.
    session.undo();
    EXPECT_EQ(session.logo().cells(), blank_field());
    EXPECT_TRUE(session.isModified());
    session.redo();
    EXPECT_EQ(session.logo().codes(), opened());
    EXPECT_TRUE(session.isModified());
    session.logoSaved("/tmp/Opened.cfg", true);
    EXPECT_FALSE(session.isModified());
}

TEST_F(LogoFileSession, RestoredWorkThatLooksLikeTheStartStaysUnsaved)
{
    // Work kept from a logo whose file was emptied by Reset: the codes equal
    // the start-up field, yet it is unsaved work on that file.
    const RecoveryData data{blank_field_codes(), Command::SayTeam, NameChoice::WithName, "/tmp/Opened.cfg"};
    session.restoreLogo(data);
    EXPECT_TRUE(session.isModified());
    EXPECT_EQ(session.recoveryData(), data);
}

// ---- Names, locks and the order of offers ----------------------------------------

TEST(RecoveryFolder, EachRunsFileHasANameOfItsOwn)
{
    // 2026-12-13 18:37:24 UTC.
    constexpr std::int64_t start = 1797187044;
    EXPECT_EQ(recovery_file_name(start, "k3j9xq2a"), "logo-20261213-183724-k3j9xq2a.recovery");
    // Two runs that start in the same second still differ.
    std::set<std::string> names;
    for (int run = 0; run < 50; ++run) {
        const std::string random = recovery_random_part();
        EXPECT_EQ(random.size(), 8u);
        names.insert(recovery_file_name(start, random));
    }
    EXPECT_EQ(names.size(), 50u);
    for (const std::string &name : names)
        EXPECT_TRUE(is_recovery_file_name(name)) << name;

    struct Case {
        const char *name;
        bool recovery;
    };
    const Case cases[] = {
        {"logo-4242.recovery", true}, // an earlier version's
        {"logo-20261213-183724-k3j9xq2a.recovery", true},
        {"logo-4242.recovery.lock", false},
        {"logo-4242.recovery.damaged-20261213-183724", false},
        {"logo-.recovery", false},
        {"Logo.cfg", false},
        {".glintmark-Ab12Cd.tmp", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(is_recovery_file_name(c.name), c.recovery) << c.name;
    EXPECT_EQ(recovery_lock_name("logo-1.recovery"), "logo-1.recovery.lock");
}

TEST(RecoveryFolder, OffersGoNewestFirstWithoutTheRunsOwnFile)
{
    const std::vector<LeftRecoveryFile> files = {
        {"logo-b.recovery", 200}, {"logo-own.recovery", 900}, {"logo-a.recovery", 300},
        {"logo-c.recovery", 200}, {"logo-x.recovery.lock", 999}, {"notes.txt", 500},
        {"logo-d.recovery", 100},
    };
    EXPECT_EQ(recovery_offer_order(files, "logo-own.recovery"),
              (std::vector<std::string>{"logo-a.recovery", "logo-c.recovery", "logo-b.recovery",
                                        "logo-d.recovery"}));
    EXPECT_TRUE(recovery_offer_order({}, "logo-own.recovery").empty());
}

TEST(FileLockTest, OneHolderAtATimeAndALeftLockFileIsFree)
{
    TempDir dir;
    const fs::path path = dir.path() / "logo-1.recovery.lock";
    std::optional<FileLock> first = FileLock::take(path);
    ASSERT_TRUE(first);
    EXPECT_TRUE(fs::exists(path));
    // A second holder in this process is refused as another run would be.
    errno = 0;
    EXPECT_FALSE(FileLock::take(path));
    EXPECT_EQ(errno, EWOULDBLOCK);
    first.reset();
    EXPECT_TRUE(fs::exists(path)) << "letting go keeps the file";

    // A lock file a dead run left, naming any process (this one too), is
    // free: only a living holder counts.
    write_file(path, std::to_string(::getpid()) + "\nglintmark\n" + "localhost\n");
    std::optional<FileLock> again = FileLock::take(path);
    ASSERT_TRUE(again);
    again->removeAndRelease();
    EXPECT_FALSE(fs::exists(path));

    // Without `create` a missing lock file is not made.
    errno = 0;
    EXPECT_FALSE(FileLock::take(path, false));
    EXPECT_EQ(errno, ENOENT);
    EXPECT_FALSE(fs::exists(path));
    // A link is never followed to make or lock a file elsewhere.
    fs::create_symlink(dir.path() / "elsewhere", path);
    EXPECT_FALSE(FileLock::take(path));
    EXPECT_FALSE(fs::exists(dir.path() / "elsewhere"));
}
