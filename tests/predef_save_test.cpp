/*
 * Exercises the predefined-character editor's save path against a real temporary folder. Most
 * tests load a PredefLibrary from disk, start a new or edited character, paint cells and call
 * save, then confirmOverwrite or abortOverwrite when the save asks. The checks cover the returned
 * SaveStep kind and message, the files under the predefs folder, the library's names, stored
 * predefs, selection and preview, and the editor's compare view. In that view cells 0 to 39 show
 * "Original" and cell 40 plus k shows drawing cell k under "New". Writers passed in count or fail
 * the write, and Snapshot records what a refused or failed save must leave as it was.
 */
#include "core/field.h"
#include "document/charactereditor.h"
#include "predef/pdformat.h"
#include "predef/predefeditor.h"
#include "predef/predeflist.h"
#include "predef/predefsave.h"
#include "predef/predeflibrary.h"

#include "editor_fixture.h"
#include "support.h"

#include <gtest/gtest.h>

#include <vector>

using namespace glintmark;
using namespace glintmark::testing;

namespace {

using Kind = SaveStep::Kind;

// Names used here but not declared in this file (p, state, brush, paint, work, stored) come from
// the included fixture and support headers; each test gets its own TempDir, so files never carry
// over between tests.
struct PredefSaveTest : EditorFixture {
    // Per-test root folder; the library loads from it, and its predefs subfolder is where
    // characters are written.
    TempDir dir;

    // Need not exist yet: several tests expect the first save to create it, or expect a refused
    // save not to.
    fs::path folder() const { return dir.path() / "predefs"; }
    // Writes straight to disk, bypassing library and editor, either to set up files before load or
    // to change a file behind the library's back afterwards.
    void put(const std::string &fileName, const Predef &predef) { write_file(folder() / fileName, pd_bytes(predef)); }
    // Given the root, not the predefs folder: files put into predefs show up as entries, so the
    // library looks in that subfolder itself.
    void load() { p.library.load(dir.path()); }

    // Copies each entry's stored predef in index order, so a whole store can be compared before
    // and after a save.
    std::vector<Predef> storedAll() const
    {
        std::vector<Predef> all;
        for (int i = 0; i < p.library.size(); ++i)
            all.push_back(stored(i));
        return all;
    }
    std::vector<std::string> names() const { return p.library.names(); }

    // Paints letters glyph `letter` into the editor cells.
    void draw(int letter, std::initializer_list<int> cells)
    {
        // Replaces the brush before painting, so every listed cell takes this glyph whatever was
        // drawn there before.
        brush = letter_brush(letter);
        for (const int k : cells)
            paint(k);
    }

    void startNew(const std::string &name)
    {
        // An ASSERT inside a void helper only returns from the helper on failure, so the calling
        // test carries on.
        ASSERT_EQ(p.editor.startNew(state, p.library), EditorStart::Started);
        p.editor.setName(name);
    }

    void startEdit(int entry)
    {
        // startEdit works on the library's selected entry, which is why the entry is selected
        // first.
        p.library.select(entry);
        ASSERT_EQ(p.editor.startEdit(state, p.library), EditorStart::Started);
    }

    // What a refused or failed save must leave alone.
    struct Snapshot {
        // Every entry, compared whole, so a rename, a stored change or an append all show up.
        std::vector<PredefEntry> entries;
        int selected;
        GridView preview;
        Predef drawing;
        GridView grid;
        // Which entry the editor is bound to; nullopt means a new character not yet tied to an
        // entry.
        std::optional<int> edits;
        // Defaulted comparison is memberwise, so a change to any field fails EXPECT_EQ(snapshot(),
        // before).
        bool operator==(const Snapshot &) const = default;
    };
    Snapshot snapshot() const
    {
        std::vector<PredefEntry> entries;
        for (int i = 0; i < p.library.size(); ++i)
            entries.push_back(p.library.entry(i));
        // Braced initialisation follows Snapshot's member order: entries, selected, preview,
        // drawing, grid, edits.
        return {entries, p.library.selectedIndex(), p.library.preview(), p.editor.drawing(), p.editor.view(),
                p.editor.edits()};
    }
};

// "A" (letter 29) top left, "B" (letter 30) beside it: 2 x 1.
const Predef kAB = make_predef({{0, 65}, {1, 66}}, 2, 1);
// One "C" (code 67, shown as letter 31 in the compare checks) in a 1 x 1 block.
const Predef kC = make_predef({{0, 67}}, 1, 1);

} // namespace

