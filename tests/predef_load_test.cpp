/*
 * Tests how `PredefLibrary::load` fills the library from the "predefs" folder under a given
 * directory, and the `LoadReport` it returns. The report holds files skipped with reasons, their
 * total count and any folder error, worded by `skipped_files_message`, `skipped_files_details` and
 * `folder_error_message`. Entry names are file names less their last three characters, sorted
 * without regard to case. The tests also cover files past `kPredefEntries`, beyond `kPdReadLimit`
 * bytes, or not regular. `read_pd_file` is tried directly on a pipe, a missing file and a folder.
 */
#include "predef/pdfile.h"
#include "predef/pdformat.h"
#include "predef/predeflibrary.h"

#include "support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace glintmark;
using namespace glintmark::testing;

namespace {

struct PredefLoadTest : ::testing::Test {
    TempDir dir;
    PredefLibrary library;

    // The folder `load` reads: "predefs" inside the directory it is given.
    fs::path folder() const { return dir.path() / "predefs"; }
    void put(const std::string &fileName, std::string_view bytes) { write_file(folder() / fileName, bytes); }
    // Writes a character in .pd form; the other overload writes raw bytes, damaged ones included.
    void put(const std::string &fileName, const Predef &slot) { put(fileName, pd_bytes(slot)); }

    // A character that tells the files apart: its top-left code.
    static Predef marked(int code) { return make_predef({{0, code}}, 1, 1); }

    // Entry i and slot i are the same character: slot i holds what the file
    // named after entry i holds.
    void expectEntriesMatchFiles(const std::vector<std::pair<std::string, Predef>> &expected)
    {
        // The size is asserted first so `entry(i)` is only called inside the list; each entry must
        // equal the expected character carrying the expected name.
        ASSERT_EQ(library.size(), static_cast<int>(expected.size()));
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(library.entry(static_cast<int>(i)).predef, named(expected[i].first, expected[i].second)) << i;
    }
};

} // namespace

// A missing folder gives an empty list, no skipped files, no error text and no selection;
// `folder()` still gives the path, ending in "/".
TEST_F(PredefLoadTest, MissingFolderGivesAnEmptyListAndTheFolderPath)
{
    const LoadReport report = library.load(dir.path());
    EXPECT_EQ(library.size(), 0);
    EXPECT_TRUE(report.skipped.empty());
    EXPECT_EQ(skipped_files_message(report), "");
    EXPECT_EQ(library.folder().string(), (dir.path() / "predefs").string() + "/");
    EXPECT_EQ(library.selectedIndex(), -1);
    // Missing is no fault: the first save makes the folder.
    EXPECT_EQ(folder_error_message(report), "");
}

TEST_F(PredefLoadTest, FolderThatIsAFileGivesAnEmptyList)
{
    // A plain file where the folder should be gives an empty list and a folder error, not skipped
    // files.
    write_file(dir.path() / "predefs", "not a folder");
    const LoadReport report = library.load(dir.path());
    EXPECT_EQ(library.size(), 0);
    EXPECT_TRUE(report.skipped.empty());
    EXPECT_EQ(folder_error_message(report),
              "The folder " + (dir.path() / "predefs").string() + " could not be read: it is not a folder.");
}

TEST_F(PredefLoadTest, AFolderThatCannotBeReadIsNamedWithTheReason)
{
    // A path the system will not open: one part longer than 255 bytes.
    const fs::path tooLong = dir.path() / std::string(300, 'w');
    const LoadReport report = library.load(tooLong);
    EXPECT_EQ(library.size(), 0);
    EXPECT_EQ(folder_error_message(report),
              "The folder " + (tooLong / "predefs").string() + " could not be read: the path is too long.");
}

