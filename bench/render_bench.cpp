#include "render/logoimage.h"

#include "script/scriptreader.h"

#include <benchmark/benchmark.h>

using namespace glintmark;

namespace {

// A field with a glyph, a letter, a blank and a placeholder in turn.
FieldCodes mixed_field()
{
    FieldCodes codes{};
    const Code kinds[] = {145, 'A', kBlankCode, 1, 158, 'w', 139, 200};
    for (int k = 0; k < kFieldCells; ++k)
        codes[k] = kinds[k % 8];
    return codes;
}

} // namespace

// The 560 x 56 picture of the export at scale 1.
static void BM_render_logo_560x56(benchmark::State &bench)
{
    const FieldCodes codes = mixed_field();
    render::logo_image(codes); // the artwork is loaded once, outside the loop
    for (auto _ : bench) {
        QImage image = render::logo_image(codes);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_render_logo_560x56);

// The same picture encoded as PNG, as the export writes it.
static void BM_render_logo_png(benchmark::State &bench)
{
    const FieldCodes codes = mixed_field();
    render::logo_image(codes);
    for (auto _ : bench) {
        QByteArray png = render::png_bytes(render::logo_image(codes));
        benchmark::DoNotOptimize(png.constData());
    }
}
BENCHMARK(BM_render_logo_png);

static void BM_read_script(benchmark::State &bench)
{
    std::string bytes;
    for (int row = 0; row < 4; ++row)
        bytes += "say_team \"\r" + std::string(40, static_cast<char>(145)) + "\"\r\n";
    bytes += "\r\n";
    for (auto _ : bench) {
        ScriptRead read = read_script(bytes);
        benchmark::DoNotOptimize(read.codes.data());
    }
}
BENCHMARK(BM_read_script);