// The empty name is checked before anything touches the disk: no write call, no question, and not
// even the folder is created.
TEST_F(PredefSaveTest, EmptyNameIsRefused)
{
    load();
    startNew("");
    draw(29, {0});
    CountingWriter writer;
    const SaveStep step = p.editor.save(p.library, writer);
    EXPECT_EQ(step.kind, Kind::Refused);
    EXPECT_EQ(step.message, "No File Name Entered!");
    EXPECT_EQ(writer.calls, 0);
    EXPECT_FALSE(p.editor.isConfirming());
    EXPECT_FALSE(fs::exists(folder()));
}

TEST_F(PredefSaveTest, NamesThatLeaveTheFolderAreRefused)
{
    load();
    put("x.pd", kC); // so that "." and ".." cannot hide behind an existing file
    // std::string("a\0b", 3) keeps the embedded NUL because the length is given; every name here
    // must get the same refusal wording.
    const std::vector<std::string> names{"a/b", "../up", "a\\b", ".", "..", "/", std::string("a\0b", 3)};
    for (const std::string &name : names) {
        startNew(name);
        CountingWriter writer;
        // Taken after startNew, so only the effect of save itself is measured.
        const Snapshot before = snapshot();
        const SaveStep step = p.editor.save(p.library, writer);
        EXPECT_EQ(step.kind, Kind::Refused) << name;
        EXPECT_NE(step.message.find("cannot hold / or \\"), std::string::npos) << name;
        EXPECT_EQ(writer.calls, 0) << name;
        EXPECT_FALSE(p.editor.isConfirming()) << name;
        EXPECT_EQ(snapshot(), before) << name;
    }
    // "../up" must not have produced a file one level above the predefs folder.
    EXPECT_FALSE(fs::exists(dir.path() / "up.pd"));
}

// With no file of that name, the save writes at once without asking, and appends the entry.
TEST_F(PredefSaveTest, NewCharacterIsWrittenAtOnceAndAppended)
{
    load(); // no folder yet: the save makes it
    startNew("big_A");
    draw(29, {0});
    draw(30, {1});
    ASSERT_EQ(work(), kAB);

    const SaveStep step = p.editor.save(p.library);
    EXPECT_EQ(step.kind, Kind::Saved);
    EXPECT_EQ(step.message, "big_A has been saved successfully.");
    EXPECT_EQ(read_file(folder() / "big_A.pd"), pd_bytes(kAB));
    EXPECT_EQ(names(), (std::vector<std::string>{"big_A"}));
    EXPECT_EQ(stored(0), kAB);
    // After saving a new character the editor stays unbound and nothing becomes selected.
    EXPECT_EQ(p.editor.edits(), std::nullopt);
    EXPECT_EQ(p.library.selectedIndex(), -1);

    // The editor has moved on: further drawing leaves the entry as saved.
    EXPECT_EQ(work(), kAB);
    // Painting now changes only the editor's drawing, not the entry just stored.
    draw(31, {2});
    EXPECT_EQ(stored(0), kAB);
}

// Appending must leave the selection and its preview exactly where they were.
TEST_F(PredefSaveTest, WithFiveEntriesANewCharacterBecomesEntryFive)
{
    const std::vector<std::string> files{"a", "b", "c", "d", "e"};
    for (std::size_t i = 0; i < files.size(); ++i)
        put(files[i] + ".pd", make_predef({{0, 65 + static_cast<int>(i)}}, 1, 1));
    load();
    p.library.select(2);
    // Captured while entry 2 is selected, to show that the append does not refresh it.
    const GridView preview = p.library.preview();
    const auto store = storedAll();

    startNew("f");
    draw(29, {13});
    const Predef drawn = work();
    EXPECT_EQ(p.editor.save(p.library).kind, Kind::Saved);

    EXPECT_EQ(names().size(), 6u);
    EXPECT_EQ(names()[5], "f");
    EXPECT_EQ(stored(5), drawn);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(names()[i], files[i]);
        EXPECT_EQ(stored(i), store[i]);
    }
    EXPECT_EQ(p.library.selectedIndex(), 2);
    EXPECT_EQ(p.library.preview(), preview);
}

