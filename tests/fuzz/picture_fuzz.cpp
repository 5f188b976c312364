// Feeds arbitrary bytes to the picture road: a picture of any size and
// pixels, with any settings, is prepared for the logo and matched to glyphs.
// Whatever comes out must be the frame's size, and every cell a glyph the
// choice allows (or the blank).
#include "core/glyphmatcher.h"
#include "core/preparepicture.h"
#include "core/rgbimage.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace glintmark;

namespace {

// Made-up tiles, one for every code that shows a glyph: the artwork is not
// loaded here, and the matcher's work is the same.
const GlyphMatcher &matcher()
{
    static const GlyphMatcher made = [] {
        std::vector<GlyphTile> tiles;
        std::uint32_t seed = 20;
        for (const Code code : glyph_picture_codes()) {
            GlyphTile tile;
            tile.code = code;
            for (std::uint8_t &value : tile.rgb) {
                seed = seed * 1664525u + 1013904223u;
                value = (seed >> 24) % 3 == 0 ? static_cast<std::uint8_t>(seed >> 8) : 0;
            }
            tiles.push_back(tile);
        }
        return GlyphMatcher(tiles);
    }();
    return made;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 10)
        return 0;
    const int width = 1 + (data[0] | (data[1] & 0x03) << 8);  // 1 to 1024
    const int height = 1 + (data[2] | (data[3] & 0x01) << 8); // 1 to 512
    PictureSettings settings;
    settings.fit = static_cast<Fit>(data[4] % 3);
    settings.colours = static_cast<ColourFamily>(data[5] % 5);
    settings.brightness = static_cast<int>(data[6]) - 128;
    settings.contrast = static_cast<int>(data[7]) - 128;
    settings.invert = data[8] & 1;
    settings.crop = static_cast<int>(data[8] >> 1) - 64;
    const int columns = 1 + data[9] % kFieldColumns;
    const int rows = 1 + (data[9] >> 6) % kFieldRows;
    MatchOptions options;
    options.glyphs = static_cast<GlyphChoice>(data[4] / 3 % 3);
    options.findPosition = data[5] & 0x80;
    options.mode = static_cast<MatchMode>(data[6] & 1);

    RgbImage source = RgbImage::black(width, height);
    const std::size_t pixels = size - 10;
    if (pixels > 0)
        for (std::size_t i = 0; i < source.bytes.size(); ++i)
            source.bytes[i] = data[10 + i % pixels];

    const RgbImage prepared = prepare_picture(source, settings, columns * kTileSide, rows * kTileSide);
    if (!prepared.isValid() || prepared.width != columns * kTileSide || prepared.height != rows * kTileSide)
        std::abort();
    const auto match = matcher().match(prepared, options);
    if (!match || match->columns != columns || match->rows != rows
        || match->codes.size() != static_cast<std::size_t>(columns * rows) || match->error < 0)
        std::abort();
    const std::vector<Code> allowed = matcher().candidates(options.glyphs);
    for (const Code code : match->codes)
        if (code != kBlankCode && !std::binary_search(allowed.begin(), allowed.end(), code))
            std::abort();
    return 0;
}
