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

bool allowed(Code code, GlyphChoice choice)
{
    if (code == kBlankCode || choice == GlyphChoice::All)
        return true;
    const PictureSet set = picture_for_code(code).picture.set;
    return set == (choice == GlyphChoice::Letters ? PictureSet::Letters : PictureSet::SmallSpecial);
}

// Straight from the definition: every offset, every cell, every allowed code
// in increasing order, the full sum of squares, strict improvements only.
LogoMatch brute_force(const RgbImage &picture, const Tiles &tiles, GlyphChoice choice,
                      bool findPosition)
{
    std::vector<GlyphTile> candidates{GlyphTile{kBlankCode, {}}};
    for (const auto &[code, tile] : tiles)
        if (allowed(code, choice))
            candidates.push_back(tile);
    std::sort(candidates.begin(), candidates.end(),
              [](const GlyphTile &a, const GlyphTile &b) { return a.code < b.code; });

    const int columns = picture.width / kTileSide;
    const int rows = picture.height / kTileSide;
    LogoMatch best;
    best.error = -1;
    const int last = findPosition ? kMaxShift : 0;
    for (int down = 0; down <= last; ++down) {
        for (int right = 0; right <= last; ++right) {
            LogoMatch here{columns, rows, {}, 0, right, down};
            for (int k = 0; k < columns * rows; ++k) {
                std::int64_t cellBest = -1;
                Code code = kBlankCode;
                for (const GlyphTile &tile : candidates) {
                    std::int64_t error = 0;
                    for (int y = 0; y < kTileSide; ++y) {
                        for (int x = 0; x < kTileSide; ++x) {
                            const int px = (k % columns) * kTileSide + x - right;
                            const int py = (k / columns) * kTileSide + y - down;
                            for (int c = 0; c < 3; ++c) {
                                const int source = px >= 0 && py >= 0
                                                       ? picture.bytes[picture.offset(px, py) + c]
                                                       : 0;
                                const int d = source - tile.rgb[(y * kTileSide + x) * 3 + c];
                                error += d * d;
                            }
                        }
                    }
                    if (cellBest < 0 || error < cellBest) {
                        cellBest = error;
                        code = tile.code;
                    }
                }
                here.codes.push_back(code);
                here.error += cellBest;
            }
            if (best.error < 0 || here.error < best.error)
                best = here;
        }
    }
    return best;
}

struct BruteCase {
    GlyphChoice choice;
    bool findPosition;
    int columns;
    int rows;
};

void PrintTo(const BruteCase &c, std::ostream *out)
{
    const char *names[] = {"all", "letters", "specials"};
    *out << names[static_cast<int>(c.choice)] << (c.findPosition ? ", position, " : ", ")
         << c.columns << " x " << c.rows << " cells";
}

class MatcherAgainstBruteForce : public ::testing::TestWithParam<BruteCase> {};

} // namespace

TEST_P(MatcherAgainstBruteForce, SameCodesSameErrorSameOffset)
{
    const BruteCase c = GetParam();
    const Tiles tiles = made_up_tiles(7);
    const GlyphMatcher matcher(as_list(tiles));
    const RgbImage picture = seeded_picture(11, c.columns, c.rows, tiles);

    const auto got = matcher.match(picture, {c.choice, c.findPosition});
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, brute_force(picture, tiles, c.choice, c.findPosition));
}

// The whole logo without the search; smaller pictures with it, where the brute
// force tries 196 offsets.
INSTANTIATE_TEST_SUITE_P(Cases, MatcherAgainstBruteForce,
                         ::testing::Values(BruteCase{GlyphChoice::All, false, 40, 4},
                                           BruteCase{GlyphChoice::Letters, false, 40, 4},
                                           BruteCase{GlyphChoice::Specials, false, 40, 4},
                                           BruteCase{GlyphChoice::All, true, 3, 2},
                                           BruteCase{GlyphChoice::Letters, true, 2, 2},
                                           BruteCase{GlyphChoice::Specials, true, 5, 1}));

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
        EXPECT_EQ(got->error, cells * (40 * 40 + 60 * 60));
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
    EXPECT_EQ(got->error, 2 * kTileBytes * (255 - 90) * (255 - 90));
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
