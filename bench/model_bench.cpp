#include "document/session.h"

#include <benchmark/benchmark.h>

using namespace glintmark;

// One click (press and release) with a glyph brush on a logo cell, through
// the document and its history, including the rebuild of all four scripts.
// The brush alternates between two letters each pass over the field, so
// every click changes its cell and records a step.
static void BM_field_click_glyph(benchmark::State &bench)
{
    Session session;
    int k = 0;
    int letter = 29;
    session.pickLetter(letter);
    for (auto _ : bench) {
        session.pressField(k);
        session.releaseField();
        benchmark::DoNotOptimize(session.logo().scripts().sayteam_noname_save.data());
        if (++k == kFieldCells) {
            k = 0;
            letter = letter == 29 ? 30 : 29;
            session.pickLetter(letter);
        }
    }
}
BENCHMARK(BM_field_click_glyph);

// A stroke across a whole row: a press at its first cell, one move to its
// last (the line between fills the 38 cells skipped), a release. One step.
static void BM_field_stroke_40(benchmark::State &bench)
{
    Session session;
    int row = 0;
    int letter = 29;
    session.pickLetter(letter);
    for (auto _ : bench) {
        session.pressField(cell_index(row, 0));
        session.moveField(cell_index(row, kFieldColumns - 1));
        session.releaseField();
        benchmark::DoNotOptimize(session.logo().scripts().saysave.data());
        if (++row == kFieldRows) {
            row = 0;
            letter = letter == 29 ? 30 : 29;
            session.pickLetter(letter);
        }
    }
}
BENCHMARK(BM_field_stroke_40);

static void BM_rebuild_scripts(benchmark::State &bench)
{
    const FieldCodes codes = blank_field_codes();
    Scripts scripts;
    for (auto _ : bench) {
        rebuild_scripts(codes, scripts);
        benchmark::DoNotOptimize(scripts.saysave.data());
    }
}
BENCHMARK(BM_rebuild_scripts);
