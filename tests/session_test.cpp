// A long seeded session of random clicks, strokes, undos and redos across
// palettes, field, list, editor, saves, pastes and logo scripts saved and
// opened again, the drawing tools, flips and Replace Glyph, at model level.
// After every step the invariants that users rely on must hold.
#include "core/blockclip.h"
#include "core/consolecode.h"
#include "core/drawing.h"
#include "document/session.h"
#include "session_support.h"
#include "predef/pdformat.h"
#include "predef/predefeditor.h"
#include "predef/predeflist.h"
#include "predef/predefsave.h"
#include "predef/predeflibrary.h"
#include "script/scriptreader.h"
#include "script/scriptwriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <unistd.h>

using namespace glintmark;
using glintmark::testing::composer_of;
namespace fs = std::filesystem;

namespace {

// Fails now and then, like a disk that fills up.
class FlakyWriter : public FileWriter {
public:
    explicit FlakyWriter(std::mt19937 &rng) : rng_(rng) {}
    FileResult write(const fs::path &path, std::string_view bytes) override
    {
        if (std::uniform_int_distribution<int>(0, 9)(rng_) == 0)
            return FileResult::failure("The disk is full.");
        return real_.write(path, bytes);
    }

private:
    std::mt19937 &rng_;
    AtomicFileWriter real_;
};

std::string readFile(const fs::path &p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const fs::path &p, const std::string &bytes)
{
    std::ofstream(p, std::ios::binary) << bytes;
}

class RandomSession {
public:
    explicit RandomSession(unsigned seed) : rng_(seed), writer_(rng_)
    {
        dir_ = fs::temp_directory_path() / ("glintmark_session_" + std::to_string(::getpid()) + "_" +
                                            std::to_string(seed));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "predefs");
        for (const char *name : {"alpha", "beta", "gamma"}) {
            Predef predef;
            predef.codes[0] = 145;
            predef.codes[1] = 65;
            predef.width = 2;
            predef.height = 1;
            writeFile(dir_ / "predefs" / (std::string(name) + ".pd"), pd_bytes(predef));
        }
        session_ = glintmark::Session(dir_);
        EXPECT_TRUE(session_.loadReport().skipped.empty());
    }
    ~RandomSession() { fs::remove_all(dir_); }

    void step()
    {
        const State &state = session_.state();
        Changes changes;
        if (session_.editor().isConfirming()) {
            pick(2) == 0 ? (void)session_.confirmOverwrite(changes, writer_)
                         : (void)session_.abortOverwrite(changes);
            return;
        }
        const int n = session_.library().size();
        const bool compose = state.layout == Layout::Compose;
        switch (pick(21)) {
        case 0: session_.pickSpecial(pick(kSpecialCount)); break;
        case 1: session_.pickLetter(pick(kLetterCount)); break;
        case 2: session_.pickEraser(); break;
        case 3:
        case 4:
            stroke(compose);
            break;
        case 5:
            if (compose && n > 0)
                session_.selectEntry(pick(n));
            break;
        case 6:
            if (compose)
                session_.useSelected();
            break;
        case 7: {
            EditorStart start;
            if (compose)
                pick(2) ? (void)session_.startNew(start) : (void)session_.startEdit(start);
            break;
        }
        case 8:
            if (!compose)
                pick(6) == 0 ? session_.leaveEditor() : session_.clearEditor();
            else if (pick(8) == 0)
                session_.resetField();
            break;
        case 9:
            if (!compose) {
                static const char *names[] = {"alpha", "beta", "delta", "omega", "", "x"};
                session_.setFileName(names[pick(6)]);
            }
            break;
        case 10:
            session_.undo();
            break;
        case 11:
            session_.redo();
            break;
        case 12:
            saveLogo();
            break;
        case 13:
            openLogo();
            break;
        case 14:
            paste();
            break;
        case 17:
        case 18:
        case 19:
            if (compose)
                drawingTool();
            break;
        case 20:
            if (compose)
                cursorOrSelection();
            break;
        default:
            if (!compose)
                session_.savePredef(changes, writer_);
            else
                stroke(true);
            break;
        }
    }

