#include "render/textpicture.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

using namespace glintmark;

namespace {

// Fonts need an application object; the offscreen platform needs no display.
void ensure_application()
{
    static int argc = 1;
    static char name[] = "glintmark_bench";
    static char *argv[] = {name, nullptr};
    if (QGuiApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

} // namespace

// A word in a font to glyphs at 2, 3 and 4 rows: measured, drawn letter by
// letter with its strokes moved onto cells, and matched with the search.
static void BM_text_to_logo(benchmark::State &bench)
{
    ensure_application();
    const render::TextFont font{QStringLiteral("DejaVu Sans"), true, false};
    const int rows = static_cast<int>(bench.range(0));
    for (auto _ : bench) {
        auto block = render::text_to_codes(QStringLiteral("Hello"), font, rows, ColourFamily::Green);
        benchmark::DoNotOptimize(block);
    }
}
BENCHMARK(BM_text_to_logo)->Unit(benchmark::kMillisecond)->Arg(2)->Arg(3)->Arg(4);