TEST_F(PredefSaveTest, SecondSaveOfANewCharacterAsksAndUpdatesItsEntry)
{
    load();
    startNew("A");
    // Cells 0 and 1 are stored as letter 29; cell 1 is then repainted and cell 10 added before the
    // second save.
    draw(29, {0, 1});
    ASSERT_EQ(p.editor.save(p.library).kind, Kind::Saved);
    draw(30, {1});
    draw(31, {10});

    // The first save made the file, so the second one asks.
    const SaveStep asking = p.editor.save(p.library);
    EXPECT_EQ(asking.kind, Kind::Asking);
    EXPECT_EQ(asking.message, "");
    EXPECT_TRUE(p.editor.isConfirming());
    // Asking selects the entry that bears the name, here the one just appended.
    EXPECT_EQ(p.library.selectedIndex(), 0);
    EXPECT_EQ(p.editor.compare()[0].picture, Picture::letter(29)); // "Original": as stored
    EXPECT_EQ(p.editor.compare()[1].picture, Picture::letter(29));
    EXPECT_EQ(p.editor.compare()[10].picture, Picture::empty());
    EXPECT_EQ(p.editor.compare()[41].picture, Picture::letter(30)); // "New": the drawing
    EXPECT_EQ(p.editor.compare()[50].picture, Picture::letter(31));

    const SaveStep saved = p.editor.confirmOverwrite(p.library);
    EXPECT_EQ(saved.kind, Kind::Saved);
    EXPECT_EQ(saved.message, "A has been saved successfully.");
    EXPECT_FALSE(p.editor.isConfirming());
    // Cell 10 starts the second row, so the stored block grows from 2 x 1 to 2 x 2.
    const Predef expected = make_predef({{0, 65}, {1, 66}, {10, 67}}, 2, 2);
    EXPECT_EQ(names(), (std::vector<std::string>{"A"}));
    EXPECT_EQ(stored(0), expected);
    EXPECT_EQ(read_file(folder() / "A.pd"), pd_bytes(expected));
    // The preview shows the entry as it is stored now.
    EXPECT_EQ(p.library.preview().cells[10].picture, Picture::letter(31));
    EXPECT_EQ(p.library.preview().width_text, "2");
    EXPECT_EQ(p.library.preview().height_text, "2");
}

TEST_F(PredefSaveTest, EditedEntryUnderItsOwnNameAsksThenUpdatesInPlace)
{
    put("a.pd", kC);
    put("b.pd", kAB);
    load();
    startEdit(1);
    draw(31, {20});
    const Predef drawn = work();

    ASSERT_EQ(p.editor.save(p.library).kind, Kind::Asking);
    // Original cell 0 is b's stored "A"; new cell 20 appears at compare index 60.
    EXPECT_EQ(p.editor.compare()[0], (CellLook{Picture::letter(29), true, 210, 210}));
    EXPECT_EQ(p.editor.compare()[20], blank_cell());
    EXPECT_EQ(p.editor.compare()[60], (CellLook{Picture::letter(31), true, 210, 210}));

    ASSERT_EQ(p.editor.confirmOverwrite(p.library).kind, Kind::Saved);
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(stored(1), drawn);
    EXPECT_EQ(stored(0), kC);
    // After updating in place the editor stays bound to entry 1.
    EXPECT_EQ(p.editor.edits(), 1);
    EXPECT_EQ(p.library.preview().cells[20].picture, Picture::letter(31));
    // Cell 20 lies on the third row, so the height text becomes 3.
    EXPECT_EQ(p.library.preview().height_text, "3");
    EXPECT_EQ(read_file(folder() / "b.pd"), pd_bytes(drawn));
}

// Renaming an edited entry to an unused name writes at once and appends; the source entry and its
// file stay as they were.
TEST_F(PredefSaveTest, EditedEntryUnderANewNameGetsAnEntryOfItsOwn)
{
    put("a.pd", kAB);
    load();
    startEdit(0);
    draw(31, {2});
    p.editor.setName("a2");
    const Predef drawn = work();

    ASSERT_EQ(p.editor.save(p.library).kind, Kind::Saved);
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "a2"}));
    EXPECT_EQ(stored(0), kAB);
    EXPECT_EQ(stored(1), drawn);
    EXPECT_EQ(read_file(folder() / "a.pd"), pd_bytes(kAB));
    EXPECT_EQ(read_file(folder() / "a2.pd"), pd_bytes(drawn));
    // The preview still shows the edited entry, unchanged.
    EXPECT_EQ(p.library.selectedIndex(), 0);
    EXPECT_EQ(p.library.preview().cells[2], blank_cell());
}

