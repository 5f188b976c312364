#include "core/glyphmatcher.h"
#include "core/glyphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <random>
#include <vector>

using namespace glintmark;

namespace {

using Tiles = std::map<Code, GlyphTile>;

// A coloured shape on black for every code that shows a glyph picture; seeded,
// so every run sees the same tiles, and no two alike.
Tiles made_up_tiles(unsigned seed)
{
    std::mt19937 random(seed);
    Tiles tiles;
    for (const Code code : glyph_picture_codes()) {
        GlyphTile tile;
        tile.code = code;
        const int colour[3] = {static_cast<int>(random() % 256), static_cast<int>(random() % 256),
                               static_cast<int>(random() % 256)};
        for (int i = 0; i < kTileSide * kTileSide; ++i) {
            if (random() % 3 == 0)
                for (int c = 0; c < 3; ++c)
                    tile.rgb[3 * i + c] = static_cast<std::uint8_t>(colour[c]);
        }
        tiles[code] = tile;
    }
    return tiles;
}

std::vector<GlyphTile> as_list(const Tiles &tiles)
{
    std::vector<GlyphTile> list;
    for (const auto &[code, tile] : tiles)
        list.push_back(tile);
    return list;
}

GlyphTile tile_of(const Tiles &tiles, Code code)
{
    const auto found = tiles.find(code);
    return found == tiles.end() ? GlyphTile{code, {}} : found->second;
}

void put_tile(RgbImage &picture, int column, int row, const GlyphTile &tile)
{
    for (int y = 0; y < kTileSide; ++y)
        for (int x = 0; x < kTileSide * 3; ++x)
            picture.bytes[picture.offset(column * kTileSide, row * kTileSide + y) + x] =
                tile.rgb[y * kTileSide * 3 + x];
}

// The picture a row-by-row list of codes shows, each cell its tile.
RgbImage picture_of(const std::vector<Code> &codes, int columns, int rows, const Tiles &tiles)
{
    RgbImage picture = RgbImage::black(columns * kTileSide, rows * kTileSide);
    for (int k = 0; k < columns * rows; ++k)
        put_tile(picture, k % columns, k / columns, tile_of(tiles, codes[k]));
    return picture;
}

// Cells of every kind a picture offers the matcher: black, noise, an exact
// tile, a tile with noise on it.
RgbImage seeded_picture(unsigned seed, int columns, int rows, const Tiles &tiles)
{
    std::mt19937 random(seed);
    const std::vector<Code> codes = glyph_picture_codes();
    RgbImage picture = RgbImage::black(columns * kTileSide, rows * kTileSide);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int kind = static_cast<int>(random() % 4);
            if (kind == 0)
                continue;
            GlyphTile tile = tile_of(tiles, codes[random() % codes.size()]);
            for (std::uint8_t &value : tile.rgb) {
                if (kind == 1)
                    value = static_cast<std::uint8_t>(random() % 256);
                else if (kind == 3)
                    value = static_cast<std::uint8_t>(std::clamp<int>(value + static_cast<int>(random() % 81) - 40, 0, 255));
            }
            put_tile(picture, column, row, tile);
        }
    }
    return picture;
}

// A tile as its own 14 x 14 picture, in the mode's features.
MatchFeatures tile_features(const GlyphTile &tile, MatchMode mode)
{
    RgbImage picture = RgbImage::black(kTileSide, kTileSide);
    std::copy(tile.rgb.begin(), tile.rgb.end(), picture.bytes.begin());
    return match_features(picture, mode);
}

std::int64_t square(std::int64_t v)
{
    return v * v;
}

// The feature value c of pixel (x, y), black outside the picture.
std::int64_t feature_at(const MatchFeatures &f, int x, int y, int c)
{
    if (x < 0 || y < 0 || x >= f.width || y >= f.height)
        return 0;
    return f.values[(static_cast<std::size_t>(y) * f.width + x) * 3 + c];
}

