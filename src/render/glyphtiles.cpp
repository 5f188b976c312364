/*
 * Renders one 14 x 14 RGB tile per glyph code, using the same cell drawing as the logo, and feeds
 * those tiles to a matcher that is built once and then shared. convert_picture checks the cell
 * counts and fits the picture to columns x rows tiles. It then limits the glyphs to the colour
 * family and matches them. picture_to_codes returns only that match.
 */
#include "render/glyphtiles.h"

#include "render/logoimage.h"

#include <cstring>

namespace glintmark::render {

std::vector<GlyphTile> glyph_tiles()
{
    std::vector<GlyphTile> tiles;
    for (const Code code : glyph_picture_codes()) {
        // One cell drawn by the logo's own drawing, so a tile is the cell as
        // a rendered logo shows it.
        const QImage cell = grid_image({{code}}, 1).convertToFormat(QImage::Format_RGB888);
        GlyphTile tile;
        tile.code = code;
        for (int y = 0; y < kTileSide; ++y)
            std::memcpy(tile.rgb.data() + y * kTileSide * 3, cell.constScanLine(y), kTileSide * 3);
        tiles.push_back(tile);
    }
    return tiles;
}

const GlyphMatcher &glyph_matcher()
{
    // A function-local static is built once, even when several threads call this at once.
    static const GlyphMatcher matcher(glyph_tiles());
    return matcher;
}

std::optional<PictureConversion> convert_picture(const RgbImage &picture, const PictureSettings &settings,
                                                 const MatchOptions &options, int columns, int rows)
{
    if (!picture.isValid() || columns < 1 || columns > kFieldColumns || rows < 1 || rows > kFieldRows)
        return std::nullopt;
    PictureConversion made;
    made.prepared = prepare_picture(picture, settings, columns * kTileSide, rows * kTileSide);
    MatchOptions family = options;
    // Only the glyph set is narrowed to the colour family; every other option passes through
    // unchanged.
    family.glyphs = glyphs_for(settings.colours, options.glyphs);
    const auto match = glyph_matcher().match(made.prepared, family);
    if (!match)
        return std::nullopt;
    made.match = *match;
    return made;
}

std::optional<LogoMatch> picture_to_codes(const RgbImage &picture, const PictureSettings &settings,
                                          const MatchOptions &options, int columns, int rows)
{
    const auto made = convert_picture(picture, settings, options, columns, rows);
    if (!made)
        return std::nullopt;
    return made->match;
}

} // namespace glintmark::render
