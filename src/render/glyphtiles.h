#pragma once

#include "core/glyphmatcher.h"
#include "core/preparepicture.h"
#include "core/rgbimage.h"

#include <optional>
#include <vector>

namespace glintmark::render {

// The 14 x 14 picture of every code that shows a glyph, exactly as the logo
// picture draws it in a cell: from the cell's top left, cut at its edge, on
// black.
std::vector<GlyphTile> glyph_tiles();

// A matcher over those tiles, made on first use and kept for the run. Safe
// to call from any thread.
const GlyphMatcher &glyph_matcher();

// A picture turned into `columns` x `rows` glyph codes: fitted, adjusted and
// recoloured to that many cells, then matched among the glyphs its colour
// family uses (glyphs_for). Nothing for a picture that is not valid or a size
// outside 1..40 x 1..4.
std::optional<LogoMatch> picture_to_codes(const RgbImage &picture, const PictureSettings &settings,
                                          const MatchOptions &options, int columns, int rows);

// The same with the picture the matcher was given, for judging the result.
struct PictureConversion {
    RgbImage prepared;
    LogoMatch match;
};
std::optional<PictureConversion> convert_picture(const RgbImage &picture, const PictureSettings &settings,
                                                 const MatchOptions &options, int columns, int rows);

} // namespace glintmark::render
