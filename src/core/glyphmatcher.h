#pragma once

#include "core/code.h"
#include "core/geometry.h"
#include "core/rgbimage.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace glintmark {

// A logo cell is 14 x 14 pixels at 1x, so the whole logo is 560 x 56.
constexpr int kTileSide = 14;
constexpr int kTileBytes = kTileSide * kTileSide * 3;
constexpr int kLogoPixelWidth = kFieldColumns * kTileSide;
constexpr int kLogoPixelHeight = kFieldRows * kTileSide;
// The position search moves the picture by 0 to 13 pixels right and down.
constexpr int kMaxShift = kTileSide - 1;

// Which glyphs a conversion may use. The blank cell is always allowed.
enum class GlyphChoice : std::uint8_t {
    All,
    Letters,  // the Letters palette: letters, digits and signs
    Specials, // the special glyphs, codes 128 to 159
    Text,     // the letters and the green square: what text in a font reads in
    Gold,     // the gold digits
    Grey,     // the grey tiles
    Brown,    // the bars, the slots, the crate and the olive tile
};
constexpr int kGlyphChoiceCount = 7;

// The picture a code shows in a logo cell: 14 x 14 pixels, row by row, red,
// green and blue a pixel, exactly as the renderer draws it (its glyph from the
// cell's top left, cut at the cell's edge, on black).
struct GlyphTile {
    Code code = kBlankCode;
    std::array<std::uint8_t, kTileBytes> rgb{};
};

// What "closest" means: Colour compares colours as the eye sees them; Shape
// compares blurred lightness and hue, which keeps the outlines of letters.
enum class MatchMode : std::uint8_t { Colour, Shape };
constexpr int kMatchModeCount = 2;

// A picture as the matcher compares it: three whole numbers a pixel, row by
// row; black is all zeros, and the error between two pictures is the sum of
// squared differences of these numbers.
// Colour: 8 x (L*, a*/2, b*/2) of CIE L*a*b* (D65), so the error is Delta E76
//         squared with colour at a quarter of the weight, times 64.
// Shape:  1023 x (Y, (r - g)/2, (b - Y)/2) in linear light (Y the luminance),
//         each blurred with a Gaussian of 1 pixel, edges repeated.
struct MatchFeatures {
    int width = 0;
    int height = 0;
    std::vector<std::int16_t> values;
};
MatchFeatures match_features(const RgbImage &picture, MatchMode mode);

struct MatchOptions {
    GlyphChoice glyphs = GlyphChoice::All;
    // Try every move of the picture by 0 to 13 pixels right and down (what is
    // pushed past the edge is lost, what is uncovered is black) and keep the
    // one with the smallest error.
    bool findPosition = true;
    MatchMode mode = MatchMode::Colour;
    // The search tries only moves that keep every pixel that is not black
    // inside the frame, so no part of the picture is lost; without it, a
    // move may push ink out, and what it pushes out counts in the error.
    bool keepInk = true;
};

// The arrangement of glyphs closest to a picture.
struct LogoMatch {
    int columns = 0;
    int rows = 0;
    std::vector<Code> codes; // columns x rows, row by row
    // The sum of squared differences of the features (see match_features)
    // between the moved picture and the chosen glyph pictures, plus the sum
    // of the squared features of every pixel the move pushed past the right
    // or bottom edge: what leaves the frame counts as lost.
    std::int64_t error = 0;
    // How far the picture was moved before matching.
    int right = 0;
    int down = 0;

    bool operator==(const LogoMatch &) const = default;
};

// Whether a choice lets the matcher pick a code. The blank is always allowed.
bool glyph_choice_allows(GlyphChoice choice, Code code);

// Every code that shows a glyph picture in a logo cell, in increasing order:
// the codes a caller supplies tiles for. The blank (32) is not among them,
// nor any code that shows only the placeholder box.
std::vector<Code> glyph_picture_codes();

// Turns pictures into glyph codes. Each cell gets the glyph whose picture has
// the smallest sum of squared feature differences from that cell of the
// picture; cells are independent, so this is the exact optimum. A tie goes to the lower
// code. Codes whose tiles are identical count as one, the lowest code. Only
// codes that show a glyph picture take part, plus the blank, which is black.
class GlyphMatcher {
public:
    // Tiles for codes that show no glyph picture (the blank included) are
    // ignored; of two tiles for one code the first counts.
    explicit GlyphMatcher(std::span<const GlyphTile> tiles);

    // The codes a choice lets the matcher pick, in increasing order, after
    // identical tiles have collapsed.
    std::vector<Code> candidates(GlyphChoice choice) const;

    // The picture must be whole cells, 1 to 40 across and 1 to 4 down (the
    // logo is 560 x 56); any other size gives nothing. Position ties go to the
    // first offset in reading order: down 0 with right 0 to 13, then down 1,
    // and so on, so an unmoved picture wins any tie.
    std::optional<LogoMatch> match(const RgbImage &picture, const MatchOptions &options = {}) const;

private:
    struct Candidates {
        std::vector<Code> codes;
        std::vector<std::int16_t> values; // a tile's features, padded with zeros
        std::vector<std::int32_t> energy; // sum of squares per candidate
        int blank = 0;                    // the all-black candidate
    };
    const Candidates &table(MatchMode mode, GlyphChoice choice) const;

    std::array<std::array<Candidates, kGlyphChoiceCount>, kMatchModeCount> tables_;
};

} // namespace glintmark
