#include "predef/pdformat.h"
#include "predef/predefstore.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace glintmark;
namespace fs = std::filesystem;

namespace {

// A working directory whose predefs folder holds a full list: 101 characters.
class FullFolder {
public:
    FullFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "glintmark-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            return;
        root_ = pattern;
        fs::create_directories(root_ / "predefs");
        for (int i = 0; i < kPredefEntries; ++i) {
            PredefSlot slot{};
            for (int k = 0; k < kPredefCells; ++k)
                slot[k] = (k + i) % 3 == 0 ? 32 : 128 + (k + i) % 32;
            slot[kPredefWidthValue] = 10;
            slot[kPredefHeightValue] = 4;
            char name[32];
            std::snprintf(name, sizeof name, "char_%03d.pd", i);
            std::ofstream out(root_ / "predefs" / name, std::ios::binary);
            out << pd_bytes(slot);
        }
    }
    ~FullFolder()
    {
        std::error_code ec;
        if (!root_.empty())
            fs::remove_all(root_, ec);
    }
    FullFolder(const FullFolder &) = delete;
    FullFolder &operator=(const FullFolder &) = delete;

    const fs::path &root() const { return root_; }

private:
    fs::path root_;
};

} // namespace

// Start-up loading of a full predefs folder: listing, sorting, and reading
// and checking 101 files.
static void BM_predef_load_full_folder(benchmark::State &bench)
{
    const FullFolder folder;
    if (folder.root().empty()) {
        bench.SkipWithError("cannot make a temporary directory");
        return;
    }
    State state;
    state_init(state);
    for (auto _ : bench) {
        const LoadReport report = predef_load(state, folder.root());
        benchmark::DoNotOptimize(report.skipped.data());
        if (state.predef_list.size() != static_cast<std::size_t>(kPredefEntries)) {
            bench.SkipWithError("the folder did not load in full");
            break;
        }
    }
    bench.SetItemsProcessed(bench.iterations() * kPredefEntries);
}
BENCHMARK(BM_predef_load_full_folder)->Unit(benchmark::kMicrosecond);

// Reading one .pd file's bytes into a slot.
static void BM_parse_pd(benchmark::State &bench)
{
    PredefSlot slot{};
    for (int k = 0; k < kPredefCells; ++k)
        slot[k] = 128 + k % 32;
    slot[kPredefWidthValue] = 10;
    slot[kPredefHeightValue] = 4;
    const std::string bytes = pd_bytes(slot);
    for (auto _ : bench) {
        const PdRead read = parse_pd(bytes);
        benchmark::DoNotOptimize(read.slot);
    }
}
BENCHMARK(BM_parse_pd);