TEST_F(PredefSaveTest, SavingUnderANameTheListHoldsUpdatesThatEntry)
{
    // Editing "a" but saving as "b", and drawing a new character named "b":
    // either way the entry "b" takes the drawing, and nothing is appended.
    struct Case {
        const char *what;
        bool editing;
    };
    // Each case resets state and workspace and uses its own scratch folder, so neither case sees
    // the other's files or selection.
    for (const Case c : {Case{"edit a, save as b", true}, Case{"new, save as b", false}}) {
        TempDir scratch;
        state = State{};
        p = Workspace{};
        write_file(scratch.path() / "predefs" / "a.pd", pd_bytes(kAB));
        write_file(scratch.path() / "predefs" / "b.pd", pd_bytes(kC));
        p.library.load(scratch.path());
        if (c.editing)
            startEdit(0);
        else
            ASSERT_EQ(p.editor.startNew(state, p.library), EditorStart::Started);
        p.editor.setName("b");
        draw(33, {39});
        const Predef drawn = work();

        ASSERT_EQ(p.editor.save(p.library).kind, Kind::Asking) << c.what;
        EXPECT_EQ(p.library.selectedIndex(), 1) << c.what;
        // Original shows b's stored "C", not the drawing or a's content.
        EXPECT_EQ(p.editor.compare()[0].picture, Picture::letter(31)) << c.what; // b as stored
        ASSERT_EQ(p.editor.confirmOverwrite(p.library).kind, Kind::Saved) << c.what;
        EXPECT_EQ(names(), (std::vector<std::string>{"a", "b"})) << c.what;
        EXPECT_EQ(stored(0), kAB) << c.what;
        EXPECT_EQ(stored(1), drawn) << c.what;
        EXPECT_EQ(read_file(scratch.path() / "predefs" / "b.pd"), pd_bytes(drawn)) << c.what;
    }
}

TEST_F(PredefSaveTest, WithTwoEntriesOfOneNameTheLaterIsShownAndUpdated)
{
    load();
    // Duplicate names go in through add_entry, not from disk; entries 0 and 2 are both "twin".
    add_entry(p.library, "twin", kAB);
    add_entry(p.library, "other", kAB);
    add_entry(p.library, "twin", kC);
    put("twin.pd", kC);
    startNew("twin");
    draw(33, {5});

    ASSERT_EQ(p.editor.save(p.library).kind, Kind::Asking);
    // The question picks the later of the two entries, index 2, and only that one is updated.
    EXPECT_EQ(p.library.selectedIndex(), 2);
    EXPECT_EQ(p.editor.compare()[0].picture, Picture::letter(31));
    ASSERT_EQ(p.editor.confirmOverwrite(p.library).kind, Kind::Saved);
    EXPECT_EQ(stored(0), kAB);
    // Letter 33 painted at cell 5 stores code 69 with width 6, so cells 0 to 5 of the row are
    // counted.
    EXPECT_EQ(stored(2), make_predef({{5, 69}}, 6, 1)); // "E"
    EXPECT_EQ(names().size(), 3u);
}

TEST_F(PredefSaveTest, NoLeavesFileStoreAndEntriesAndSelectsTheNamedEntry)
{
    put("a.pd", kAB);
    put("b.pd", kC);
    load();
    // Entry 0 is selected first so the test can show the question moving the selection to "b".
    p.library.select(0);
    startNew("b");
    draw(29, {30});
    const std::string fileBefore = read_file(folder() / "b.pd");
    const auto store = storedAll();

    ASSERT_EQ(p.editor.save(p.library).kind, Kind::Asking);
    const SaveStep step = p.editor.abortOverwrite();
    EXPECT_EQ(step.kind, Kind::Aborted);
    EXPECT_EQ(step.message, "File Save Aborted");
    EXPECT_FALSE(p.editor.isConfirming());
    EXPECT_EQ(read_file(folder() / "b.pd"), fileBefore);
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(storedAll(), store);
    // Aborting keeps the selection the question made, and the preview shows b's stored "C".
    EXPECT_EQ(p.library.selectedIndex(), 1);
    EXPECT_EQ(p.library.preview().cells[0].picture, Picture::letter(31));
    // The editor stays open with the name kept, so the user can rename and save again.
    EXPECT_EQ(state.layout, Layout::Edit);
    EXPECT_EQ(p.editor.name(), "b");
}