    // A shape, a fill, a flip, Replace Glyph, a pick from the field, a stamp
    // at the cursor or Skip Blank Cells turned over. Each edit is one step:
    // undo gives the field before it.
    void drawingTool()
    {
        const FieldCells before = session_.logo().cells();
        const bool couldUndo = session_.canUndo();
        const Brush &brush = session_.brush().brush;
        switch (pick(7)) {
        case 0: {
            const Shape shapes[] = {Shape::Line, Shape::Rectangle, Shape::FilledRectangle};
            session_.applyWrites(shape_writes(before, brush, shapes[pick(3)], pick(kFieldCells), pick(kFieldCells)),
                                 "Shape");
            break;
        }
        case 1:
            session_.applyWrites(fill_writes(before, brush, pick(kFieldCells)), "Fill");
            break;
        case 2:
            session_.flipArea(pick(2) ? FlipAxis::Horizontal : FlipAxis::Vertical);
            break;
        case 3:
            session_.replaceGlyph();
            break;
        case 4:
            session_.pickFromField(pick(kFieldCells));
            ASSERT_EQ(session_.logo().cells(), before);
            return;
        case 5:
            session_.stampAtCursor();
            break;
        default:
            session_.setSkipBlankCells(!session_.composer().skipsBlankCells());
            return;
        }
        if (session_.logo().cells() == before) {
            ASSERT_EQ(session_.canUndo(), couldUndo);
            return;
        }
        Logo logo = session_.logo();
        logo.undo();
        ASSERT_EQ(logo.cells(), before);
    }

    // The keyboard cursor somewhere, and now and then a block selected from
    // it, for the flips and Replace Glyph.
    void cursorOrSelection()
    {
        composer_of(session_).placeCursor(pick(kFieldCells));
        const CursorKey keys[] = {CursorKey::Left, CursorKey::Right, CursorKey::Up, CursorKey::Down};
        for (int moves = pick(5); moves > 0; --moves)
            composer_of(session_).moveCursor(keys[pick(4)], true);
    }

    // File > Save (the logo's own file) or the Save button / Save As (one of
    // a few names), with options chosen at random first. A failed write
    // leaves the file and the mark as they were.
    void saveLogo()
    {
        session_.setOptions(pick(2) ? Command::Say : Command::SayTeam,
                            pick(2) ? NameChoice::WithName : NameChoice::WithoutName);
        const bool own = pick(2) == 0;
        static const char *names[] = {"one.cfg", "two.cfg", "three.cfg"};
        const fs::path path = own && !session_.logoFile().empty() ? session_.logoFile()
                                                                  : dir_ / names[pick(3)];
        const bool wasModified = session_.isModified();
        const fs::path wasFile = session_.logoFile();
        const Session::LogoOptions options = session_.options();
        const FileResult result = write_logo_script(path, session_.logo().scripts(),
                                                    options.command, options.name, writer_);
        // Only the disk fails: the writer never finds a code it refuses.
        if (!result.ok) {
            ASSERT_EQ(result.error, "The disk is full.");
            ASSERT_EQ(session_.isModified(), wasModified);
            ASSERT_EQ(session_.logoFile(), wasFile);
            return;
        }
        session_.logoSaved(path, own);
        // The reader takes back every script that was written.
        const ScriptRead back = read_script_file(path);
        ASSERT_TRUE(back.ok) << back.error;
        ASSERT_EQ(back.codes, session_.logo().codes());
        saved_[path] = {session_.logo().codes(), options.command, options.name, path.string()};
        ASSERT_FALSE(session_.isModified());
        ASSERT_EQ(session_.logoFile(), own ? path : wasFile);
    }

