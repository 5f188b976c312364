// A long seeded session of random clicks across palettes, field, list, editor
// and saves, at model level. After every step the invariants that users rely
// on must hold.
#include "core/field.h"
#include "predef/pdformat.h"
#include "predef/predefeditor.h"
#include "predef/predeflist.h"
#include "predef/predefsave.h"
#include "predef/predeflibrary.h"
#include "predef/predefworkspace.h"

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
            Predef predef;
            predef.codes[0] = 145;
            predef.codes[1] = 65;
            predef.width = 2;
            predef.height = 1;
            writeFile(dir_ / "predefs" / (std::string(name) + ".pd"), pd_bytes(predef));
        }
        state_init(state_);
        const LoadReport report = predefs_.library.load(dir_);
        EXPECT_TRUE(report.skipped.empty());
    }
    ~Session() { fs::remove_all(dir_); }

    void step()
    {
        if (predefs_.confirming) {
            pick(2) == 0 ? (void)confirm_overwrite(predefs_, writer_) : (void)abort_overwrite(predefs_);
            return;
        }
        const int n = predefs_.library.size();
        switch (pick(12)) {
        case 0: brush_set_special(state_, pick(kSpecialCount)); break;
        case 1: brush_set_letter(state_, pick(kLetterCount)); break;
        case 2: brush_set_eraser(state_); break;
        case 3:
        case 4:
            if (state_.layout == Layout::Compose)
                field_click(state_, pick(kFieldCells));
            else
                paint_editor_cell(state_.brush, predefs_.draft, pick(kBlockCells));
            break;
        case 5:
            if (state_.layout == Layout::Compose && n > 0)
                predefs_.library.select(pick(n));
            break;
        case 6:
            if (state_.layout == Layout::Compose)
                predef_use(state_, predefs_.library);
            break;
        case 7:
            if (state_.layout == Layout::Compose)
                pick(2) ? (void)start_new_predef(state_, predefs_) : (void)start_edit_predef(state_, predefs_);
            break;
        case 8:
            if (state_.layout == Layout::Edit)
                pick(6) == 0 ? leave_editor(state_) : clear_editor(predefs_.draft);
            break;
        case 9:
            if (state_.layout == Layout::Edit) {
                static const char *names[] = {"alpha", "beta", "delta", "omega", "", "x"};
                predefs_.draft.predef.name = names[pick(6)];
            }
            break;
        default:
            if (state_.layout == Layout::Edit)
                save_predef(predefs_, writer_);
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

        // Every entry is the character in its own file.
        const PredefLibrary &library = predefs_.library;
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
            const Predef &work = predefs_.draft.predef;
            const Extent e = measure_extent(work.codes);
            ASSERT_EQ(work.width, e.width);
            ASSERT_EQ(work.height, e.height);
            ASSERT_EQ(predefs_.draft.grid.width_text, std::to_string(e.width));
            ASSERT_EQ(predefs_.draft.grid.height_text, std::to_string(e.height));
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
    PredefWorkspace predefs_;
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