// Name lookup is case-sensitive: "A" is a new file and entry beside "a".
TEST_F(PredefSaveTest, NameDifferingOnlyInCaseIsAnotherFile)
{
    put("a.pd", kC);
    load();
    startNew("A");
    draw(29, {0});
    EXPECT_EQ(p.editor.save(p.library).kind, Kind::Saved);
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "A"}));
    EXPECT_EQ(read_file(folder() / "a.pd"), pd_bytes(kC));
}

// The extension is always appended, even when the name already ends in ".pd".
TEST_F(PredefSaveTest, NameEndingInPdGetsTheExtensionAgain)
{
    load();
    startNew("x.pd");
    draw(29, {0});
    EXPECT_EQ(p.editor.save(p.library).kind, Kind::Saved);
    EXPECT_TRUE(fs::exists(folder() / "x.pd.pd"));
    EXPECT_FALSE(fs::exists(folder() / "x.pd"));
    EXPECT_EQ(names(), (std::vector<std::string>{"x.pd"}));
}

// A file no entry bears still makes the save ask, and its own codes fill "Original".
TEST_F(PredefSaveTest, FileWithoutEntryShowsItsOwnPicturesAsOriginal)
{
    put("a.pd", kC);
    load();
    p.library.select(0);
    // Put into the folder from outside during the run: no entry bears it.
    put("stray.pd", make_predef({{0, 145}, {1, 200}, {2, 44}, {3, 96}}, 4, 1));
    startNew("stray");
    draw(30, {4});

    ASSERT_EQ(p.editor.save(p.library).kind, Kind::Asking);
    EXPECT_EQ(p.library.selectedIndex(), 0); // the selection stays where it was
    EXPECT_EQ(p.editor.compare()[0], (CellLook{Picture::smallSpecial(0), true, 210, 210}));
    EXPECT_EQ(p.editor.compare()[1], (CellLook{Picture::placeholder(), true, 210, 210})); // no glyph picture
    EXPECT_EQ(p.editor.compare()[3], (CellLook{Picture::letter(8), true, 210, 210}));     // 96: apostrophe
    EXPECT_EQ(p.editor.compare()[2], (CellLook{Picture::letter(7), true, 210, 210})); // a comma keeps 210 wide
    // New cell 4 appears at compare index 44.
    EXPECT_EQ(p.editor.compare()[44].picture, Picture::letter(30));

    ASSERT_EQ(p.editor.confirmOverwrite(p.library).kind, Kind::Saved);
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "stray"}));
}

TEST_F(PredefSaveTest, DamagedFileOrFolderInTheWayLeavesOriginalBlank)
{
    // Every code and the full block size, so the first question fills every Original cell with a
    // picture.
    Predef full;
    full.codes.fill(65);
    full.width = kBlockColumns;
    full.height = kBlockRows;
    put("full.pd", full);
    load();
    // A valid first line followed by one that is not a number.
    write_file(folder() / "bad.pd", "65\r\nnot a number\r\n");
    // A directory named like a character file; the save still asks because the name is taken.
    fs::create_directories(folder() / "dir.pd");
    for (const char *name : {"bad", "dir"}) {
        // An earlier question leaves a picture in every cell of "Original".
        startNew("full");
        ASSERT_EQ(p.editor.save(p.library).kind, Kind::Asking);
        ASSERT_EQ(p.editor.compare()[39].picture, Picture::letter(29));
        p.editor.abortOverwrite();
        startNew(name);
        draw(29, {0});
        ASSERT_EQ(p.editor.save(p.library).kind, Kind::Asking) << name;
        // All 40 Original cells must be blank, not leftovers from the earlier "full" question.
        for (int k = 0; k < 40; ++k)
            EXPECT_EQ(p.editor.compare()[k], blank_cell()) << name << " " << k;
        EXPECT_EQ(p.editor.compare()[40].picture, Picture::letter(29)) << name;
        p.editor.abortOverwrite();
    }
}