// Straight from the definition: every move, every cell, every allowed code
// in increasing order, the full sum of squared feature differences pixel by
// pixel, plus every pixel the move pushed past the right or bottom edge;
// strict improvements only.
LogoMatch brute_force(const RgbImage &picture, const Tiles &tiles, GlyphChoice choice, bool findPosition,
                      MatchMode mode, bool keepInk)
{
    std::vector<std::pair<Code, MatchFeatures>> candidates{{kBlankCode, tile_features({}, mode)}};
    for (const auto &[code, tile] : tiles)
        if (glyph_choice_allows(choice, code))
            candidates.emplace_back(code, tile_features(tile, mode));
    std::sort(candidates.begin(), candidates.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    const MatchFeatures source = match_features(picture, mode);

    const int columns = picture.width / kTileSide;
    const int rows = picture.height / kTileSide;
    LogoMatch best;
    best.error = -1;
    const int last = findPosition ? kMaxShift : 0;
    for (int down = 0; down <= last; ++down) {
        for (int right = 0; right <= last; ++right) {
            bool pushesInkOut = false;
            for (int y = 0; y < picture.height; ++y)
                for (int x = 0; x < picture.width; ++x)
                    if ((x + right >= picture.width || y + down >= picture.height)
                        && picture.bytes[picture.offset(x, y)] + picture.bytes[picture.offset(x, y) + 1]
                                   + picture.bytes[picture.offset(x, y) + 2]
                               > 0)
                        pushesInkOut = true;
            if (keepInk && pushesInkOut)
                continue;
            LogoMatch here{columns, rows, {}, 0, right, down};
            for (int k = 0; k < columns * rows; ++k) {
                std::int64_t cellBest = -1;
                Code code = kBlankCode;
                for (const auto &[candidate, tile] : candidates) {
                    std::int64_t error = 0;
                    for (int y = 0; y < kTileSide; ++y)
                        for (int x = 0; x < kTileSide; ++x)
                            for (int c = 0; c < 3; ++c)
                                error += square(feature_at(source, (k % columns) * kTileSide + x - right,
                                                           (k / columns) * kTileSide + y - down, c)
                                                - feature_at(tile, x, y, c));
                    if (cellBest < 0 || error < cellBest) {
                        cellBest = error;
                        code = candidate;
                    }
                }
                here.codes.push_back(code);
                here.error += cellBest;
            }
            for (int y = 0; y < picture.height; ++y)
                for (int x = 0; x < picture.width; ++x)
                    if (x + right >= picture.width || y + down >= picture.height)
                        for (int c = 0; c < 3; ++c)
                            here.error += square(feature_at(source, x, y, c));
            if (best.error < 0 || here.error < best.error)
                best = here;
        }
    }
    return best;
}

// Noise in the last column and the bottom row of pixels, where any move
// pushes it out.
void ink_along_the_far_edges(RgbImage &picture, unsigned seed)
{
    std::mt19937 random(seed);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (x == picture.width - 1 || y == picture.height - 1)
                for (int c = 0; c < 3; ++c)
                    picture.bytes[picture.offset(x, y) + c] = static_cast<std::uint8_t>(random() % 256);
}

struct BruteCase {
    GlyphChoice choice;
    bool findPosition;
    int columns;
    int rows;
    MatchMode mode = MatchMode::Colour;
    bool edgeInk = false; // ink along the right and bottom edges
    bool keepInk = true;
};

void PrintTo(const BruteCase &c, std::ostream *out)
{
    const char *names[] = {"all", "letters", "specials", "text", "gold", "grey", "brown"};
    *out << names[static_cast<int>(c.choice)] << (c.findPosition ? ", position, " : ", ")
         << c.columns << " x " << c.rows << " cells, "
         << (c.mode == MatchMode::Colour ? "colour" : "shape") << (c.edgeInk ? ", ink on the far edges" : "")
         << (c.keepInk ? ", ink kept" : ", ink may leave");
}

class MatcherAgainstBruteForce : public ::testing::TestWithParam<BruteCase> {};

} // namespace

TEST_P(MatcherAgainstBruteForce, SameCodesSameErrorSameOffset)
{
    const BruteCase c = GetParam();
    const Tiles tiles = made_up_tiles(7);
    const GlyphMatcher matcher(as_list(tiles));
    RgbImage picture = seeded_picture(11, c.columns, c.rows, tiles);
    if (c.edgeInk)
        ink_along_the_far_edges(picture, 13);

    const auto got = matcher.match(picture, {c.choice, c.findPosition, c.mode, c.keepInk});
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, brute_force(picture, tiles, c.choice, c.findPosition, c.mode, c.keepInk));
}

