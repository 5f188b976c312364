#include "predef/pdformat.h"
#include "predef/predeflibrary.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace glintmark;
namespace fs = std::filesystem;

namespace {

Predef patterned(int i)
{
    Predef predef;
    for (int k = 0; k < kBlockCells; ++k)
        predef.codes[k] = static_cast<Code>((k + i) % 3 == 0 ? 32 : 128 + (k + i) % 32);
    predef.width = 10;
    predef.height = 4;
    return predef;
}

// A working directory whose predefs folder holds `count` files; every
// `damagedEvery`-th one (if not 0) is damaged.
class Folder {
public:
    Folder(int count, int damagedEvery)
    {
        std::string pattern = (fs::temp_directory_path() / "glintmark-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            return;
        root_ = pattern;
        fs::create_directories(root_ / "predefs");
        const std::string sound = pd_bytes(patterned(0));
        for (int i = 0; i < count; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "char_%05d.pd", i);
            std::ofstream out(root_ / "predefs" / name, std::ios::binary);
            if (damagedEvery > 0 && i % damagedEvery == 0)
                out << "65\r\nnot a number\r\n";
            else
                out << (count <= kPredefEntries ? pd_bytes(patterned(i)) : sound);
        }
    }
    ~Folder()
    {
        std::error_code ec;
        if (!root_.empty())
            fs::remove_all(root_, ec);
    }
    Folder(const Folder &) = delete;
    Folder &operator=(const Folder &) = delete;

    const fs::path &root() const { return root_; }

private:
    fs::path root_;
};

void load_folder(benchmark::State &bench, int count, int damagedEvery)
{
    const Folder folder(count, damagedEvery);
    if (folder.root().empty()) {
        bench.SkipWithError("cannot make a temporary directory");
        return;
    }
    PredefLibrary library;
    for (auto _ : bench) {
        const LoadReport report = library.load(folder.root());
        benchmark::DoNotOptimize(report.skipped.data());
        if (library.size() != std::min(count - (damagedEvery > 0 ? count / damagedEvery : 0), kPredefEntries)) {
            bench.SkipWithError("the folder did not load as expected");
            break;
        }
    }
    bench.SetItemsProcessed(bench.iterations() * count);
}

} // namespace

// Start-up loading of a full predefs folder: listing, sorting, and reading
// and checking 101 files.
static void BM_predef_load_full_folder(benchmark::State &bench)
{
    load_folder(bench, kPredefEntries, 0);
}
BENCHMARK(BM_predef_load_full_folder)->Unit(benchmark::kMicrosecond);

// Loading a folder of 10,000 files, every other one damaged: names are listed
// and sorted, files are read only until the list is full.
static void BM_predef_load(benchmark::State &bench)
{
    load_folder(bench, 10'000, 2);
}
BENCHMARK(BM_predef_load)->Unit(benchmark::kMillisecond);

// Reading one .pd file's bytes into a character.
static void BM_parse_pd(benchmark::State &bench)
{
    const std::string bytes = pd_bytes(patterned(1));
    for (auto _ : bench) {
        const PdRead read = parse_pd(bytes);
        benchmark::DoNotOptimize(read.predef);
    }
}
BENCHMARK(BM_parse_pd);
