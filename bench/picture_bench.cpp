#include "core/glyphmatcher.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

using namespace glintmark;

namespace {

// The glyph pictures are artwork that only the Qt side loads, so the matcher
// is timed with made-up tiles, one for every code that shows a glyph picture:
// the same count and the same work. Each tile is a coloured shape on black,
// and no two are alike, so none collapse.
std::vector<GlyphTile> made_up_tiles()
{
    std::mt19937 random(20);
    std::vector<GlyphTile> tiles;
    for (const Code code : glyph_picture_codes()) {
        GlyphTile tile;
        tile.code = code;
        const std::uint8_t colour[3] = {static_cast<std::uint8_t>(random() % 256),
                                        static_cast<std::uint8_t>(random() % 256),
                                        static_cast<std::uint8_t>(random() % 256)};
        for (int i = 0; i < kTileSide * kTileSide; ++i) {
            if (random() % 3 == 0)
                for (int c = 0; c < 3; ++c)
                    tile.rgb[3 * i + c] = colour[c];
        }
        tiles.push_back(tile);
    }
    return tiles;
}

// Noise everywhere, so no cell is black and every cell is matched: the most
// work a picture can ask for.
RgbImage noise_picture()
{
    std::mt19937 random(56);
    RgbImage picture = RgbImage::black(kLogoPixelWidth, kLogoPixelHeight);
    for (std::uint8_t &value : picture.bytes)
        value = static_cast<std::uint8_t>(random() % 256);
    return picture;
}

void run(benchmark::State &bench, bool findPosition)
{
    const auto mode = static_cast<MatchMode>(bench.range(0));
    bench.SetLabel(mode == MatchMode::Colour ? "colour" : "shape");
    const std::vector<GlyphTile> tiles = made_up_tiles();
    const GlyphMatcher matcher(tiles);
    const RgbImage picture = noise_picture();
    MatchOptions options;
    options.findPosition = findPosition;
    options.mode = mode;
    // Noise reaches every edge, so keeping the ink would leave one move to
    // try; every move is tried, the most work the search can do.
    options.keepInk = false;
    for (auto _ : bench) {
        auto result = matcher.match(picture, options);
        benchmark::DoNotOptimize(result);
    }
}

} // namespace

// One conversion of a 560 x 56 picture with all glyphs, no position search,
// in each match mode (0 colour, 1 shape).
static void BM_picture_to_logo(benchmark::State &bench)
{
    run(bench, false);
}
BENCHMARK(BM_picture_to_logo)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1);

// The same with the search over every move by 0 to 13 pixels right and down.
static void BM_picture_to_logo_position(benchmark::State &bench)
{
    run(bench, true);
}
BENCHMARK(BM_picture_to_logo_position)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1);

// The picture in the matcher's features alone: part of every conversion.
static void BM_match_features(benchmark::State &bench)
{
    const RgbImage picture = noise_picture();
    const auto mode = static_cast<MatchMode>(bench.range(0));
    for (auto _ : bench) {
        auto features = match_features(picture, mode);
        benchmark::DoNotOptimize(features);
    }
}
BENCHMARK(BM_match_features)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1);