// The whole logo without the search; smaller pictures with it, where the brute
// force tries 196 moves; both modes, and pictures whose far edges have ink, so
// every move pushes some out.
INSTANTIATE_TEST_SUITE_P(
    Cases, MatcherAgainstBruteForce,
    ::testing::Values(BruteCase{GlyphChoice::All, false, 40, 4},
                      BruteCase{GlyphChoice::Letters, false, 40, 4},
                      BruteCase{GlyphChoice::Specials, false, 40, 4},
                      BruteCase{GlyphChoice::All, false, 40, 4, MatchMode::Shape},
                      BruteCase{GlyphChoice::All, true, 3, 2},
                      BruteCase{GlyphChoice::Letters, true, 2, 2},
                      BruteCase{GlyphChoice::Specials, true, 5, 1},
                      BruteCase{GlyphChoice::All, true, 3, 2, MatchMode::Shape},
                      BruteCase{GlyphChoice::Text, true, 2, 2, MatchMode::Shape},
                      BruteCase{GlyphChoice::All, true, 3, 2, MatchMode::Colour, false, false},
                      BruteCase{GlyphChoice::All, true, 3, 2, MatchMode::Colour, true, false},
                      BruteCase{GlyphChoice::Gold, true, 2, 1, MatchMode::Colour, true, false},
                      BruteCase{GlyphChoice::All, true, 2, 2, MatchMode::Shape, true, false},
                      BruteCase{GlyphChoice::All, true, 2, 2, MatchMode::Shape, true, true}));

namespace {

std::vector<Code> random_codes(const GlyphMatcher &matcher, unsigned seed, int count)
{
    const std::vector<Code> candidates = matcher.candidates(GlyphChoice::All);
    std::mt19937 random(seed);
    std::vector<Code> codes(count);
    for (Code &code : codes)
        code = candidates[random() % candidates.size()];
    return codes;
}

} // namespace

TEST(GlyphMatcher, LogoMadeOfGlyphPicturesConvertsBackToItsCodes)
{
    const Tiles tiles = made_up_tiles(3);
    const GlyphMatcher matcher(as_list(tiles));
    const std::vector<Code> codes = random_codes(matcher, 5, kFieldCells);
    const auto got =
        matcher.match(picture_of(codes, kFieldColumns, kFieldRows, tiles), {GlyphChoice::All, false});
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->codes, codes);
    EXPECT_EQ(got->error, 0);

    // The search keeps it where it is: any move leaves a difference.
    const std::vector<Code> part = random_codes(matcher, 6, 10 * 2);
    const auto searched = matcher.match(picture_of(part, 10, 2, tiles), {GlyphChoice::All, true});
    ASSERT_TRUE(searched.has_value());
    EXPECT_EQ(searched->codes, part);
    EXPECT_EQ(searched->error, 0);
    EXPECT_EQ(searched->right, 0);
    EXPECT_EQ(searched->down, 0);
}

TEST(GlyphMatcher, PositionSearchPutsAMovedPictureBackInPlace)
{
    // Glyph pictures whose first row and column are blank, moved left and
    // up: moving them back right and down restores every cell.
    const Tiles tiles = made_up_tiles(4);
    const GlyphMatcher matcher(as_list(tiles));
    const int columns = 12;
    const int rows = 3;
    std::vector<Code> codes = random_codes(matcher, 7, columns * rows);
    for (int k = 0; k < columns * rows; ++k)
        if (k < columns || k % columns == 0)
            codes[k] = kBlankCode;
    const RgbImage cells = picture_of(codes, columns, rows, tiles);
    const int right = 5;
    const int down = 9;
    RgbImage moved = RgbImage::black(cells.width, cells.height);
    for (int y = 0; y + down < cells.height; ++y)
        for (int x = 0; x + right < cells.width; ++x)
            for (int c = 0; c < 3; ++c)
                moved.bytes[moved.offset(x, y) + c] = cells.bytes[cells.offset(x + right, y + down) + c];

    const auto got = matcher.match(moved, {GlyphChoice::All, true});
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->right, right);
    EXPECT_EQ(got->down, down);
    EXPECT_EQ(got->error, 0);
    EXPECT_EQ(got->codes, codes);

    const auto unmoved = matcher.match(moved, {GlyphChoice::All, false});
    ASSERT_TRUE(unmoved.has_value());
    EXPECT_GT(unmoved->error, 0);
}

