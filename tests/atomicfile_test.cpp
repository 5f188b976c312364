/*
 * Exercises the atomic file writer, its temporary-file names and stale clean-up, and file stamps,
 * all against real files in a temporary directory. Each test builds files with TempDir and the
 * support helpers, then changes their modes, links, umask or times. It then calls
 * AtomicFileWriter::write or the free functions and checks the result, the error text and which
 * names are left in the folder. The kernel probe runs inside AsOrdinaryUser, because root would
 * pass the permission checks that the probe is expected to refuse. FileLock handles taken by the
 * test mark temporary files as held, so the clean-up has to leave them alone.
 */
#include "core/atomicfile.h"
#include "core/filelock.h"
#include "core/filestamp.h"
#include "script/scriptwriter.h"

#include "support.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using namespace glintmark;
using namespace glintmark::testing;

namespace {

// fs::status follows links, so this gives the permission bits of the file a link points to.
fs::perms mode_of(const fs::path &path) { return fs::status(path).permissions(); }

// Sets the process's umask for one test and puts the old one back.
struct UmaskScope {
    // Keeps the mask that umask returned, so the destructor restores it even when a failed ASSERT
    // leaves the scope early.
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
    // Every write bit is removed; the writer below is built with owner_write_access as its check,
    // so the refusal follows from the file's mode.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    AtomicFileWriter writer(owner_write_access);
    const FileResult result = writer.write(file, "new");
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error, "Permission denied: the folder or file is not writable.");
    EXPECT_EQ(read_file(file), "old");
    // A refused write must leave no temporary file behind, only the original name.
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"Logo.cfg"}); // no temporary file left

    // The script writer meets the same refusal.
    const FileResult script = write_logo_script(file, blank_scripts(), Command::Say, NameChoice::WithName, writer);
    // The script is written through the same writer object, so its refusal and error text must
    // match the direct write above.
    EXPECT_FALSE(script);
    EXPECT_EQ(script.error, result.error);
    EXPECT_EQ(read_file(file), "old");
}

TEST(AtomicFileWriter, TheKernelProbeRefusesAReadOnlyFileForAnOrdinaryUser)
{
    TempDir dir;
    // Anyone may look into the folder, so only each file's own mode counts.
    fs::permissions(dir.path(), fs::perms::others_exec | fs::perms::group_exec, fs::perm_options::add);
    // write and read hold the errno each kernel probe should return for that file, with 0 meaning
    // access is allowed.
    struct Case {
        const char *name;
        fs::perms mode;
        int write;
        int read;
    };
    // A read-only file refuses writing but allows reading, mode none refuses both, and full
    // permissions allow both.
    const Case cases[] = {
        {"readonly.pd", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, EACCES, 0},
        {"closed.pd", fs::perms::none, EACCES, EACCES},
        {"open.pd", fs::perms::all, 0, 0},
    };
    for (const Case &c : cases) {
        write_file(dir.path() / c.name, "old");
        fs::permissions(dir.path() / c.name, c.mode);
    }
    const fs::path readonly = dir.path() / cases[0].name;
    // Declared outside the block so the write made as an ordinary user can be checked after the
    // process's identity is put back.
    FileResult refused;
    {
        // Root may write any file: the kernel is asked for an ordinary user.
        const AsOrdinaryUser user;
        // If the process cannot act as an ordinary user, the EACCES expectations would not hold,
        // so the test stops here.
        ASSERT_TRUE(user.isOrdinary());
        for (const Case &c : cases) {
            EXPECT_EQ(kernel_write_access(dir.path() / c.name), c.write) << c.name;
            EXPECT_EQ(kernel_read_access(dir.path() / c.name), c.read) << c.name;
        }
        // A writer built with no arguments must also refuse the read-only file and keep its old
        // contents.
        refused = AtomicFileWriter().write(readonly, "new");
    }
    EXPECT_FALSE(refused);
    EXPECT_EQ(read_file(readonly), "old");
}

