// A long seeded session of random clicks across palettes, field, list, editor
// and saves, at model level. After every step the invariants that users rely
// on must hold.
#include "core/field.h"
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

class Session {
public:
    explicit Session(unsigned seed) : rng_(seed), writer_(rng_)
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
        state_init(state_);
        const LoadReport report = predef_load(state_, dir_);
        EXPECT_TRUE(report.skipped.empty());
    }
    ~Session() { fs::remove_all(dir_); }

    void step()
    {
        if (state_.confirming) {
            pick(2) == 0 ? (void)confirm_overwrite(state_, writer_) : (void)abort_overwrite(state_);
            return;
        }
        const int n = static_cast<int>(state_.predef_list.size());
        switch (pick(12)) {
        case 0: brush_set_special(state_, pick(kSpecialCount)); break;
        case 1: brush_set_letter(state_, pick(kLetterCount)); break;
        case 2: brush_set_eraser(state_); break;
        case 3:
        case 4:
            if (state_.layout == Layout::Compose)
                field_click(state_, pick(kFieldCells));
            else
                paint_editor_cell(state_, pick(kPredefCells));
            break;
        case 5:
            if (state_.layout == Layout::Compose && n > 0)
                predef_select(state_, pick(n));
            break;
        case 6:
            if (state_.layout == Layout::Compose)
                predef_use(state_);
            break;
        case 7:
            if (state_.layout == Layout::Compose)
                pick(2) ? (void)start_new_predef(state_) : (void)start_edit_predef(state_);
            break;
        case 8:
            if (state_.layout == Layout::Edit)
                pick(6) == 0 ? leave_editor(state_) : clear_editor(state_);
            break;
        case 9:
            if (state_.layout == Layout::Edit) {
                static const char *names[] = {"alpha", "beta", "delta", "omega", "", "x"};
                state_.file_name = names[pick(6)];
            }
            break;
        default:
            if (state_.layout == Layout::Edit)
                save_predef(state_, writer_);
            else
                paint_or_stamp();
            break;
        }
    }

    void checkInvariants(int stepNo) const
    {
        SCOPED_TRACE("step " + std::to_string(stepNo));
        Scripts rebuilt;
        rebuild_scripts(state_.logo_cells, rebuilt);
        ASSERT_EQ(state_.scripts, rebuilt);
        for (const std::string *s : {&state_.scripts.saysave, &state_.scripts.sayteamsave,
                                     &state_.scripts.say_noname_save, &state_.scripts.sayteam_noname_save}) {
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
            if (::testing::Test::HasFatalFailure())
                return;
        }
    }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    void paint_or_stamp() { field_click(state_, pick(kFieldCells)); }

    std::mt19937 rng_;
    FlakyWriter writer_;
    fs::path dir_;
    State state_;
};

} // namespace

TEST(Session, ThousandsOfRandomClicksKeepEveryInvariant)
{
    for (unsigned seed : {1u, 2u, 3u, 20261213u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Session session(seed);
        session.run(5000);
        if (HasFatalFailure())
            return;
    }
}
