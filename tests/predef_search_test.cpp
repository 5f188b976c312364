// Where predefined characters are found and saved: the working folder's
// predefs, the user's data folder, the installed starter set.
#include "document/session.h"
#include "predef/predeflibrary.h"
#include "predef/predefsearch.h"
#include "support.h"

#include <gtest/gtest.h>

namespace glintmark {
namespace {

using testing::TempDir;
using testing::make_predef;
using testing::named;
using testing::read_file;
using testing::write_file;
namespace fs = std::filesystem;

TEST(DataFolders, FollowTheBaseDirectoryRules)
{
    struct Case {
        DataEnvironment environment;
        fs::path user;
        std::vector<fs::path> shared;
    };
    const Case cases[] = {
        // Unset: the defaults.
        {{"/home/ann", "", ""}, "/home/ann/.local/share", {"/usr/local/share", "/usr/share"}},
        // Set: taken as given, cleaned, each shared folder once.
        {{"/home/ann", "/data/ann/", "/opt/share/:/usr/share:/opt/share"},
         "/data/ann",
         {"/opt/share", "/usr/share"}},
        // Relative entries are ignored; none left means the defaults.
        {{"/home/ann", "rel/data", "rel:also/rel"}, "/home/ann/.local/share", {"/usr/local/share", "/usr/share"}},
        {{"/home/ann", "", "::/srv/data::rel"}, "/home/ann/.local/share", {"/srv/data"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.environment.data_home + " | " + c.environment.data_dirs);
        EXPECT_EQ(user_data_folder(c.environment), c.user);
        EXPECT_EQ(system_data_folders(c.environment), c.shared);
    }
}

// A working folder, a home and two shared data folders, each with or
// without a predefs folder, and characters in them.
class PredefSearchTest : public ::testing::Test {
protected:
    fs::path work() const { return root_.path() / "work"; }
    fs::path own() const { return work() / "predefs"; }
    fs::path user() const { return root_.path() / "home/.local/share/glintmark/predefs"; }
    fs::path shared(int i) const { return root_.path() / ("share" + std::to_string(i)) / "glintmark/predefs"; }
    DataEnvironment environment() const
    {
        return {(root_.path() / "home").string(), "",
                (root_.path() / "share1").string() + ":" + (root_.path() / "share2").string()};
    }
    void put(const fs::path &folder, const std::string &name, int code)
    {
        write_file(folder / (name + ".pd"), pd_bytes(make_predef({{0, code}}, 1, 1)));
    }
    PredefSearch search() const
    {
        fs::create_directories(work());
        return predef_search(work(), environment());
    }

    TempDir root_;
};

TEST_F(PredefSearchTest, FindsTheFoldersThatExistInOrder)
{
    EXPECT_TRUE(search().folders.empty());
    // Nothing exists: saves go to the user's folder, made on the first save.
    EXPECT_EQ(search().save_folder, user());

    put(shared(2), "A", 65);
    put(shared(1), "A", 66);
    put(user(), "B", 67);
    EXPECT_EQ(search().folders, (std::vector<fs::path>{user(), shared(1), shared(2)}));
    EXPECT_EQ(search().save_folder, user());

    // A predefs folder where the program starts comes first and takes the
    // saves, as it always did.
    put(own(), "C", 68);
    EXPECT_EQ(search().folders, (std::vector<fs::path>{own(), user(), shared(1), shared(2)}));
    EXPECT_EQ(search().save_folder, own());
}

TEST_F(PredefSearchTest, StartedInTheUsersDataFolderListsItOnce)
{
    put(user(), "A", 65);
    const PredefSearch found = predef_search(user().parent_path(), environment());
    EXPECT_EQ(found.folders.size(), 1u);
    EXPECT_EQ(found.save_folder, user());
}

TEST_F(PredefSearchTest, EarlierFoldersHideCharactersOfTheSameName)
{
    put(shared(2), "A", 65);
    put(shared(2), "Z", 90);
    put(shared(1), "A", 66);
    put(user(), "A", 67);
    put(user(), "M", 77);

    PredefLibrary library;
    const LoadReport report = library.load(search());
    EXPECT_EQ(report.skipped_count, 0u);
    ASSERT_EQ(library.names(), (std::vector<std::string>{"A", "M", "Z"}));
    EXPECT_EQ(library.entry(0).predef.codes[0], 67); // the user's A
    EXPECT_FALSE(library.isElsewhere(0));
    EXPECT_FALSE(library.isElsewhere(1));
    EXPECT_TRUE(library.isElsewhere(2));
    EXPECT_EQ(library.folderOf(2), shared(2) / "");
    EXPECT_TRUE(library.hasSeveralFolders());
    EXPECT_EQ(predef_origin(library, 0), "A.pd in " + user().string());
    EXPECT_EQ(predef_origin(library, 2),
              "Z.pd in " + shared(2).string() + " (only read: a save goes to " + user().string() + ")");
}

TEST_F(PredefSearchTest, TheListHoldsAtMostItsLimitOverAllFolders)
{
    for (int i = 0; i < 60; ++i) {
        put(user(), "u" + std::to_string(100 + i), 65);
        put(shared(1), "s" + std::to_string(100 + i), 66);
    }
    PredefLibrary library;
    const LoadReport report = library.load(search());
    EXPECT_EQ(library.size(), kPredefEntries);
    EXPECT_EQ(report.skipped_count, 120u - kPredefEntries);
    // The kept ones are the first in name order, whatever their folder.
    EXPECT_EQ(library.entry(0).predef.name, "s100");
    EXPECT_EQ(library.entry(kPredefEntries - 1).predef.name, "u140");
    // Named with their folder, as there are several.
    EXPECT_EQ(report.skipped.back().file_name, (user() / "u159.pd").string());
}

TEST_F(PredefSearchTest, NothingFoundSaysWhereNewWillMakeTheFolder)
{
    PredefLibrary library;
    const LoadReport report = library.load(search());
    EXPECT_EQ(library.size(), 0);
    EXPECT_EQ(empty_list_hint(report),
              "No predefs folder in " + user().parent_path().string() + ": \"New\" makes one.");
}

// An installed character edited and saved lands in the user's folder; the
// shared folder is never written.
TEST_F(PredefSearchTest, ASharedCharacterIsSavedToTheUsersFolder)
{
    put(shared(1), "A", 65);
    const std::string installed = read_file(shared(1) / "A.pd");
    Session session(search());
    ASSERT_EQ(session.library().size(), 1);
    session.selectEntry(0);
    EditorStart start{};
    session.startEdit(start);
    session.pressEditor(1);
    session.releaseEditor();
    Changes changes;
    const SaveStep saved = session.savePredef(changes);
    ASSERT_EQ(saved.kind, SaveStep::Kind::Saved) << saved.message;
    EXPECT_EQ(saved.message, "A has been saved successfully.\nA came from " + shared(1).string()
                                 + ", which is only read; it was saved to " + (user() / "A.pd").string() + ".");
    EXPECT_EQ(read_file(shared(1) / "A.pd"), installed);
    ASSERT_TRUE(fs::exists(user() / "A.pd"));
    EXPECT_EQ(read_file(user() / "A.pd"), pd_bytes(session.library().entry(0).predef));
    EXPECT_FALSE(session.library().isElsewhere(0));

    // Saved again, it is the user's own now: the overwrite question asks.
    session.pressEditor(2);
    session.releaseEditor();
    EXPECT_EQ(session.savePredef(changes).kind, SaveStep::Kind::Asking);
}

} // namespace
} // namespace glintmark