    // File > Open of a file saved before: its codes and options come back as
    // one step (when either differs), unmodified, and the file is the logo's
    // own. Now and then
    // File > New Logo instead.
    void openLogo()
    {
        if (saved_.empty() || pick(6) == 0) {
            session_.newLogo();
            ASSERT_EQ(session_.logo().cells(), blank_field());
            ASSERT_FALSE(session_.isModified());
            ASSERT_FALSE(session_.logo().canUndo());
            ASSERT_TRUE(session_.logoFile().empty());
            return;
        }
        auto it = saved_.begin();
        std::advance(it, pick(static_cast<int>(saved_.size())));
        const ScriptRead read = read_script_file(it->first);
        ASSERT_TRUE(read.ok) << it->first << ": " << read.error;
        const bool couldUndo = session_.logo().canUndo();
        const FieldCodes before = session_.logo().codes();
        const LogoOptions optionsBefore = session_.options();
        session_.openLogo(read.codes, read.command, read.name, it->first);
        const RecoveryData &expected = it->second;
        // Every code comes back where it stood.
        ASSERT_EQ(session_.logo().codes(), expected.codes);
        ASSERT_EQ(session_.options(), (Session::LogoOptions{expected.command, expected.name}));
        ASSERT_EQ(session_.logoFile(), it->first);
        ASSERT_FALSE(session_.isModified());
        if (before != session_.logo().codes() || optionsBefore != session_.options()) {
            // One step: undo gives back the field and the options before, as
            // unsaved work.
            ASSERT_TRUE(session_.logo().canUndo());
            Logo doc = session_.logo();
            doc.undo();
            ASSERT_EQ(doc.codes(), before);
            ASSERT_EQ(doc.options(), optionsBefore);
            ASSERT_TRUE(doc.isModified());
        } else {
            ASSERT_EQ(session_.logo().canUndo(), couldUndo);
        }
    }

    // Paste at a random cursor: a block with random codes (any of 0 to 255,
    // so now and then one the console would misread) through the clipboard
    // text, or plain text with a quote or a zero byte now and then. Either
    // it is pasted whole or the field stays as it was and the status line
    // says why.
    void paste()
    {
        if (session_.state().layout != Layout::Compose)
            return;
        composer_of(session_).placeCursor(pick(kFieldCells));
        const FieldCells before = session_.logo().cells();
        if (pick(2) == 0) {
            Block block;
            block.width = 1 + pick(kFieldColumns);
            block.height = 1 + pick(kFieldRows);
            const int cells = block.width * block.height;
            for (int i = 0; i < cells; ++i) {
                // Mostly glyph codes, so most pastes go through.
                const int code = pick(8) == 0 ? pick(256) : session_.glyphCodes()[pick(kGlyphCount)];
                block.cells.push_back(cell_for_code(static_cast<Code>(code)));
            }
            if (pick(4) == 0) {
                static const Code misread[] = {0, 10, 13, 34};
                block.cells[pick(cells)] = cell_for_code(misread[pick(4)]);
            }
            const bool hostile = std::any_of(block.cells.begin(), block.cells.end(), [](const Cell &cell) {
                return console_code_problem(cell.code).has_value();
            });
            const std::optional<Block> clip = block_from_clip(block_to_clip(block));
            ASSERT_TRUE(clip);
            composer_of(session_).pasteBlock(*clip);
            if (hostile) {
                ASSERT_EQ(session_.logo().cells(), before);
                ASSERT_EQ(session_.status().rfind("Not pasted: row ", 0), 0u) << session_.status();
            }
        } else {
            static const char *texts[] = {"Hi\nthere", "A\"B", "x\r\ny", "4 rows\n2\n3\n4\n5"};
            std::string text = texts[pick(4)];
            if (pick(6) == 0)
                text.insert(text.begin() + pick(static_cast<int>(text.size())), '\0');
            const bool hostile = text.find_first_of(std::string_view("\"\0", 2)) != std::string::npos;
            composer_of(session_).pasteText(text);
            if (hostile) {
                ASSERT_EQ(session_.logo().cells(), before);
                ASSERT_EQ(session_.status().rfind("Not pasted: line ", 0), 0u) << session_.status();
            }
        }
    }

    // A press, a few moves that may skip cells, then a release or Escape.
    void stroke(bool onField)
    {
        const int cells = onField ? kFieldCells : kBlockCells;
        const PointerButton button = pick(5) == 0 ? PointerButton::Right : PointerButton::Left;
        if (onField)
            session_.pressField(pick(cells), button);
        else
            session_.pressEditor(pick(cells), button);
        for (int moves = pick(4); moves > 0; --moves)
            onField ? (void)session_.moveField(pick(cells)) : (void)session_.moveEditor(pick(cells));
        if (pick(8) == 0)
            onField ? (void)session_.cancelStroke() : (void)session_.cancelEditorStroke();
        else
            onField ? (void)session_.releaseField() : (void)session_.releaseEditor();
    }

