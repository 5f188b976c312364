#include "core/field.h"

#include <benchmark/benchmark.h>

using namespace glintmark;

// One click with a glyph brush on a logo cell, including the rebuild of all
// four scripts.
static void BM_field_click_glyph(benchmark::State &bench)
{
    State state;
    state_init(state);
    brush_set_letter(state, 29);
    int k = 0;
    for (auto _ : bench) {
        field_click(state, k);
        benchmark::DoNotOptimize(state.scripts.sayteam_noname_save.data());
        k = (k + 1) % kFieldCells;
    }
}
BENCHMARK(BM_field_click_glyph);

static void BM_rebuild_scripts(benchmark::State &bench)
{
    State state;
    state_init(state);
    for (auto _ : bench) {
        rebuild_scripts(state.logo_cells, state.scripts);
        benchmark::DoNotOptimize(state.scripts.saysave.data());
    }
}
BENCHMARK(BM_rebuild_scripts);
