#include "core/preparepicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace glintmark;

namespace {

RgbImage filled(int width, int height, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    RgbImage picture = RgbImage::black(width, height);
    for (std::size_t i = 0; i < picture.bytes.size(); i += 3) {
        picture.bytes[i] = red;
        picture.bytes[i + 1] = green;
        picture.bytes[i + 2] = blue;
    }
    return picture;
}

// Every value different, so a pixel that lands in the wrong place shows.
RgbImage numbered(int width, int height)
{
    RgbImage picture = RgbImage::black(width, height);
    for (std::size_t i = 0; i < picture.bytes.size(); ++i)
        picture.bytes[i] = static_cast<std::uint8_t>((i * 37 + 11) % 256);
    return picture;
}

int value(const RgbImage &picture, int x, int y, int channel)
{
    return picture.bytes[picture.offset(x, y) + channel];
}

} // namespace

TEST(PreparePicture, FittedSizes)
{
    struct Case {
        int width, height;
        Fit fit;
        PixelSize expected;
    };
    const Case cases[] = {
        {560, 56, Fit::Keep, {560, 56}},     // the logo's own shape
        {1120, 112, Fit::Keep, {560, 56}},   // the same shape, larger
        {200, 10, Fit::Keep, {560, 28}},     // wider: full width, bars above and below
        {10, 10, Fit::Keep, {56, 56}},       // square: full height, bars at the sides
        {30, 7, Fit::Keep, {240, 56}},       // 30 x 56 / 7
        {100000, 3, Fit::Keep, {560, 1}},    // never thinner than a pixel
        {3, 100000, Fit::Keep, {1, 56}},
        {10, 10, Fit::Stretch, {560, 56}},
        {200, 10, Fit::Stretch, {560, 56}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fitted_size(c.width, c.height, 560, 56, c.fit), c.expected)
            << c.width << " x " << c.height;
}

TEST(PreparePicture, ScalingToTheSameSizeChangesNothing)
{
    const RgbImage picture = numbered(9, 5);
    EXPECT_EQ(scale_picture(picture, 9, 5), picture);
}

TEST(PreparePicture, ScalingAveragesTheCoveredArea)
{
    const RgbImage source = numbered(6, 4);
    // Halving: each new pixel is the rounded mean of a 2 x 2 block.
    const RgbImage half = scale_picture(source, 3, 2);
    ASSERT_EQ(half.width, 3);
    ASSERT_EQ(half.height, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            for (int c = 0; c < 3; ++c) {
                const int sum = value(source, 2 * x, 2 * y, c) + value(source, 2 * x + 1, 2 * y, c)
                                + value(source, 2 * x, 2 * y + 1, c)
                                + value(source, 2 * x + 1, 2 * y + 1, c);
                EXPECT_EQ(value(half, x, y, c), (sum + 2) / 4) << x << "," << y;
            }

    // Three pixels into two: each new pixel is one and a half old ones, so
    // the first weighs pixel 0 twice as much as pixel 1.
    const RgbImage row = numbered(3, 1);
    const RgbImage two = scale_picture(row, 2, 1);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(value(two, 0, 0, c), (2 * value(row, 0, 0, c) + value(row, 1, 0, c) + 1) / 3);
        EXPECT_EQ(value(two, 1, 0, c), (value(row, 1, 0, c) + 2 * value(row, 2, 0, c) + 1) / 3);
    }
}

TEST(PreparePicture, EnlargingByAWholeFactorRepeatsPixels)
{
    const RgbImage source = numbered(2, 3);
    const RgbImage big = scale_picture(source, 6, 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 6; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(value(big, x, y, c), value(source, x / 3, y / 4, c));
}

TEST(PreparePicture, OneColourStaysThatColourAtAnySize)
{
    const RgbImage source = filled(7, 5, 200, 17, 99);
    for (const auto &[w, h] : {std::pair{3, 11}, {560, 56}, {1, 1}, {13, 2}})
        EXPECT_EQ(scale_picture(source, w, h), filled(w, h, 200, 17, 99)) << w << " x " << h;
}

TEST(PreparePicture, KeptProportionsSitCentredOnBlackThatSettingsLeaveBlack)
{
    // A 10 x 10 grey picture becomes a 56 x 56 square in the middle of the
    // logo; inverted and brightened it changes, the bars beside it do not.
    PictureSettings settings;
    settings.invert = true;
    settings.brightness = 20;
    settings.clearBackground = false; // one colour all over would be all ground
    const RgbImage prepared = prepare_picture(filled(10, 10, 100, 100, 100), settings);
    ASSERT_EQ(prepared.width, kLogoPixelWidth);
    ASSERT_EQ(prepared.height, kLogoPixelHeight);
    RgbImage inside = filled(1, 1, 100, 100, 100);
    adjust_tone(inside, settings.brightness, settings.contrast, settings.invert);
    const int left = (kLogoPixelWidth - kLogoPixelHeight) / 2;
    for (int y = 0; y < kLogoPixelHeight; ++y)
        for (int x = 0; x < kLogoPixelWidth; ++x) {
            const bool inSquare = x >= left && x < left + kLogoPixelHeight;
            EXPECT_EQ(value(prepared, x, y, 1), inSquare ? inside.bytes[1] : 0) << x << "," << y;
        }

    settings.fit = Fit::Stretch;
    EXPECT_EQ(prepare_picture(filled(10, 10, 100, 100, 100), settings),
              filled(kLogoPixelWidth, kLogoPixelHeight, inside.bytes[0], inside.bytes[1], inside.bytes[2]));
}

TEST(PreparePicture, InvertBrightnessAndContrast)
{
    RgbImage ramp = RgbImage::black(256, 1);
    for (int v = 0; v < 256; ++v)
        std::fill_n(ramp.bytes.begin() + 3 * v, 3, static_cast<std::uint8_t>(v));

    RgbImage same = ramp;
    adjust_tone(same, 0, 0, false);
    EXPECT_EQ(same, ramp);

    RgbImage inverted = ramp;
    adjust_tone(inverted, 0, 0, true);
    for (int v = 0; v < 256; ++v)
        EXPECT_EQ(value(inverted, v, 0, 0), 255 - v);

    RgbImage white = ramp;
    adjust_tone(white, 100, 0, false);
    EXPECT_EQ(white, filled(256, 1, 255, 255, 255));
    RgbImage black = ramp;
    adjust_tone(black, -100, 0, false);
    EXPECT_EQ(black, filled(256, 1, 0, 0, 0));

    // Contrast pushes values away from the middle grey, or pulls them in,
    // and keeps their order.
    RgbImage more = ramp;
    adjust_tone(more, 0, 40, false);
    RgbImage less = ramp;
    adjust_tone(less, 0, -40, false);
    for (int v = 0; v < 256; ++v) {
        const int away = v < 128 ? -1 : 1;
        EXPECT_GE((value(more, v, 0, 0) - v) * away, 0) << v;
        EXPECT_LE((value(less, v, 0, 0) - v) * away, 0) << v;
        if (v > 0) {
            EXPECT_GE(value(more, v, 0, 0), value(more, v - 1, 0, 0));
            EXPECT_GE(value(less, v, 0, 0), value(less, v - 1, 0, 0));
        }
    }
    EXPECT_LT(value(more, 0, 0, 0) + 1, value(more, 255, 0, 0));
}

TEST(PreparePicture, RecolouringRunsFromBlackToTheFamilysBrightestShade)
{
    for (const ColourFamily family :
         {ColourFamily::Green, ColourFamily::Grey, ColourFamily::Gold, ColourFamily::Brown}) {
        const auto ramp = colour_ramp(family);
        ASSERT_GE(ramp.size(), 2u);
        EXPECT_EQ(ramp.front().rgb, (std::array<std::uint8_t, 3>{0, 0, 0}));
        EXPECT_EQ(ramp.front().brightness, 0);
        EXPECT_EQ(ramp.back().brightness, 255);

        // Black, white, and a grey at every shade's own brightness.
        RgbImage picture = RgbImage::black(static_cast<int>(ramp.size()) + 1, 1);
        std::fill_n(picture.bytes.begin() + 3, 3, std::uint8_t{255});
        for (std::size_t i = 1; i < ramp.size(); ++i)
            std::fill_n(picture.bytes.begin() + 3 * (i + 1), 3,
                        static_cast<std::uint8_t>(ramp[i].brightness));
        recolour(picture, family);
        EXPECT_EQ(value(picture, 0, 0, 0) + value(picture, 0, 0, 1) + value(picture, 0, 0, 2), 0);
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(value(picture, 1, 0, c), ramp.back().rgb[c]);
        for (std::size_t i = 1; i < ramp.size(); ++i)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(value(picture, static_cast<int>(i) + 1, 0, c), ramp[i].rgb[c]) << i;

        // Brighter in, never darker out.
        RgbImage greys = RgbImage::black(256, 1);
        for (int v = 0; v < 256; ++v)
            std::fill_n(greys.bytes.begin() + 3 * v, 3, static_cast<std::uint8_t>(v));
        recolour(greys, family);
        for (int v = 1; v < 256; ++v)
            for (int c = 0; c < 3; ++c)
                EXPECT_GE(value(greys, v, 0, c), value(greys, v - 1, 0, c));
    }
    RgbImage kept = numbered(4, 4);
    recolour(kept, ColourFamily::Keep);
    EXPECT_EQ(kept, numbered(4, 4));
}

TEST(PreparePicture, TransparentPixelsBecomeBlack)
{
    const std::vector<std::uint8_t> rgba{255, 128, 10, 255, // opaque
                                         255, 255, 255, 0,  // transparent
                                         255, 0, 255, 51};  // a fifth opaque
    const RgbImage rgb = rgb_over_black(3, 1, rgba);
    EXPECT_EQ(rgb.bytes, (std::vector<std::uint8_t>{255, 128, 10, 0, 0, 0, 51, 0, 51}));
    EXPECT_FALSE(rgb_over_black(2, 1, rgba).isValid());
    EXPECT_FALSE(rgb_over_black(0, 0, {}).isValid());
}

TEST(PreparePicture, NothingFromNothing)
{
    EXPECT_FALSE(prepare_picture(RgbImage{}, {}).isValid());
    EXPECT_FALSE(scale_picture(numbered(2, 2), 0, 3).isValid());
    EXPECT_FALSE(prepare_picture(numbered(2, 2), {}, 0, 56).isValid());
}

namespace {

// A square of `inside` in the middle of a `ground` picture.
RgbImage square_on(std::array<std::uint8_t, 3> ground, std::array<std::uint8_t, 3> inside, int side = 40)
{
    RgbImage picture = filled(side, side, ground[0], ground[1], ground[2]);
    for (int y = side / 4; y < 3 * side / 4; ++y)
        for (int x = side / 4; x < 3 * side / 4; ++x)
            std::copy(inside.begin(), inside.end(), picture.bytes.begin() + static_cast<std::ptrdiff_t>(picture.offset(x, y)));
    return picture;
}

} // namespace

TEST(PreparePicture, TheGroundOfThePictureBecomesBlack)
{
    // A green square on white: the border is white, so white is the ground.
    const RgbImage picture = square_on({255, 255, 255}, {30, 200, 60});
    const auto ground = background_colour(picture);
    ASSERT_TRUE(ground.has_value());
    EXPECT_EQ(*ground, (std::array<std::uint8_t, 3>{255, 255, 255}));
    const RgbImage prepared = prepare_picture(picture, {}, 40, 40);
    EXPECT_EQ(value(prepared, 1, 1, 0) + value(prepared, 1, 1, 1) + value(prepared, 1, 1, 2), 0);
    EXPECT_EQ(value(prepared, 20, 20, 0), 30); // the subject keeps its colours
    EXPECT_EQ(value(prepared, 20, 20, 1), 200);

    // No ground where the border is black already or has no main colour.
    EXPECT_FALSE(background_colour(square_on({0, 0, 0}, {255, 255, 255})).has_value());
    EXPECT_FALSE(background_colour(numbered(8, 8)).has_value());
    PictureSettings keep;
    keep.clearBackground = false;
    EXPECT_EQ(value(prepare_picture(picture, keep, 40, 40), 1, 1, 0), 255);
}

TEST(PreparePicture, FamiliesKeepContrastWhateverTheHue)
{
    // A dark subject on a light ground, and red and blue on black: each comes
    // out in the family's brightest shade on black, where brightness alone
    // made them dark.
    struct Case {
        const char *what;
        std::array<std::uint8_t, 3> ground;
        std::array<std::uint8_t, 3> subject;
    };
    const Case cases[] = {{"dark on light", {238, 238, 236}, {46, 52, 54}},
                          {"red on black", {0, 0, 0}, {200, 0, 0}},
                          {"blue on black", {0, 0, 0}, {0, 0, 200}},
                          {"red on white", {255, 255, 255}, {210, 16, 40}}};
    for (const ColourFamily family : {ColourFamily::Green, ColourFamily::Grey, ColourFamily::Gold, ColourFamily::Brown}) {
        const auto top = colour_ramp(family).back().rgb;
        for (const Case &c : cases) {
            PictureSettings settings;
            settings.colours = family;
            const RgbImage prepared = prepare_picture(square_on(c.ground, c.subject), settings, 40, 40);
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(value(prepared, 20, 20, k), top[k]) << c.what;
                EXPECT_EQ(value(prepared, 1, 1, k), 0) << c.what;
            }
        }
    }
}

TEST(PreparePicture, FillTheWidthCutsWhereTheCropSays)
{
    // A square picture, top half red, bottom half blue, into a frame four
    // times as wide as high: the width is filled, a quarter of the height
    // kept; -100 keeps the top, 100 the bottom, 0 the middle.
    RgbImage picture = filled(40, 40, 255, 0, 0);
    for (int y = 20; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            picture.bytes[picture.offset(x, y)] = 0, picture.bytes[picture.offset(x, y) + 2] = 255;
    PictureSettings settings;
    settings.fit = Fit::FillWidth;
    settings.clearBackground = false;
    const auto colour_at = [&](int crop, int y) {
        settings.crop = crop;
        const RgbImage prepared = prepare_picture(picture, settings, 80, 20);
        EXPECT_EQ(prepared.width, 80);
        EXPECT_EQ(prepared.height, 20);
        return std::array<int, 2>{value(prepared, 40, y, 0), value(prepared, 40, y, 2)};
    };
    EXPECT_EQ(colour_at(-100, 0), (std::array<int, 2>{255, 0}));
    EXPECT_EQ(colour_at(-100, 19), (std::array<int, 2>{255, 0}));
    EXPECT_EQ(colour_at(100, 0), (std::array<int, 2>{0, 255}));
    EXPECT_EQ(colour_at(0, 0), (std::array<int, 2>{255, 0}));
    EXPECT_EQ(colour_at(0, 19), (std::array<int, 2>{0, 255}));
    // A picture wider than the frame is cut at the sides instead.
    const RgbImage wide = prepare_picture(filled(400, 10, 199, 199, 199), settings, 80, 20);
    EXPECT_EQ(wide, filled(80, 20, 199, 199, 199));
}

TEST(PreparePicture, EachFamilyDrawsWithItsOwnGlyphs)
{
    // Gold uses the gold digits and never the brown crate; every family's
    // glyphs take part in its choice, and Keep leaves the choice alone.
    for (int code = 128; code <= 159; ++code) {
        const Code c = static_cast<Code>(code);
        EXPECT_EQ(glyph_choice_allows(glyphs_for(ColourFamily::Gold, GlyphChoice::All), c), code >= 146 && code <= 154)
            << code;
    }
    EXPECT_FALSE(glyph_choice_allows(glyphs_for(ColourFamily::Gold, GlyphChoice::All), 131));
    EXPECT_TRUE(glyph_choice_allows(glyphs_for(ColourFamily::Brown, GlyphChoice::All), 131));
    EXPECT_TRUE(glyph_choice_allows(glyphs_for(ColourFamily::Green, GlyphChoice::All), 'A'));
    EXPECT_TRUE(glyph_choice_allows(glyphs_for(ColourFamily::Green, GlyphChoice::All), 139));
    EXPECT_FALSE(glyph_choice_allows(glyphs_for(ColourFamily::Green, GlyphChoice::Letters), 139));
    EXPECT_TRUE(glyph_choice_allows(glyphs_for(ColourFamily::Grey, GlyphChoice::All), 137));
    EXPECT_FALSE(glyph_choice_allows(glyphs_for(ColourFamily::Grey, GlyphChoice::All), 'A'));
    for (const GlyphChoice choice : {GlyphChoice::All, GlyphChoice::Letters, GlyphChoice::Specials})
        EXPECT_EQ(glyphs_for(ColourFamily::Keep, choice), choice);
    for (const ColourFamily family : {ColourFamily::Keep, ColourFamily::Green, ColourFamily::Grey, ColourFamily::Gold,
                                      ColourFamily::Brown})
        EXPECT_FALSE(family_glyphs_note(family).empty());
}

TEST(PreparePicture, DarkPicturesAreLitUpKeepingTheirHue)
{
    // A dark symbol and a dark red line on black would match nothing but
    // blanks: their colours are lifted, grey staying grey and red red. A
    // picture with bright parts stays as it is.
    struct Case {
        std::array<std::uint8_t, 3> subject;
        bool lifted;
    };
    const Case cases[] = {{{46, 52, 54}, true}, {{110, 8, 30}, true}, {{0, 255, 0}, false}, {{200, 200, 200}, false},
                          {{30, 200, 60}, false}};
    for (const Case &c : cases) {
        const RgbImage picture = square_on({0, 0, 0}, c.subject);
        const RgbImage prepared = prepare_picture(picture, {}, 40, 40);
        const int before = c.subject[0] + c.subject[1] + c.subject[2];
        const int after = value(prepared, 20, 20, 0) + value(prepared, 20, 20, 1) + value(prepared, 20, 20, 2);
        if (!c.lifted) {
            EXPECT_EQ(prepared, picture) << before;
            continue;
        }
        EXPECT_GT(after, before + 60) << before;
        // The order of the channels, and so the hue's side, is kept.
        EXPECT_EQ(value(prepared, 20, 20, 0) > value(prepared, 20, 20, 1), c.subject[0] > c.subject[1]);
        EXPECT_EQ(value(prepared, 20, 20, 2) > value(prepared, 20, 20, 1), c.subject[2] > c.subject[1]);
        EXPECT_EQ(value(prepared, 1, 1, 0) + value(prepared, 1, 1, 1) + value(prepared, 1, 1, 2), 0);
    }
}
