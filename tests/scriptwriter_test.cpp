/*
 * Tests write_logo_script and logo_saved_message against real files in a fresh temporary folder
 * per test. Each test builds Scripts, either blank or rebuilt from field codes, writes them for a
 * chosen Command and NameChoice, and reads the bytes back. The checks cover three things: the file
 * is exactly the picked script plus one CRLF, an old file is replaced whole with no temporary file
 * left beside it, and refused paths give a reason while an existing file survives a failing write.
 * A FileWriter subclass whose write always fails lets the last case cover a failed write without
 * filling a disk.
 */
#include "script/scriptwriter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace glintmark;
namespace fs = std::filesystem;

namespace {

// Gives each test its own directory under the system temp folder. It is cleared on construction in
// case an earlier run left one of the same name, and removed again in the destructor.
class TempFolder {
public:
    TempFolder()
    {
        // The process id keeps parallel test processes apart, and the counter keeps folders of one
        // process apart; pid 4321 gives glintmark_test_4321_0, then glintmark_test_4321_1.
        path_ = fs::temp_directory_path() / ("glintmark_test_" + std::to_string(::getpid()) + "_" +
                                             std::to_string(counter_++));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path &path() const { return path_; }

private:
    // Shared by every TempFolder in the process and advanced once per construction, so no two
    // folders in one run get the same name.
    static inline int counter_ = 0;
    fs::path path_;
};

std::string readAll(const fs::path &p)
{
    std::ifstream in(p, std::ios::binary);
    // Binary mode keeps the CR LF pairs as written; a file that cannot be opened reads as an empty
    // string.
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeRaw(const fs::path &p, const std::string &bytes)
{
    // The temporary stream is flushed and closed at the end of this statement, so the bytes are on
    // disk before the next call.
    std::ofstream(p, std::ios::binary) << bytes;
}

// Passed as the writer argument of write_logo_script. It reports failure without touching the
// disk, so the test can check that the existing file keeps its old content.
struct FailingWriter : FileWriter {
    FileResult write(const fs::path &, std::string_view) override { return FileResult::failure("The disk is full."); }
};

} // namespace

TEST(WriteLogoScript, WritesTheChosenTextAndOneMoreLineEnd)
{
    TempFolder dir;
    Scripts scripts = blank_scripts();
    const struct {
        Command command;
        NameChoice name;
        std::size_t size;
    } cases[] = {
        {Command::Say, NameChoice::WithName, 194},
        {Command::SayTeam, NameChoice::WithName, 214},
        {Command::Say, NameChoice::WithoutName, 198},
        {Command::SayTeam, NameChoice::WithoutName, 218},
    };
    for (const auto &c : cases) {
        // The same name every iteration, so each case also replaces the previous case's file.
        const fs::path file = dir.path() / "Logo.cfg";
        ASSERT_TRUE(write_logo_script(file, scripts, c.command, c.name));
        const std::string bytes = readAll(file);
        EXPECT_EQ(bytes.size(), c.size);
        EXPECT_EQ(bytes, scripts.pick(c.command, c.name) + "\r\n");
        // The last four bytes are two CRLFs: the picked script already ends in one, and the writer
        // adds one more.
        EXPECT_EQ(bytes.substr(bytes.size() - 4), "\r\n\r\n");
    }
}

TEST(WriteLogoScript, ReplacesAnExistingFileWholeAndKeepsHighBytes)
{
    TempFolder dir;
    const fs::path file = dir.path() / "my logo.cfg";
    // Far longer than the 194 bytes written, so a write that did not truncate would leave a tail
    // of 'x' and fail the size check.
    writeRaw(file, std::string(5000, 'x'));
    FieldCodes cells = blank_field_codes();
    // Codes above 127 must reach the file as single unchanged bytes, not be sign-mangled or
    // re-encoded.
    cells[0] = 255;
    cells[1] = 128;
    Scripts scripts;
    rebuild_scripts(cells, scripts);
    ASSERT_TRUE(write_logo_script(file, scripts, Command::Say, NameChoice::WithName));
    // A second write over the file it just made must succeed too.
    ASSERT_TRUE(write_logo_script(file, scripts, Command::Say, NameChoice::WithName));
    const std::string bytes = readAll(file);
    EXPECT_EQ(bytes.size(), 194u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[5]), 255);
    EXPECT_EQ(static_cast<unsigned char>(bytes[6]), 128);
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(WriteLogoScript, FailuresSayWhyAndLeaveTheOldFile)
{
    TempFolder dir;
    const Scripts scripts = blank_scripts();
    const fs::path existing = dir.path() / "Logo.cfg";
    writeRaw(existing, "old content");
    fs::create_directory(dir.path() / "folder.cfg");
    writeRaw(dir.path() / "plainfile", "x");

    const struct {
        fs::path path;
        const char *reason;
    } cases[] = {
        {dir.path() / "missing" / "Logo.cfg", "folder does not exist"},
        {dir.path() / "folder.cfg", "folder of that name is in the way"},
        {dir.path() / "plainfile" / "Logo.cfg", "file is in the way"},
        {fs::path(), "No file name"},
    };
    for (const auto &c : cases) {
        const FileResult result = write_logo_script(c.path, scripts, Command::Say, NameChoice::WithName);
        EXPECT_FALSE(result.ok) << c.path;
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
    }
    FailingWriter failing;
    // The existing file is the target, so a failed write must leave "old content" exactly as it
    // was.
    const FileResult full = write_logo_script(existing, scripts, Command::Say, NameChoice::WithName, failing);
    EXPECT_FALSE(full.ok);
    EXPECT_EQ(readAll(existing), "old content");
}

TEST(WriteLogoScript, RefusesToWriteOverADevice)
{
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    // /dev/full is not a regular file, so it is refused before any write.
    const FileResult result = write_logo_script("/dev/full", blank_scripts(), Command::Say, NameChoice::WithName);
    EXPECT_FALSE(result.ok);
}

TEST(WriteLogoScript, SavedMessageNamesThePathTwice)
{
    // The path appears verbatim, space included, both in the sentence and after exec, with CRLF
    // between the two lines.
    EXPECT_EQ(logo_saved_message("/home/a b/Logo.cfg"),
              "/home/a b/Logo.cfg was saved.\r\nTo use the logo, bind a key to exec /home/a b/Logo.cfg");
}