TEST(GlyphMatcher, BlackPictureIsBlankAtNoOffset)
{
    const Tiles tiles = made_up_tiles(8);
    const GlyphMatcher matcher(as_list(tiles));
    const auto got = matcher.match(RgbImage::black(kLogoPixelWidth, kLogoPixelHeight));
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->codes, std::vector<Code>(kFieldCells, kBlankCode));
    EXPECT_EQ(got->error, 0);
    EXPECT_EQ(got->right, 0); // every offset ties: the unmoved picture wins
    EXPECT_EQ(got->down, 0);
}

namespace {

// The squared feature distance between two colours, in the colour mode.
std::int64_t pixel_distance(std::array<std::uint8_t, 3> a, std::array<std::uint8_t, 3> b)
{
    RgbImage one = RgbImage::black(1, 1), other = RgbImage::black(1, 1);
    std::copy(a.begin(), a.end(), one.bytes.begin());
    std::copy(b.begin(), b.end(), other.bytes.begin());
    const MatchFeatures f = match_features(one, MatchMode::Colour);
    const MatchFeatures g = match_features(other, MatchMode::Colour);
    std::int64_t sum = 0;
    for (int c = 0; c < 3; ++c)
        sum += square(f.values[c] - g.values[c]);
    return sum;
}

} // namespace

TEST(GlyphMatcher, TiesGoToTheLowerCodeWhicheverTileItHas)
{
    // Two tiles with one red pixel each, at different places; the cell has
    // both pixels at 60, so it is 40 from one tile and 60 from the other at
    // either pixel: the same error, and lower than the blank's.
    GlyphTile first{};
    GlyphTile second{};
    first.rgb[0] = 100;
    second.rgb[3 * 100] = 100;
    // Five such cells, so every cell of a batch of four and a leftover one
    // is decided the same way.
    const int cells = 5;
    RgbImage picture = RgbImage::black(cells * kTileSide, kTileSide);
    for (int k = 0; k < cells; ++k) {
        picture.bytes[picture.offset(k * kTileSide, 0)] = 60;
        picture.bytes[picture.offset(k * kTileSide + 100 % kTileSide, 100 / kTileSide)] = 60;
    }
    for (const auto &[a, b] : {std::pair<Code, Code>{65, 66}, {66, 65}, {150, 'z'}}) {
        first.code = a;
        second.code = b;
        const GlyphMatcher matcher(std::vector<GlyphTile>{first, second});
        const auto got = matcher.match(picture, {GlyphChoice::All, false});
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->codes, std::vector<Code>(cells, std::min(a, b))) << int(a) << " " << int(b);
        EXPECT_EQ(got->error, cells * (pixel_distance({100, 0, 0}, {60, 0, 0}) + pixel_distance({0, 0, 0}, {60, 0, 0})));
    }
}

TEST(GlyphMatcher, IdenticalTilesCountAsTheLowestCode)
{
    // 'b' gets the tile of 'x', and 'c' a black tile like the blank's.
    Tiles tiles = made_up_tiles(9);
    tiles['b'] = tiles.at('x');
    tiles['b'].code = 'b';
    tiles['c'] = GlyphTile{'c', {}};
    const GlyphMatcher matcher(as_list(tiles));

    const std::vector<Code> candidates = matcher.candidates(GlyphChoice::All);
    EXPECT_EQ(std::ranges::count(candidates, 'b'), 1);
    EXPECT_EQ(std::ranges::count(candidates, 'x'), 0);
    EXPECT_EQ(std::ranges::count(candidates, 'c'), 0);

    const auto got =
        matcher.match(picture_of({'x', 'b', 'c', kBlankCode}, 4, 1, tiles), {GlyphChoice::All, false});
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->codes, (std::vector<Code>{'b', 'b', kBlankCode, kBlankCode}));
    EXPECT_EQ(got->error, 0);
}