TEST_F(PredefLoadTest, AFolderWithoutReadPermissionIsNamed)
{
    put("a.pd", marked(65));
    // The folder loses its owner read bit, and `owner_read_access` judges as the owner would. The
    // bits are restored right after the load, before any check.
    fs::permissions(folder(), fs::perms::owner_write | fs::perms::owner_exec);
    // Root reads any folder: the probe answers as its owner would.
    PredefLibrary asOwner(owner_read_access);
    const LoadReport closed = asOwner.load(dir.path());
    fs::permissions(folder(), fs::perms::owner_all);
    EXPECT_EQ(asOwner.size(), 0);
    EXPECT_EQ(folder_error_message(closed),
              "The folder " + folder().string() + " could not be read: permission denied.");
}

TEST_F(PredefLoadTest, TheWritersTemporaryFilesAreNeverListed)
{
    // One left by a save that broke off, and one beside a save in progress.
    put(".glintmark-Ab12Cd.tmp", marked(65));
    put(".glintmark-zz99QQ.tmp", "65\r\n");
    put("a.pd", marked(66));
    put(".glintmark-x.pd", marked(67)); // a character a user named so
    const LoadReport report = library.load(dir.path());
    expectEntriesMatchFiles({{".glintmark-x", marked(67)}, {"a", marked(66)}});
    EXPECT_EQ(report.skipped_count, 0u);
}

TEST_F(PredefLoadTest, AtMostAThousandSkippedFilesAreNamed)
{
    // Each file holds only "x", so all 1003 are refused. `kSkippedNamed` caps the named ones,
    // ending at "d0999.pd". The details give one line each plus a final "and 3 more", hence 1000
    // line breaks.
    for (int i = 0; i < 1003; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "d%04d.pd", i);
        put(name, "x");
    }
    const LoadReport report = library.load(dir.path());
    EXPECT_EQ(library.size(), 0);
    EXPECT_EQ(report.skipped_count, 1003u);
    ASSERT_EQ(report.skipped.size(), kSkippedNamed);
    EXPECT_EQ(report.skipped.back().file_name, "d0999.pd");
    EXPECT_EQ(skipped_files_message(report), "1003 files in predefs were skipped.");
    const std::string details = skipped_files_details(report);
    EXPECT_EQ(details.substr(details.rfind('\n') + 1), "and 3 more");
    EXPECT_EQ(std::count(details.begin(), details.end(), '\n'), 1000);

    // One skipped file takes the singular wording, and its details have no line break.
    LoadReport one;
    one.skipped = {{"x.pd", "the file is empty"}};
    one.skipped_count = 1;
    EXPECT_EQ(skipped_files_message(one), "1 file in predefs was skipped.");
    EXPECT_EQ(skipped_files_details(one), "x.pd: the file is empty");
}

// Ignoring case, "A" and "a" tie and are then ordered by bytes, "A" first. "b" comes before "B_"
// as a shorter prefix, and "B_" before "big_A" since '_' sorts below 'i'. "x.txt" becomes the
// entry "x." but keeps its file name.
TEST_F(PredefLoadTest, EntriesAreSortedByNameIgnoringCaseThenByBytes)
{
    put("b.pd", marked(66));
    put("C.pd", marked(67));
    put("a.pd", marked(97));
    put("big_A.pd", marked(145));
    put("A.pd", marked(65));
    put("x.txt", marked(120)); // any extension: the last three characters go
    put("B_.pd", marked(95));

    const LoadReport report = library.load(dir.path());
    EXPECT_TRUE(report.skipped.empty());
    EXPECT_EQ(library.entry(6).file_name, "x.txt"); // the file it saves back to
    expectEntriesMatchFiles({{"A", marked(65)},
                             {"a", marked(97)},
                             {"b", marked(66)},
                             {"B_", marked(95)},
                             {"big_A", marked(145)},
                             {"C", marked(67)},
                             {"x.", marked(120)}});
    EXPECT_EQ(library.selectedIndex(), -1);
}

