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
