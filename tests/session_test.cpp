// A long seeded session of random clicks, strokes, undos and redos across
// palettes, field, list, editor and saves, at model level. After every step
// the invariants that users rely on must hold.
#include "document/session.h"
#include "predef/pdformat.h"
#include "predef/predefeditor.h"
#include "predef/predeflist.h"
#include "predef/predefsave.h"
#include "predef/predeflibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <unistd.h>

using namespace glintmark;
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
        if (session_.predefs().confirming) {
            pick(2) == 0 ? (void)session_.confirmOverwrite(changes, writer_)
                         : (void)session_.abortOverwrite(changes);
            return;
        }
        const int n = session_.predefs().library.size();
        const bool compose = state.layout == Layout::Compose;
        switch (pick(14)) {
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
        default:
            if (!compose)
                session_.savePredef(changes, writer_);
            else
                stroke(true);
            break;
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

    // Undoing everything gives back the start-up field; redoing everything
    // the last one (the field before the steps that are undone now).
    void checkHistory()
    {
        Document doc = session_.document();
        while (doc.canRedo())
            doc.redo();
        const FieldCells last = doc.cells();
        while (doc.canUndo())
            doc.undo();
        ASSERT_EQ(doc.cells(), blank_field());
        ASSERT_EQ(doc.scripts(), blank_scripts());
        while (doc.canRedo())
            doc.redo();
        ASSERT_EQ(doc.cells(), last);
    }

    void checkInvariants(int stepNo) const
    {
        SCOPED_TRACE("step " + std::to_string(stepNo));
        const State &state_ = session_.state();
        const Scripts &scripts = session_.document().scripts();
        Scripts rebuilt;
        rebuild_scripts(session_.document().codes(), rebuilt);
        ASSERT_EQ(scripts, rebuilt);
        for (const std::string *s : {&scripts.saysave, &scripts.sayteamsave,
                                     &scripts.say_noname_save, &scripts.sayteam_noname_save}) {
            ASSERT_EQ(std::count(s->begin(), s->end(), '\n'), 4);
            ASSERT_EQ(s->substr(s->size() - 3), "\"\r\n");
        }

        // Every entry is the character in its own file.
        const PredefLibrary &library = session_.predefs().library;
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
            const PredefDraft &draft = session_.predefs().draft;
            const Extent e = measure_extent(draft.predef.codes);
            ASSERT_EQ(draft.predef.width, e.width);
            ASSERT_EQ(draft.predef.height, e.height);
            ASSERT_EQ(draft.grid.width_text, std::to_string(e.width));
            ASSERT_EQ(draft.grid.height_text, std::to_string(e.height));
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