// A failing writer must leave entries, drawing, grid and binding as they were, whichever path
// reached the write.
TEST_F(PredefSaveTest, FailedWriteChangesNothingAndSaysSo)
{
    put("a.pd", kAB);
    load();
    p.library.select(0);

    struct Case {
        const char *what;
        bool editing;
        std::string name;
    };
    const std::vector<Case> cases{
        {"new character", false, "fresh"},
        {"edited entry under its own name", true, "a"},
        {"edited entry under a new name", true, "a2"},
    };
    for (const Case &c : cases) {
        if (c.editing)
            startEdit(0);
        else
            ASSERT_EQ(p.editor.startNew(state, p.library), EditorStart::Started);
        p.editor.setName(c.name);
        draw(31, {7});
        const Snapshot before = snapshot();
        FailingWriter writer;

        SaveStep step = p.editor.save(p.library, writer);
        // Only names that already have a file ask first; "fresh" and "a2" write at once.
        if (step.kind == Kind::Asking)
            step = p.editor.confirmOverwrite(p.library, writer);
        // Exactly one write attempt is made, and the failure is reported rather than retried.
        EXPECT_EQ(writer.calls, 1) << c.what;
        EXPECT_EQ(step.kind, Kind::Failed) << c.what;
        const std::string path = (folder() / (c.name + ".pd")).string();
        EXPECT_EQ(step.message, path + " could not be saved.\nThe disk is full.") << c.what;
        EXPECT_EQ(step.message.find("successfully"), std::string::npos) << c.what;
        EXPECT_FALSE(p.editor.isConfirming()) << c.what;
        Snapshot after = snapshot();
        after.selected = before.selected; // the question may select the entry it shows
        after.preview = before.preview;
        EXPECT_EQ(after, before) << c.what;
        EXPECT_EQ(read_file(folder() / "a.pd"), pd_bytes(kAB)) << c.what;
    }
}

TEST_F(PredefSaveTest, FileInTheWayOfTheFolderIsAFailedWrite)
{
    load();
    // A plain file takes the folder's name, so the folder cannot be created.
    write_file(dir.path() / "predefs", "a file, not a folder");
    startNew("x");
    draw(29, {0});
    const Snapshot before = snapshot();

    const SaveStep step = p.editor.save(p.library);
    EXPECT_EQ(step.kind, Kind::Failed);
    EXPECT_EQ(step.message, p.library.folder().string() + "x.pd could not be saved.\n"
                            "A file named predefs is in the way of the folder.");
    EXPECT_EQ(snapshot(), before);
}

TEST_F(PredefSaveTest, FullListTakesNoNewNameButUpdatesItsEntries)
{
    load();
    // kPredefEntries - 1 entries plus one saved character fill the list; the size checks show that
    // is 101 entries.
    for (int i = 0; i < kPredefEntries - 1; ++i)
        add_entry(p.library, "c" + std::to_string(i), kC);
    startNew("last");
    draw(29, {0});
    ASSERT_EQ(p.editor.save(p.library).kind, Kind::Saved);
    EXPECT_EQ(names().size(), 101u);
    EXPECT_EQ(names()[100], "last");

    draw(30, {1});
    p.editor.setName("one_more");
    const Snapshot before = snapshot();
    CountingWriter writer;
    // A new name on a full list fails before any write or file creation, and changes nothing.
    const SaveStep full = p.editor.save(p.library, writer);
    EXPECT_EQ(full.kind, Kind::Failed);
    EXPECT_NE(full.message.find("The list of predefined characters is full"), std::string::npos);
    EXPECT_EQ(writer.calls, 0);
    EXPECT_FALSE(fs::exists(folder() / "one_more.pd"));
    EXPECT_EQ(snapshot(), before);

    // Saving under a name the list already holds still works on a full list, because it only
    // updates.
    p.editor.setName("last");
    ASSERT_EQ(p.editor.save(p.library).kind, Kind::Asking);
    ASSERT_EQ(p.editor.confirmOverwrite(p.library).kind, Kind::Saved);
    EXPECT_EQ(stored(100), kAB);
    // With the list full, starting another new character is refused.
    EXPECT_EQ(p.editor.startNew(state, p.library), EditorStart::ListFull);
}