    // Undoing everything gives back the start-up logo, its codes and
    // options; redoing everything the last one (the logo before the steps
    // that are undone now). A click that left every code as it was is no
    // step, so the looks it changed (a blank cell's border) are not kept.
    void checkHistory()
    {
        Logo doc = session_.logo();
        while (doc.canRedo())
            doc.redo();
        const FieldCodes last = doc.codes();
        const LogoOptions lastOptions = doc.options();
        while (doc.canUndo())
            doc.undo();
        ASSERT_EQ(doc.codes(), blank_field_codes());
        ASSERT_EQ(doc.options(), LogoOptions{});
        ASSERT_EQ(doc.scripts(), blank_scripts());
        while (doc.canRedo())
            doc.redo();
        ASSERT_EQ(doc.codes(), last);
        ASSERT_EQ(doc.options(), lastOptions);
    }

    void checkInvariants(int stepNo) const
    {
        SCOPED_TRACE("step " + std::to_string(stepNo));
        const State &state_ = session_.state();
        const Scripts &scripts = session_.logo().scripts();
        Scripts rebuilt;
        rebuild_scripts(session_.logo().codes(), rebuilt);
        ASSERT_EQ(scripts, rebuilt);
        // No code the console would misread ever reaches the field or the drawing.
        for (const Code code : session_.logo().codes())
            ASSERT_FALSE(console_code_problem(code)) << int(code);
        for (const Code code : session_.editor().drawing().codes)
            ASSERT_FALSE(console_code_problem(code)) << int(code);
        for (const std::string *s : {&scripts.saysave, &scripts.sayteamsave,
                                     &scripts.say_noname_save, &scripts.sayteam_noname_save}) {
            ASSERT_EQ(std::count(s->begin(), s->end(), '\n'), 4);
            ASSERT_EQ(s->substr(s->size() - 3), "\"\r\n");
        }

        // Every entry is the character in its own file.
        const PredefLibrary &library = session_.library();
        const int n = library.size();
        ASSERT_LE(n, kPredefEntries);
        for (int i = 0; i < n; ++i) {
            const PredefEntry &entry = library.entry(i);
            PdRead onDisk = parse_pd(readFile(dir_ / "predefs" / entry.file_name));
            ASSERT_TRUE(onDisk.predef) << entry.file_name;
            onDisk.predef->name = entry.predef.name;
            ASSERT_EQ(*onDisk.predef, entry.predef) << "entry " << i << " " << entry.predef.name;
        }

        if (state_.layout == Layout::Edit) {
            // The starting characters are sound, so the drawing's extent
            // always equals the measured one, and the labels show it.
            const Predef drawing = session_.editor().drawing();
            const GridView grid = session_.editor().view();
            const Extent e = measure_extent(drawing.codes);
            ASSERT_EQ(drawing.width, e.width);
            ASSERT_EQ(drawing.height, e.height);
            ASSERT_EQ(grid.width_text, std::to_string(e.width));
            ASSERT_EQ(grid.height_text, std::to_string(e.height));
        }
        const int selected = library.selectedIndex();
        if (selected >= 0) {
            ASSERT_LT(selected, n);
            ASSERT_EQ(library.preview(), preview_of(library.entry(selected).predef));
        }
    }

    void run(int steps)
    {
        for (int i = 0; i < steps; ++i) {
            step();
            checkInvariants(i);
            if (i % 250 == 0 || i == steps - 1) {
                SCOPED_TRACE("history at step " + std::to_string(i));
                checkHistory();
            }
            if (::testing::Test::HasFatalFailure())
                return;
        }
    }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    std::mt19937 rng_;
    FlakyWriter writer_;
    fs::path dir_;
    glintmark::Session session_;
    // What each logo script written so far holds.
    std::map<fs::path, RecoveryData> saved_;
};

} // namespace

TEST(Session, ThousandsOfRandomClicksKeepEveryInvariant)
{
    for (unsigned seed : {1u, 2u, 3u, 20261213u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomSession session(seed);
        session.run(5000);
        if (HasFatalFailure())
            return;
    }
}