TEST(AtomicFileWriter, EveryNameTheFileSystemTakesCanBeWritten)
{
    TempDir dir;
    // Names of 245, 250 and 255 bytes including ".pd", up to the usual one-name limit of 255; the
    // temporary names checked below have a fixed length, so targets this long still work.
    for (const std::size_t length : {std::size_t{245}, std::size_t{250}, std::size_t{255}}) {
        // length - 3 leaves room for ".pd"; for example 245 gives 242 letters plus the extension.
        const fs::path file = dir.path() / (std::string(length - 3, 'n') + ".pd");
        AtomicFileWriter writer;
        const FileResult result = writer.write(file, "bytes");
        EXPECT_TRUE(result) << length << ": " << result.error;
        EXPECT_EQ(read_file(file), "bytes") << length;
        // Written again, over the existing file.
        EXPECT_TRUE(writer.write(file, "again")) << length;
        EXPECT_EQ(read_file(file), "again") << length;
    }
    // 256 bytes is one over the limit, and the writer must turn this into its own message.
    const fs::path tooLong = dir.path() / std::string(256, 'n');
    EXPECT_EQ(AtomicFileWriter().write(tooLong, "x").error, "The file name is too long.");
}

TEST(AtomicFileWriter, TemporaryNamesHaveTheirOwnShape)
{
    struct Case {
        const char *name;
        bool temporary;
    };
    // A temporary name is exactly ".glintmark-", then six letters or digits, then ".tmp"; each
    // false case breaks one part of that shape.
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
    // Writing through the link replaces the target's contents while the link itself stays a link.
    EXPECT_TRUE(fs::is_symlink(dir.path() / "link.pd"));
    EXPECT_EQ(read_file(target), "new");

    fs::create_symlink(dir.path() / "missing.pd", dir.path() / "dangling.pd");
    const FileResult result = AtomicFileWriter().write(dir.path() / "dangling.pd", "new");
    EXPECT_FALSE(result);
    // The writer must not create the file a dangling link names; the check below confirms
    // missing.pd still does not exist.
    EXPECT_EQ(result.error, "It is a link to a file that does not exist; the link was left as it is.");
    EXPECT_TRUE(fs::is_symlink(dir.path() / "dangling.pd"));
    EXPECT_FALSE(fs::exists(dir.path() / "missing.pd"));

    // A link that points at itself, so following it never ends; the writer reports a circle and
    // leaves the link.
    fs::create_symlink(dir.path() / "loop.pd", dir.path() / "loop.pd");
    EXPECT_EQ(AtomicFileWriter().write(dir.path() / "loop.pd", "new").error,
              "It is a link that leads round in a circle.");
    EXPECT_TRUE(fs::is_symlink(dir.path() / "loop.pd"));
}

TEST(AtomicFileWriter, ANewFileFollowsTheUmaskAndAReplacedFileKeepsItsMode)
{
    TempDir dir;
    {
        // With umask 027 the expected mode below is 0666 with 027 masked off: 0640, owner read and
        // write plus group read.
        const UmaskScope mask(027);
        ASSERT_TRUE(AtomicFileWriter().write(dir.path() / "new.pd", "x"));
        // The writer leaves the umask as it found it.
        EXPECT_EQ(::umask(027), 027u);
    }
    EXPECT_EQ(mode_of(dir.path() / "new.pd"),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    const fs::path kept = dir.path() / "kept.pd";
    write_file(kept, "old");
    // An unusual mode, 0604, that no umask-derived default would give, so keeping it shows the
    // replacement copied the old mode.
    fs::permissions(kept, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    ASSERT_TRUE(AtomicFileWriter().write(kept, "new"));
    EXPECT_EQ(mode_of(kept), fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    // Only the two target names remain, so no temporary file survived either write.
    EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"kept.pd", "new.pd"}));
}

// ---- Temporary files a killed writer left -------------------------------------

