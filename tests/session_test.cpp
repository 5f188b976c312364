// A long seeded session of random clicks, strokes, undos and redos across
// palettes, field, list, editor and saves, at model level. After every step
// the invariants that users rely on must hold.
#include "document/session.h"
#include "predef/pdformat.h"
#include "predef/predefeditor.h"
#include "predef/predeflist.h"
#include "predef/predefsave.h"
#include "predef/predefstore.h"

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
            PredefSlot slot;
            slot.fill(32);
            slot[0] = 145;
            slot[1] = 65;
            slot[40] = 2;
            slot[41] = 1;
            writeFile(dir_ / "predefs" / (std::string(name) + ".pd"), pd_bytes(slot));
        }
        session_ = glintmark::Session(dir_);
        EXPECT_TRUE(session_.loadReport().skipped.empty());
    }
    ~RandomSession() { fs::remove_all(dir_); }

    void step()
    {
        const State &state = session_.state();
        Changes changes;
        if (state.confirming) {
            pick(2) == 0 ? (void)session_.confirmOverwrite(changes, writer_)
                         : (void)session_.abortOverwrite(changes);
            return;
        }
        const int n = static_cast<int>(state.predef_list.size());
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

        // Entry i and slot i are the same character: the one in its file.
        const int n = static_cast<int>(state_.predef_list.size());
        ASSERT_LE(n, kPredefEntries);
        for (int i = 0; i < n; ++i) {
            const PdRead onDisk = parse_pd(readFile(dir_ / "predefs" / (state_.predef_list[i] + ".pd")));
            ASSERT_TRUE(onDisk.slot) << state_.predef_list[i];
            ASSERT_EQ(*onDisk.slot, state_.predef_store[i]) << "entry " << i << " " << state_.predef_list[i];
        }

        if (state_.layout == Layout::Edit) {
            // The editor never draws in a slot that an entry uses.
            ASSERT_GE(state_.work_slot, n);
            ASSERT_LT(state_.work_slot, kPredefSlots);
            // The starting characters are sound, so the stored extent always
            // equals the measured one.
            const PredefSlot &work = state_.predef_store[state_.work_slot];
            const Extent e = measure_extent(work);
            ASSERT_EQ(work[40], e.width);
            ASSERT_EQ(work[41], e.height);
            ASSERT_EQ(state_.editor.width_text, std::to_string(e.width));
            ASSERT_EQ(state_.editor.height_text, std::to_string(e.height));
        }
        if (state_.selected >= 0) {
            ASSERT_LT(state_.selected, n);
            ASSERT_EQ(state_.preview.width_text, std::to_string(state_.predef_store[state_.selected][40]));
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