// Cuts three characters from the end, counted as UTF-8 sequences. A multibyte letter before ".pd"
// stays whole, and in the last case the final three characters take six bytes, leaving "x".
TEST_F(PredefLoadTest, NameIsTheFileNameWithoutItsLastThreeCharacters)
{
    struct Case {
        std::string file;
        std::string entry;
    };
    const std::vector<Case> cases{
        {"big_A.pd", "big_A"},
        {"Big_a.PD", "Big_a"},
        {"x.pd.pd", "x.pd"},
        {"abcd", "a"},
        {"gr\xC3\xBCn.pd", "gr\xC3\xBCn"},       // a UTF-8 letter stays whole
        {"x\xC3\xA4\xE2\x82\xAC" "b", "x"},      // three characters, not three bytes
    };
    for (const Case &c : cases)
        put(c.file, marked(65));
    library.load(dir.path());
    for (const Case &c : cases) {
        const std::vector<std::string> names = library.names();
        EXPECT_NE(std::find(names.begin(), names.end(), c.entry), names.end())
            << c.file;
    }
    // Every file gives an entry, so no two cases share a name.
    EXPECT_EQ(library.size(), static_cast<int>(cases.size()));
}

// A folder is left out unreported, while a pipe and a broken link are skipped as not regular. A
// link to a readable file outside the folder loads like a file. `pd_bytes` writes the width 12
// unchecked, so the refusal comes from reading.
TEST_F(PredefLoadTest, UnfitFilesAreSkippedAndReportedWhileEntriesKeepTheirSlots)
{
    const fs::path outside = dir.path() / "elsewhere.pd";
    write_file(outside, pd_bytes(marked(154)));

    put("a.pd", marked(65));
    put("b.pd", make_predef({}, 12, 0)); // written as it is, refused when read
    put("c.pd", marked(67));
    put(".pd", marked(1));  // nothing before the last three characters
    put("ab", marked(2));   // fewer than three characters
    fs::create_directories(folder() / "d.pd"); // a folder: not listed at all
    ASSERT_EQ(::mkfifo((folder() / "e.pd").c_str(), 0600), 0);
    fs::create_symlink(dir.path() / "gone.pd", folder() / "f.pd");
    fs::create_symlink(outside, folder() / "g.pd");
    put("h.pd", "");

    const LoadReport report = library.load(dir.path());

    expectEntriesMatchFiles({{"a", marked(65)}, {"c", marked(67)}, {"g", marked(154)}});
    const std::vector<SkippedFile> expected{
        {".pd", "the name is too short: a character's name comes before the last three characters of its file name"},
        {"ab", "the name is too short: a character's name comes before the last three characters of its file name"},
        {"b.pd", "width 12 is outside 0 to 10"},
        {"e.pd", "not a regular file"},
        {"f.pd", "not a regular file"},
        {"h.pd", "the file is empty"},
    };
    // Skipped files are reported in byte order of their file names, each with its reason.
    EXPECT_EQ(report.skipped, expected);
    EXPECT_EQ(report.skipped_count, expected.size());
    // One short message; the names and reasons go to the details, one a line.
    EXPECT_EQ(skipped_files_message(report), "6 files in predefs were skipped.");
    const std::string details = skipped_files_details(report);
    EXPECT_EQ(details.substr(0, details.find('\n')), ".pd: " + expected[0].reason);
    EXPECT_NE(details.find("\nb.pd: width 12 is outside 0 to 10"), std::string::npos);
    EXPECT_NE(details.find("\ne.pd: not a regular file"), std::string::npos);
    // The details put one file on each line, with no break after the last.
    EXPECT_EQ(std::count(details.begin(), details.end(), '\n'), static_cast<long>(expected.size()) - 1);
}