TEST(GlyphMatcher, CodesWithoutAGlyphPictureNeverTakePart)
{
    // A white cell. The only glyph offered is a dim grey; the placeholder
    // code 200, the unshown 96 and the double quote would match exactly, and
    // a white tile for the blank is no blank.
    GlyphTile dim{'A', {}};
    dim.rgb.fill(90);
    std::vector<GlyphTile> tiles{dim};
    for (const Code code : {Code{200}, Code{96}, Code{34}, kBlankCode}) {
        GlyphTile white{code, {}};
        white.rgb.fill(255);
        tiles.push_back(white);
    }
    const GlyphMatcher matcher(tiles);
    EXPECT_EQ(matcher.candidates(GlyphChoice::All), (std::vector<Code>{kBlankCode, 'A'}));

    RgbImage picture = RgbImage::black(2 * kTileSide, kTileSide);
    std::fill(picture.bytes.begin(), picture.bytes.end(), 255);
    const auto got = matcher.match(picture, {GlyphChoice::All, false});
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->codes, (std::vector<Code>{'A', 'A'}));
    EXPECT_EQ(got->error, 2 * kTileSide * kTileSide * pixel_distance({255, 255, 255}, {90, 90, 90}));
}

TEST(GlyphMatcher, GlyphChoicesOfferTheirPaletteAndTheBlank)
{
    const Tiles tiles = made_up_tiles(10);
    const GlyphMatcher matcher(as_list(tiles));
    const std::vector<Code> all = matcher.candidates(GlyphChoice::All);
    const std::vector<Code> letters = matcher.candidates(GlyphChoice::Letters);
    const std::vector<Code> specials = matcher.candidates(GlyphChoice::Specials);

    EXPECT_EQ(all.size(), tiles.size() + 1);
    // The letters palette's bar along the top shows as the underscore's code,
    // so its 91 pictures give 90 codes, and the blank makes 91.
    EXPECT_EQ(letters.size(), static_cast<std::size_t>(kLetterCount));
    EXPECT_EQ(specials.size(), static_cast<std::size_t>(kSpecialCount) + 1);
    for (const Code code : letters)
        EXPECT_TRUE(code == kBlankCode || (code > 32 && code < 127)) << int(code);
    for (const Code code : specials)
        EXPECT_TRUE(code == kBlankCode || (code >= 128 && code <= 159)) << int(code);
    for (const Code code : all)
        EXPECT_NE(std::ranges::count(letters, code) + std::ranges::count(specials, code), 0);
}

TEST(GlyphMatcher, OnlyWholeCellsUpToTheLogoAreMatched)
{
    const GlyphMatcher matcher(as_list(made_up_tiles(12)));
    struct Size {
        int width;
        int height;
        bool fits;
    };
    const Size sizes[] = {{kLogoPixelWidth, kLogoPixelHeight, true},
                          {kTileSide, kTileSide, true},
                          {3 * kTileSide, 2 * kTileSide, true},
                          {kLogoPixelWidth + kTileSide, kLogoPixelHeight, false},
                          {kLogoPixelWidth, kLogoPixelHeight + kTileSide, false},
                          {kLogoPixelWidth - 1, kLogoPixelHeight, false},
                          {kTileSide, kTileSide + 1, false}};
    for (const Size &size : sizes) {
        const auto got = matcher.match(RgbImage::black(size.width, size.height));
        EXPECT_EQ(got.has_value(), size.fits) << size.width << " x " << size.height;
        if (got) {
            EXPECT_EQ(got->columns, size.width / kTileSide);
            EXPECT_EQ(got->rows, size.height / kTileSide);
            EXPECT_EQ(got->codes.size(), static_cast<std::size_t>(got->columns * got->rows));
        }
    }
    RgbImage shortBytes = RgbImage::black(kTileSide, kTileSide);
    shortBytes.bytes.pop_back();
    EXPECT_FALSE(matcher.match(shortBytes).has_value());
    EXPECT_FALSE(matcher.match(RgbImage{}).has_value());
}

