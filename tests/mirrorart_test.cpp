// The mirror pairs that a horizontal flip swaps, checked against the glyph
// pictures: a picture mirrored left for right looks like its twin's, and no
// two pictures outside the pairs do.

#include "render/logoimage.h"
#include "core/glyphs.h"
#include "core/mirror.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

using namespace glintmark;

namespace {

// The ink of a picture (its pixels that are not black background), cut to
// the ink's bounding box, column by column, and its average colour.
struct Ink {
    std::vector<std::vector<bool>> columns;
    std::array<int, 3> mean{};
};

bool is_ink(QRgb c) { return (c & 0xffffffu) != 0; }

Ink ink_of(const QImage &image)
{
    Ink ink;
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    long sum[3] = {0, 0, 0};
    long count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (!is_ink(c))
                continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
            sum[0] += qRed(c), sum[1] += qGreen(c), sum[2] += qBlue(c);
            ++count;
        }
    }
    if (count == 0)
        return ink;
    for (int i = 0; i < 3; ++i)
        ink.mean[i] = static_cast<int>(sum[i] / count);
    for (int x = left; x <= right; ++x) {
        std::vector<bool> column;
        for (int y = top; y <= bottom; ++y)
            column.push_back(is_ink(image.pixel(x, y)));
        ink.columns.push_back(column);
    }
    // A piece that runs into its neighbour (a bar, a slot) is as long as its
    // picture happens to be: a run of equal columns at that edge counts once.
    auto &cols = ink.columns;
    if (left == 0) {
        while (cols.size() > 1 && cols[0] == cols[1])
            cols.erase(cols.begin());
    }
    if (right == image.width() - 1) {
        while (cols.size() > 1 && cols[cols.size() - 1] == cols[cols.size() - 2])
            cols.pop_back();
    }
    return ink;
}

// Nearly equal: the ink shapes have the same height and widths that differ
// by a column at most; laid over each other at their left ends or at their
// right ends, whichever matches better, they differ in at most two pixels and
// in at most one pixel of twenty; and the average ink colours differ by at
// most 10 in each channel (a mirror image moves the lit and the shaded edges
// to the other side, which the average hardly notices).
constexpr int kShapePixels = 2;
constexpr int kShapeShare = 20;
constexpr int kColourTolerance = 10;

// Pixels that differ, and pixels inked in either, with b moved `shift`
// columns to the right.
std::pair<int, int> overlay(const Ink &a, const Ink &b, int shift)
{
    const int width = std::max<int>(a.columns.size(), b.columns.size() + shift);
    const int height = static_cast<int>(a.columns[0].size());
    int differ = 0, inked = 0;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const bool inA = x < static_cast<int>(a.columns.size()) && a.columns[x][y];
            const int bx = x - shift;
            const bool inB = bx >= 0 && bx < static_cast<int>(b.columns.size()) && b.columns[bx][y];
            differ += inA != inB ? 1 : 0;
            inked += inA || inB ? 1 : 0;
        }
    }
    return {differ, inked};
}

bool nearly_equal(const Ink &a, const Ink &b)
{
    if (a.columns.empty() || b.columns.empty() || a.columns[0].size() != b.columns[0].size())
        return false;
    const int extra = static_cast<int>(a.columns.size()) - static_cast<int>(b.columns.size());
    if (std::abs(extra) > 1)
        return false;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(a.mean[i] - b.mean[i]) > kColourTolerance)
            return false;
    }
    for (const int shift : {0, extra}) {
        const auto [differ, inked] = shift >= 0 ? overlay(a, b, shift) : overlay(b, a, -shift);
        if (differ <= kShapePixels && differ * kShapeShare <= inked)
            return true;
    }
    return false;
}

struct Glyph {
    Code code;
    Picture picture;
    Ink ink;
    Ink mirrored;
};

// Every picture of one palette set with the code the palette gives it.
std::vector<Glyph> glyphs_of(PictureSet set)
{
    const GlyphCodes codes = make_glyph_codes();
    std::vector<Glyph> glyphs;
    for (int i = 0; i < picture_count(set); ++i) {
        const Picture picture{set, i};
        const int position = set == PictureSet::Letters ? kSpecialCount + i : i;
        const QImage image = render::picture_image(picture).convertToFormat(QImage::Format_RGB32);
        EXPECT_FALSE(image.isNull()) << glyph_name(picture);
        glyphs.push_back({static_cast<Code>(codes[position]), picture, ink_of(image),
                          ink_of(image.mirrored(true, false))});
    }
    return glyphs;
}

std::string describe(const Glyph &g)
{
    return "\"" + std::string(glyph_name(g.picture)) + "\" (" + std::to_string(g.code) + ")";
}

TEST(MirrorArt, TheMirrorPairsAreExactlyThePicturesThatMirrorEachOther)
{
    for (const PictureSet set : {PictureSet::Letters, PictureSet::Special, PictureSet::SmallSpecial}) {
        const std::vector<Glyph> glyphs = glyphs_of(set);
        int pairs = 0;
        for (const Glyph &a : glyphs) {
            for (const Glyph &b : glyphs) {
                if (a.code == b.code)
                    continue; // one glyph, or two pictures that place one code
                const bool paired = mirror_code(a.code) == b.code;
                pairs += paired ? 1 : 0;
                EXPECT_EQ(nearly_equal(a.mirrored, b.ink), paired)
                    << describe(a) << " mirrored " << (paired ? "does not look like " : "looks like ")
                    << describe(b) << (paired ? "" : ": a twin the mirror table leaves out");
            }
        }
        EXPECT_GT(pairs, 0) << "no mirror pair among the pictures of set " << static_cast<int>(set);
    }
}

// A glyph without a twin is mirrored only when its picture is its own
// mirror image; the flip names the others as left unmirrored.
TEST(MirrorArt, AGlyphWithoutATwinMirrorsTrulyExactlyWhenItsPictureIsSymmetric)
{
    for (const PictureSet set : {PictureSet::Letters, PictureSet::Special, PictureSet::SmallSpecial}) {
        for (const Glyph &g : glyphs_of(set)) {
            if (mirror_code(g.code) != g.code)
                continue;
            EXPECT_EQ(mirrors_truly(g.code), nearly_equal(g.mirrored, g.ink))
                << describe(g) << (mirrors_truly(g.code) ? " is not its own mirror image"
                                                         : " is its own mirror image");
        }
    }
}

// The tolerance is no blanket: a glyph differs from a near neighbour.
TEST(MirrorArt, TheComparisonTellsCloseGlyphsApart)
{
    const std::vector<Glyph> letters = glyphs_of(PictureSet::Letters);
    auto find = [&](Code code) {
        return *std::find_if(letters.begin(), letters.end(), [&](const Glyph &g) { return g.code == code; });
    };
    EXPECT_TRUE(nearly_equal(find('b').ink, find('b').ink));
    EXPECT_FALSE(nearly_equal(find('b').ink, find('h').ink));
    EXPECT_FALSE(nearly_equal(find('E').mirrored, find('3').ink));
    const std::vector<Glyph> specials = glyphs_of(PictureSet::Special);
    // Two grey tiles of one outline that differ only in their green mark.
    EXPECT_FALSE(nearly_equal(specials[10].mirrored, specials[11].ink));
}

} // namespace