TEST(AtomicFileWriter, AWriteClearsOnlyStaleTemporaryFilesNobodyHolds)
{
    TempDir dir;
    // now is read once, so the file ages here and the one-hour-later clean-up below are measured
    // from the same instant.
    const auto now = fs::file_time_type::clock::now();
    // Five seconds past the stale age, so the aged files count as stale without depending on how
    // long the test takes.
    const auto old = now - kStaleTemporaryAge - std::chrono::seconds(5);
    // aged moves the file's time back to old, held takes a lock on it, and goes says whether the
    // write should delete it.
    struct Left {
        const char *name;
        bool aged;
        bool held;
        bool goes;
    };
    const Left files[] = {
        {".glintmark-Old123.tmp", true, false, true},    // a killed writer's
        {".glintmark-New123.tmp", false, false, false},  // may be written right now
        {".glintmark-Held12.tmp", true, true, false},    // a running writer holds it
        {".glintmark-Old12.tmp", true, false, false},    // not the writer's shape
        {"Logo.cfg", true, false, false},
        {".glintmark-Old123.pd", true, false, false},
    };
    // The optional locks stay held for as long as they sit in this vector; holders.clear()
    // releases them.
    std::vector<std::optional<FileLock>> holders;
    for (const Left &file : files) {
        write_file(dir.path() / file.name, "left");
        if (file.aged)
            fs::last_write_time(dir.path() / file.name, old);
        if (file.held) {
            holders.push_back(FileLock::take(dir.path() / file.name, false));
            ASSERT_TRUE(holders.back());
        }
    }
    // Writing any file in the folder starts the clean-up; only the aged, unheld file of the right
    // shape should go.
    ASSERT_TRUE(AtomicFileWriter().write(dir.path() / "Saved.cfg", "new"));
    for (const Left &file : files)
        EXPECT_EQ(fs::exists(dir.path() / file.name), !file.goes) << file.name;
    EXPECT_EQ(read_file(dir.path() / "Saved.cfg"), "new");

    // Once its writer is gone, the held one goes with the next clean-up.
    holders.clear();
    // With its lock released, the held file is the only stale temporary file left, so exactly one
    // is removed.
    EXPECT_EQ(remove_stale_temporary_files(dir.path()), 1u);
    EXPECT_FALSE(fs::exists(dir.path() / ".glintmark-Held12.tmp"));
    // An hour on, the fresh one is stale too; a link of that shape is never
    // followed or removed.
    fs::create_symlink(dir.path() / "Logo.cfg", dir.path() / ".glintmark-Link12.tmp");
    // Given a time an hour ahead, New123 is now past the stale age; the link of the same shape is
    // not counted, so the count is 1.
    EXPECT_EQ(remove_stale_temporary_files(dir.path(), now + std::chrono::hours(1)), 1u);
    EXPECT_FALSE(fs::exists(dir.path() / ".glintmark-New123.tmp"));
    EXPECT_TRUE(fs::is_symlink(dir.path() / ".glintmark-Link12.tmp"));
    EXPECT_TRUE(fs::exists(dir.path() / "Logo.cfg"));
}

// ---- File stamps ----------------------------------------------------------------

TEST(FileStamp, EveryKindOfWriteByAnotherProgramShows)
{
    TempDir dir;
    const fs::path file = dir.path() / "Logo.cfg";
    // A path that does not exist gives a stamp whose exists flag is false.
    EXPECT_FALSE(file_stamp(file).exists);
    write_file(file, "first");
    const FileStamp first = file_stamp(file);
    ASSERT_TRUE(first.exists);
    EXPECT_EQ(file_stamp(file), first) << "nothing changed";

    // The same size written in place, with another time.
    write_file(file, "again");
    // "again" has the same five bytes as "first", so only the moved time tells the two writes
    // apart.
    fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(3));
    EXPECT_NE(file_stamp(file), first);
    // Another size at the same time.
    const FileStamp second = file_stamp(file);
    const auto time = fs::last_write_time(file);
    write_file(file, "longer text");
    // The time is set back to what it was, so only the new size can change the stamp.
    fs::last_write_time(file, time);
    EXPECT_NE(file_stamp(file), second);
    // Another file renamed over it, at the same time and size.
    const FileStamp third = file_stamp(file);
    write_file(dir.path() / "other", "longer text");
    fs::last_write_time(dir.path() / "other", time);
    // The renamed file has the same size and time, so the stamp has to tell files apart by more
    // than those two.
    fs::rename(dir.path() / "other", file);
    EXPECT_NE(file_stamp(file), third);
}