// Codes i + 100 stay clear of 0. The damaged "c050.pd" takes no slot, so the 101 slots go to c000
// to c049 and c051 to c101. Only c102 and c103 are left out as list full.
TEST_F(PredefLoadTest, PastOneHundredAndOneCharactersTheRestAreSkipped)
{
    // 104 files: 103 sound ones and a damaged one among them.
    std::vector<std::pair<std::string, Predef>> expected;
    for (int i = 0; i < 104; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "c%03d", i);
        if (i == 50) {
            put(std::string(name) + ".pd", "65\r\n");
            continue;
        }
        put(std::string(name) + ".pd", marked(i + 100));
        // Only the first `kPredefEntries` sound files are expected in the list.
        if (expected.size() < static_cast<std::size_t>(kPredefEntries))
            expected.push_back({name, marked(i + 100)});
    }
    const LoadReport report = library.load(dir.path());
    expectEntriesMatchFiles(expected);
    ASSERT_EQ(report.skipped.size(), 3u);
    EXPECT_EQ(report.skipped[0].file_name, "c050.pd");
    EXPECT_EQ(report.skipped[1], (SkippedFile{"c102.pd", "not read: the list is full"}));
    EXPECT_EQ(report.skipped[2], (SkippedFile{"c103.pd", "not read: the list is full"}));
}

// Once the list is full the remaining files are not opened: the damaged and the unreadable file
// both get "the list is full" rather than their own reasons.
TEST_F(PredefLoadTest, FilesPastAFullListAreNotRead)
{
    for (int i = 0; i < kPredefEntries; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "c%03d.pd", i);
        put(name, marked(i + 100)); // codes a say text can hold
    }
    // Damaged and unreadable: were they read, the reason would say so.
    put("z_damaged.pd", "65\r\n");
    put("z_closed.pd", marked(1));
    fs::permissions(folder() / "z_closed.pd", fs::perms::none);
    const LoadReport report = library.load(dir.path());
    EXPECT_EQ(library.size(), kPredefEntries);
    EXPECT_EQ(report.skipped, (std::vector<SkippedFile>{{"z_closed.pd", "not read: the list is full"},
                                                        {"z_damaged.pd", "not read: the list is full"}}));
}

TEST_F(PredefLoadTest, OnlyTheStartOfALongFileIsRead)
{
    // A sound character followed by a long tail loads; a file whose first 42
    // lines do not fit the read limit is refused.
    put("long_tail.pd", pd_bytes(marked(65)) + std::string(100000, 'x'));
    put("wide_lines.pd", std::string(kPdReadLimit, ' ') + pd_bytes(marked(66)));
    const LoadReport report = library.load(dir.path());
    expectEntriesMatchFiles({{"long_tail", marked(65)}});
    ASSERT_EQ(report.skipped.size(), 1u);
    EXPECT_EQ(report.skipped[0].file_name, "wide_lines.pd");
    EXPECT_EQ(report.skipped[0].reason.rfind("its first 4096 bytes do not hold 42 values (", 0), 0u)
        << report.skipped[0].reason;
}

TEST_F(PredefLoadTest, ReadingAPipeOrAMissingFileReturnsAtOnce)
{
    fs::create_directories(folder());
    const fs::path fifo = folder() / "pipe.pd";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A blocking open would wait here for a writer forever.
    EXPECT_EQ(read_pd_file(fifo).error, "not a regular file");
    // A missing file reports "it is gone", and a folder counts as not a regular file.
    EXPECT_EQ(read_pd_file(folder() / "none.pd").error, "it is gone");
    EXPECT_EQ(read_pd_file(folder()).error, "not a regular file");
}

// Loading again rebuilds the list from the folder and clears the earlier selection.
TEST_F(PredefLoadTest, LoadingAgainStartsAFreshListWithNothingSelected)
{
    put("a.pd", marked(65));
    library.load(dir.path());
    library.select(0);
    put("b.pd", marked(66));
    library.load(dir.path());
    expectEntriesMatchFiles({{"a", marked(65)}, {"b", marked(66)}});
    EXPECT_EQ(library.selectedIndex(), -1);
    EXPECT_EQ(library.selected(), std::nullopt);
}