TEST(MatchFeatures, ColourIsLabAtAQuarterColourWeight)
{
    // CIE L*a*b* (D65) of the sRGB primaries and white, from published
    // tables: white (100, 0, 0), red (53.24, 80.09, 67.20), blue (32.30,
    // 79.19, -107.86); features are 8 x (L*, a*/2, b*/2).
    struct Case {
        std::array<std::uint8_t, 3> rgb;
        std::array<int, 3> feature;
    };
    const Case cases[] = {{{0, 0, 0}, {0, 0, 0}},
                          {{255, 255, 255}, {800, 0, 0}},
                          {{255, 0, 0}, {426, 320, 269}},
                          {{0, 0, 255}, {258, 317, -431}}};
    for (const Case &c : cases) {
        RgbImage picture = RgbImage::black(2, 1);
        std::copy(c.rgb.begin(), c.rgb.end(), picture.bytes.begin() + 3);
        const MatchFeatures f = match_features(picture, MatchMode::Colour);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(f.values[k], 0);
            EXPECT_NEAR(f.values[3 + k], c.feature[k], 1) << int(c.rgb[0]) << " " << int(c.rgb[2]) << " " << k;
        }
    }
}

TEST(MatchFeatures, ShapeBlursLightnessAndHueKeepingTheirSums)
{
    // A plain picture stays plain under the blur: white is 1023 lightness
    // and no hue, red has (r - g)/2 = 1/2 and a negative blue term.
    RgbImage white = RgbImage::black(5, 5);
    std::fill(white.bytes.begin(), white.bytes.end(), 255);
    const MatchFeatures w = match_features(white, MatchMode::Shape);
    for (std::size_t i = 0; i < w.values.size(); i += 3) {
        EXPECT_EQ(w.values[i], 1023);
        EXPECT_EQ(w.values[i + 1], 0);
        EXPECT_EQ(w.values[i + 2], 0);
    }
    // One white pixel in the middle of black spreads symmetrically; the
    // spread adds up to the pixel's own value, within rounding.
    RgbImage dot = RgbImage::black(9, 9);
    std::fill_n(dot.bytes.begin() + static_cast<std::ptrdiff_t>(dot.offset(4, 4)), 3, 255);
    const MatchFeatures d = match_features(dot, MatchMode::Shape);
    int sum = 0;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            const int v = d.values[(y * 9 + x) * 3];
            sum += v;
            EXPECT_EQ(v, d.values[((8 - y) * 9 + x) * 3]);
            EXPECT_EQ(v, d.values[(y * 9 + (8 - x)) * 3]);
            EXPECT_EQ(v, d.values[(x * 9 + y) * 3]);
        }
    EXPECT_NEAR(sum, 1023, 25);
    EXPECT_GT(d.values[(4 * 9 + 4) * 3], d.values[(4 * 9 + 5) * 3]);
    EXPECT_GT(d.values[(4 * 9 + 5) * 3], 0);
}

namespace {

// The error of a match recomputed from its codes alone: the codes drawn as
// their tiles (in features), moved back by the match's move and compared
// with the whole original picture, black wherever either is missing.
std::int64_t error_of_output(const LogoMatch &match, const RgbImage &picture, const Tiles &tiles, MatchMode mode)
{
    const MatchFeatures source = match_features(picture, mode);
    std::int64_t error = 0;
    for (int y = -match.down; y < picture.height; ++y)
        for (int x = -match.right; x < picture.width; ++x) {
            // The logo pixel that shows picture pixel (x, y).
            const int lx = x + match.right;
            const int ly = y + match.down;
            const bool inLogo = lx < match.columns * kTileSide && ly < match.rows * kTileSide;
            MatchFeatures tile;
            if (inLogo)
                tile = tile_features(tile_of(tiles, match.codes[(ly / kTileSide) * match.columns + lx / kTileSide]), mode);
            for (int c = 0; c < 3; ++c) {
                const std::int64_t shown = inLogo ? feature_at(tile, lx % kTileSide, ly % kTileSide, c) : 0;
                error += square(shown - feature_at(source, x, y, c));
            }
        }
    return error;
}

} // namespace

