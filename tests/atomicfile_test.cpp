#include "core/atomicfile.h"
#include "script/scriptwriter.h"

#include "support.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace glintmark;
using namespace glintmark::testing;

namespace {

fs::perms mode_of(const fs::path &path) { return fs::status(path).permissions(); }

// Sets the process's umask for one test and puts the old one back.
struct UmaskScope {
    mode_t old;
    explicit UmaskScope(mode_t mask) : old(::umask(mask)) {}
    ~UmaskScope() { ::umask(old); }
};

} // namespace

TEST(AtomicFileWriter, AFileTheUserMayNotWriteIsRefusedAndKept)
{
    TempDir dir;
    const fs::path file = dir.path() / "Logo.cfg";
    write_file(file, "old");
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    AtomicFileWriter writer(owner_write_access);
    const FileResult result = writer.write(file, "new");
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error, "Permission denied: the folder or file is not writable.");
    EXPECT_EQ(read_file(file), "old");
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"Logo.cfg"}); // no temporary file left

    // The script writer meets the same refusal.
    const FileResult script = write_logo_script(file, blank_scripts(), Command::Say, NameChoice::WithName, writer);
    EXPECT_FALSE(script);
    EXPECT_EQ(script.error, result.error);
    EXPECT_EQ(read_file(file), "old");
}

TEST(AtomicFileWriter, TheKernelProbeRefusesAReadOnlyFileForAnOrdinaryUser)
{
    TempDir dir;
    const fs::path file = dir.path() / "a.pd";
    write_file(file, "old");
    fs::permissions(file, fs::perms::owner_read);
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    AtomicFileWriter writer;
    EXPECT_FALSE(writer.write(file, "new"));
    EXPECT_EQ(read_file(file), "old");
}

TEST(AtomicFileWriter, EveryNameTheFileSystemTakesCanBeWritten)
{
    TempDir dir;
    for (const std::size_t length : {std::size_t{245}, std::size_t{250}, std::size_t{255}}) {
        const fs::path file = dir.path() / (std::string(length - 3, 'n') + ".pd");
        AtomicFileWriter writer;
        const FileResult result = writer.write(file, "bytes");
        EXPECT_TRUE(result) << length << ": " << result.error;
        EXPECT_EQ(read_file(file), "bytes") << length;
        // Written again, over the existing file.
        EXPECT_TRUE(writer.write(file, "again")) << length;
        EXPECT_EQ(read_file(file), "again") << length;
    }
    const fs::path tooLong = dir.path() / std::string(256, 'n');
    EXPECT_EQ(AtomicFileWriter().write(tooLong, "x").error, "The file name is too long.");
}

TEST(AtomicFileWriter, TemporaryNamesHaveTheirOwnShape)
{
    struct Case {
        const char *name;
        bool temporary;
    };
    const Case cases[] = {
        {".glintmark-Ab12Cd.tmp", true},
        {".glintmark-000000.tmp", true},
        {".glintmark-Ab12C.tmp", false},   // too short
        {".glintmark-Ab12Cde.tmp", false}, // too long
        {".glintmark-Ab-2Cd.tmp", false},  // not a letter or digit
        {".glintmark-Ab12Cd.pd", false},
        {"glintmark-Ab12Cd.tmp", false},
        {".Logo.cfg.Ab12Cd", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(is_temporary_file_name(c.name), c.temporary) << c.name;
}

TEST(AtomicFileWriter, ALinkIsWrittenThroughAndALinkToNothingIsRefused)
{
    TempDir dir;
    const fs::path target = dir.path() / "real.pd";
    write_file(target, "old");
    fs::create_symlink(target, dir.path() / "link.pd");
    ASSERT_TRUE(AtomicFileWriter().write(dir.path() / "link.pd", "new"));
    EXPECT_TRUE(fs::is_symlink(dir.path() / "link.pd"));
    EXPECT_EQ(read_file(target), "new");

    fs::create_symlink(dir.path() / "missing.pd", dir.path() / "dangling.pd");
    const FileResult result = AtomicFileWriter().write(dir.path() / "dangling.pd", "new");
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error, "It is a link to a file that does not exist; the link was left as it is.");
    EXPECT_TRUE(fs::is_symlink(dir.path() / "dangling.pd"));
    EXPECT_FALSE(fs::exists(dir.path() / "missing.pd"));

    fs::create_symlink(dir.path() / "loop.pd", dir.path() / "loop.pd");
    EXPECT_EQ(AtomicFileWriter().write(dir.path() / "loop.pd", "new").error,
              "It is a link that leads round in a circle.");
    EXPECT_TRUE(fs::is_symlink(dir.path() / "loop.pd"));
}

TEST(AtomicFileWriter, ANewFileFollowsTheUmaskAndAReplacedFileKeepsItsMode)
{
    TempDir dir;
    {
        const UmaskScope mask(027);
        ASSERT_TRUE(AtomicFileWriter().write(dir.path() / "new.pd", "x"));
        // The writer leaves the umask as it found it.
        EXPECT_EQ(::umask(027), 027u);
    }
    EXPECT_EQ(mode_of(dir.path() / "new.pd"),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    const fs::path kept = dir.path() / "kept.pd";
    write_file(kept, "old");
    fs::permissions(kept, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    ASSERT_TRUE(AtomicFileWriter().write(kept, "new"));
    EXPECT_EQ(mode_of(kept), fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"kept.pd", "new.pd"}));
}