// Confirming with no question pending is refused and writes nothing.
TEST_F(PredefSaveTest, YesWithoutAQuestionWritesNothing)
{
    load();
    startNew("x");
    CountingWriter writer;
    EXPECT_EQ(p.editor.confirmOverwrite(p.library, writer).kind, Kind::Refused);
    EXPECT_EQ(writer.calls, 0);
    EXPECT_TRUE(names().empty());
}

// The check takes the name as given: case matters, no blank is trimmed and no ".pd" is added; a
// directory or a link to nothing counts as present, and the empty name does not.
TEST_F(PredefSaveTest, FileExistsOnlyForThatExactName)
{
    put("a.pd", kC);
    fs::create_directories(folder() / "dir.pd");
    fs::create_symlink(dir.path() / "nowhere", folder() / "link.pd");
    load();
    struct Case {
        std::string name;
        bool exists;
    };
    const std::vector<Case> cases{
        {"a.pd", true}, {"A.pd", false}, {"a", false}, {"a.pd ", false},
        {"dir.pd", true}, {"link.pd", true}, {"none.pd", false}, {"", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(p.library.fileExists(c.name), c.exists) << c.name;
}

// A library loaded fresh from the folder puts "b" between "a" and "c", in the slot it would hold
// on any reload.
TEST_F(PredefSaveTest, WrittenFileLoadsBackIntoTheSameSlot)
{
    put("a.pd", kC);
    put("c.pd", kC);
    load();
    startNew("b");
    draw(29, {0, 19});
    draw(33, {39});
    const Predef drawn = work();
    ASSERT_EQ(p.editor.save(p.library).kind, Kind::Saved);

    PredefLibrary fresh;
    fresh.load(dir.path());
    ASSERT_EQ(fresh.names(), (std::vector<std::string>{"a", "b", "c"}));
    // The stored predef carries its name, hence the comparison with named("b", drawn).
    EXPECT_EQ(fresh.entry(1).predef, named("b", drawn));
}

TEST_F(PredefSaveTest, AnEntrySavesBackToTheFileItCameFrom)
{
    // "A.PD" is listed as "A"; "A.pd" would be another character's file.
    put("A.PD", kC);
    put("B.pd", kAB);
    load();
    ASSERT_EQ(names(), (std::vector<std::string>{"A", "B"}));
    startEdit(0);
    draw(31, {2});
    const Predef drawn = work();

    ASSERT_EQ(p.editor.save(p.library).kind, Kind::Asking);
    EXPECT_EQ(p.editor.compare()[0].picture, Picture::letter(31)); // "Original" is A.PD's "C"
    ASSERT_EQ(p.editor.confirmOverwrite(p.library).kind, Kind::Saved);
    EXPECT_EQ(read_file(folder() / "A.PD"), pd_bytes(drawn));
    // Only the file the entry came from is rewritten; no "A.pd" is created beside it.
    EXPECT_EQ(names_in(folder()), (std::vector<std::string>{"A.PD", "B.pd"}));
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "B"}));

    // Loaded again, the list shows what was saved.
    load();
    EXPECT_EQ(stored(0), drawn);
}

TEST_F(PredefSaveTest, OriginalShowsTheFileAsItIsNowAndSaysWhenItChanged)
{
    put("a.pd", kC);
    load();
    startEdit(0);
    draw(29, {5});
    // Another instance saves "a" meanwhile.
    put("a.pd", kAB);

    const SaveStep asking = p.editor.save(p.library);
    ASSERT_EQ(asking.kind, Kind::Asking);
    EXPECT_EQ(asking.message, "a.pd has changed on disk since it was loaded; \"Original\" shows it as it is now.");
    EXPECT_EQ(p.editor.compare()[0].picture, Picture::letter(29)); // "A" of kAB, not the loaded "C"
    EXPECT_EQ(p.editor.compare()[1].picture, Picture::letter(30));
    p.editor.abortOverwrite();

    // Unchanged on disk: no note.
    put("a.pd", kC);
    const SaveStep same = p.editor.save(p.library);
    ASSERT_EQ(same.kind, Kind::Asking);
    EXPECT_EQ(same.message, "");
    p.editor.abortOverwrite();

    // Damaged meanwhile: "Original" stays blank, and the question says so.
    write_file(folder() / "a.pd", "65\r\n");
    const SaveStep damaged = p.editor.save(p.library);
    ASSERT_EQ(damaged.kind, Kind::Asking);
    // rfind with position 0 only matches at the start, so this checks the message's prefix.
    EXPECT_EQ(damaged.message.rfind("a.pd cannot be read now (", 0), 0u) << damaged.message;
    EXPECT_EQ(p.editor.compare()[0], blank_cell());
}