TEST(GlyphMatcher, ReportedErrorIsTheOutputsOwnError)
{
    const Tiles tiles = made_up_tiles(14);
    const GlyphMatcher matcher(as_list(tiles));
    for (const MatchMode mode : {MatchMode::Colour, MatchMode::Shape}) {
        RgbImage picture = seeded_picture(15, 4, 2, tiles);
        ink_along_the_far_edges(picture, 16);
        const auto got = matcher.match(picture, {GlyphChoice::All, true, mode, false});
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->error, error_of_output(*got, picture, tiles, mode)) << static_cast<int>(mode);
    }
}

TEST(GlyphMatcher, OneTileRepeatedGivesThatTileEverywhere)
{
    const Tiles tiles = made_up_tiles(17);
    const GlyphMatcher matcher(as_list(tiles));
    for (const MatchMode mode : {MatchMode::Colour, MatchMode::Shape}) {
        for (const Code code : {Code{'A'}, Code{139}, Code{150}}) {
            const std::vector<Code> codes(6 * 2, code);
            const auto got = matcher.match(picture_of(codes, 6, 2, tiles), {GlyphChoice::All, true, mode});
            ASSERT_TRUE(got.has_value());
            EXPECT_EQ(got->codes, codes) << int(code) << " mode " << static_cast<int>(mode);
            EXPECT_EQ(got->right, 0);
            EXPECT_EQ(got->down, 0);
        }
    }
}

TEST(GlyphMatcher, BlackGivesBlanksInEveryModeAndChoice)
{
    const GlyphMatcher matcher(as_list(made_up_tiles(18)));
    for (const MatchMode mode : {MatchMode::Colour, MatchMode::Shape})
        for (int choice = 0; choice < kGlyphChoiceCount; ++choice) {
            const auto got = matcher.match(RgbImage::black(kLogoPixelWidth, kLogoPixelHeight),
                                           {static_cast<GlyphChoice>(choice), true, mode});
            ASSERT_TRUE(got.has_value());
            EXPECT_EQ(got->codes, std::vector<Code>(kFieldCells, kBlankCode));
            EXPECT_EQ(got->error, 0);
        }
}

TEST(GlyphMatcher, AMoveThatPushesInkOutCostsThatInk)
{
    // A bright bar along the bottom row of pixels and nothing else: moving
    // down would lose it, so the picture stays, though the bar alone matches
    // no glyph well; whether moves that lose ink are tried or not.
    const GlyphMatcher matcher(as_list(made_up_tiles(19)));
    RgbImage picture = RgbImage::black(4 * kTileSide, kTileSide);
    for (int x = 0; x < picture.width; ++x)
        std::fill_n(picture.bytes.begin() + static_cast<std::ptrdiff_t>(picture.offset(x, kTileSide - 1)), 3, 255);
    for (const MatchMode mode : {MatchMode::Colour, MatchMode::Shape})
        for (const bool keepInk : {true, false}) {
            const auto got = matcher.match(picture, {GlyphChoice::All, true, mode, keepInk});
            ASSERT_TRUE(got.has_value());
            EXPECT_EQ(got->down, 0) << static_cast<int>(mode);
        }
}

TEST(GlyphMatcher, KeepingInkLimitsTheMoveToTheRoomAroundIt)
{
    // Ink with 3 black pixel columns to its right and 5 rows below: a moved
    // tile that fits only further right and down is not reached.
    const Tiles tiles = made_up_tiles(20);
    const GlyphMatcher matcher(as_list(tiles));
    RgbImage picture = RgbImage::black(3 * kTileSide, 2 * kTileSide);
    std::mt19937 random(21);
    for (int y = 0; y < picture.height - 5; ++y)
        for (int x = 0; x < picture.width - 3; ++x)
            for (int c = 0; c < 3; ++c)
                picture.bytes[picture.offset(x, y) + c] = static_cast<std::uint8_t>(random() % 256);
    for (const MatchMode mode : {MatchMode::Colour, MatchMode::Shape}) {
        const auto got = matcher.match(picture, {GlyphChoice::All, true, mode});
        ASSERT_TRUE(got.has_value());
        EXPECT_LE(got->right, 3);
        EXPECT_LE(got->down, 5);
        EXPECT_EQ(*got, brute_force(picture, tiles, GlyphChoice::All, true, mode, true));
    }
}