TEST_F(PredefSaveTest, NamesWithLeadingOrTrailingBlanksAreRefused)
{
    put("A.pd", kC);
    load();
    struct Case {
        std::string name;
        std::string message;
    };
    const std::string edge = "A predefined character's name cannot begin or end with a blank"
                             " \xE2\x80\x94 remove the blanks or choose another name.";
    const std::string blanks = "A predefined character's name cannot be only blanks \xE2\x80\x94 choose another name.";
    // Tab and the multi-byte sequence count as blanks, as the expected messages show; a name made
    // only of blanks gets its own wording.
    const std::vector<Case> cases{
        {"A ", edge}, {" A", edge}, {"\tA", edge}, {"A\xC2\xA0", edge},
        {" ", blanks}, {"   ", blanks}, {"\t \xC2\xA0", blanks},
    };
    for (const Case &c : cases) {
        startNew(c.name);
        draw(29, {0});
        CountingWriter writer;
        const Snapshot before = snapshot();
        const SaveStep step = p.editor.save(p.library, writer);
        EXPECT_EQ(step.kind, Kind::Refused) << '"' << c.name << '"';
        EXPECT_EQ(step.message, c.message) << '"' << c.name << '"';
        EXPECT_EQ(writer.calls, 0);
        EXPECT_EQ(snapshot(), before);
    }
    // No refused name left a file behind.
    EXPECT_EQ(names_in(folder()), std::vector<std::string>{"A.pd"});
    // Blanks inside a name are fine.
    startNew("big A");
    draw(29, {0});
    EXPECT_EQ(p.editor.save(p.library).kind, Kind::Saved);
}

TEST_F(PredefSaveTest, AReadOnlyCharacterFileIsRefusedAndKept)
{
    put("a.pd", kC);
    load();
    // Read permission only, for owner, group and others.
    fs::permissions(folder() / "a.pd", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    startEdit(0);
    draw(29, {5});
    const Snapshot before = snapshot();

    AtomicFileWriter writer(owner_write_access); // answers as an ordinary user
    ASSERT_EQ(p.editor.save(p.library, writer).kind, Kind::Asking);
    const SaveStep step = p.editor.confirmOverwrite(p.library, writer);
    EXPECT_EQ(step.kind, Kind::Failed);
    EXPECT_EQ(step.message, (folder() / "a.pd").string()
                                + " could not be saved.\nPermission denied: the folder or file is not writable.");
    EXPECT_EQ(read_file(folder() / "a.pd"), pd_bytes(kC));
    // Only entries are compared, because asking may move the selection and preview.
    EXPECT_EQ(snapshot().entries, before.entries);
    EXPECT_EQ(names_in(folder()), std::vector<std::string>{"a.pd"});
}

TEST_F(PredefSaveTest, ALinkToAMissingFileIsNeverReplaced)
{
    load();
    fs::create_directories(folder());
    fs::create_symlink(dir.path() / "gone.pd", folder() / "l.pd");
    startNew("l");
    draw(29, {0});
    ASSERT_EQ(p.editor.save(p.library).kind, Kind::Asking); // the write would meet the link
    const SaveStep step = p.editor.confirmOverwrite(p.library);
    EXPECT_EQ(step.kind, Kind::Failed);
    EXPECT_NE(step.message.find("It is a link to a file that does not exist"), std::string::npos) << step.message;
    EXPECT_TRUE(fs::is_symlink(folder() / "l.pd"));
    // The failed write adds no entry.
    EXPECT_TRUE(names().empty());
}

TEST_F(PredefSaveTest, ALongNameIsSavedAndLoadedBack)
{
    load();
    const std::string name(252, 'q'); // 255 bytes with ".pd"
    startNew(name);
    draw(29, {0});
    const Predef drawn = work();
    ASSERT_EQ(p.editor.save(p.library).kind, Kind::Saved);
    // Reloading from disk proves the long file name round-trips into the list.
    load();
    EXPECT_EQ(names(), std::vector<std::string>{name});
    EXPECT_EQ(stored(0), drawn);
}
