#include "core/preparepicture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace glintmark {

namespace {

constexpr int brightness_value(int red, int green, int blue)
{
    // Rec. 601 weights in 256ths; they add up to 256, so white stays 255.
    return (77 * red + 150 * green + 29 * blue + 128) >> 8;
}

// A shade placed at its own brightness, measured against the family's
// brightest shade, which stands for white.
constexpr ColourStop stop(int red, int green, int blue, int top)
{
    return {{static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
             static_cast<std::uint8_t>(blue)},
            (brightness_value(red, green, blue) * 255 + top / 2) / top};
}

// The shades that the pictures in logo cells use, darkest first. Green: the
// shade and body of the green glyphs (the letters are all body green); grey:
// the tiles' shadowed edge, face and lit edge; gold: the gold digits' shade
// and body; brown: the bars' and slots' shadowed edge, face and lit edge.
// Highlights that only a few special glyphs show are left out.
constexpr int kGreenTop = brightness_value(0, 255, 0);
constexpr std::array<ColourStop, 3> kGreen{
    stop(0, 0, 0, kGreenTop), stop(0, 160, 0, kGreenTop), stop(0, 255, 0, kGreenTop)};

constexpr int kGreyTop = brightness_value(184, 184, 184);
constexpr std::array<ColourStop, 4> kGrey{
    stop(0, 0, 0, kGreyTop), stop(84, 84, 84, kGreyTop), stop(128, 128, 128, kGreyTop),
    stop(184, 184, 184, kGreyTop)};

constexpr int kGoldTop = brightness_value(255, 200, 0);
constexpr std::array<ColourStop, 3> kGold{
    stop(0, 0, 0, kGoldTop), stop(200, 140, 0, kGoldTop), stop(255, 200, 0, kGoldTop)};

constexpr int kBrownTop = brightness_value(204, 142, 74);
constexpr std::array<ColourStop, 4> kBrown{
    stop(0, 0, 0, kBrownTop), stop(98, 58, 20, kBrownTop), stop(156, 98, 40, kBrownTop),
    stop(204, 142, 74, kBrownTop)};

// Where the source pixels fall inside one new pixel along one axis. Source
// pixel s covers [s * to, (s + 1) * to) and new pixel i covers
// [i * from, (i + 1) * from), so overlaps are whole numbers and the weights of
// one new pixel add up to `from`.
struct AxisWeights {
    std::vector<int> first;  // per new pixel: its first source pixel
    std::vector<int> start;  // per new pixel: where its weights begin
    std::vector<std::int64_t> weights;

    AxisWeights(int from, int to) : first(to), start(to + 1)
    {
        for (int i = 0; i < to; ++i) {
            const std::int64_t lo = static_cast<std::int64_t>(i) * from;
            const std::int64_t hi = lo + from;
            first[i] = static_cast<int>(lo / to);
            start[i] = static_cast<int>(weights.size());
            for (std::int64_t s = lo / to; s * to < hi; ++s) {
                const std::int64_t overlap = std::min(hi, (s + 1) * to) - std::max(lo, s * to);
                weights.push_back(overlap);
            }
        }
        start[to] = static_cast<int>(weights.size());
    }
};

} // namespace

std::span<const ColourStop> colour_ramp(ColourFamily family)
{
    switch (family) {
    case ColourFamily::Green:
        return kGreen;
    case ColourFamily::Grey:
        return kGrey;
    case ColourFamily::Gold:
        return kGold;
    case ColourFamily::Brown:
        return kBrown;
    case ColourFamily::Keep:
        break;
    }
    return {};
}

int brightness_of(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return brightness_value(red, green, blue);
}

PixelSize fitted_size(int width, int height, int frameWidth, int frameHeight, Fit fit)
{
    if (fit == Fit::Stretch || width <= 0 || height <= 0)
        return {frameWidth, frameHeight};
    const std::int64_t w = width;
    const std::int64_t h = height;
    if (w * frameHeight >= h * frameWidth) {
        const std::int64_t fitted = (2 * h * frameWidth + w) / (2 * w);
        return {frameWidth, static_cast<int>(std::max<std::int64_t>(fitted, 1))};
    }
    const std::int64_t fitted = (2 * w * frameHeight + h) / (2 * h);
    return {static_cast<int>(std::max<std::int64_t>(fitted, 1)), frameHeight};
}

RgbImage scale_picture(const RgbImage &source, int width, int height)
{
    if (!source.isValid() || width <= 0 || height <= 0)
        return {};
    if (source.width == width && source.height == height)
        return source;
    const AxisWeights across(source.width, width);
    const AxisWeights down(source.height, height);
    const std::int64_t area = static_cast<std::int64_t>(source.width) * source.height;

    // Row by row: each source row is first averaged across into `row`, then
    // added with its weight to every new row it falls in.
    std::vector<std::int64_t> sums(static_cast<std::size_t>(width) * height * 3, 0);
    std::vector<std::int64_t> row(static_cast<std::size_t>(width) * 3);
    for (int y = 0; y < height; ++y) {
        for (int k = down.start[y]; k < down.start[y + 1]; ++k) {
            const int sy = down.first[y] + (k - down.start[y]);
            const std::uint8_t *from = source.bytes.data() + source.offset(0, sy);
            for (int x = 0; x < width; ++x) {
                std::int64_t r = 0, g = 0, b = 0;
                for (int j = across.start[x]; j < across.start[x + 1]; ++j) {
                    const std::uint8_t *p = from + 3 * (across.first[x] + (j - across.start[x]));
                    const std::int64_t weight = across.weights[j];
                    r += p[0] * weight;
                    g += p[1] * weight;
                    b += p[2] * weight;
                }
                row[3 * x] = r;
                row[3 * x + 1] = g;
                row[3 * x + 2] = b;
            }
            const std::int64_t weight = down.weights[k];
            std::int64_t *to = sums.data() + static_cast<std::size_t>(y) * width * 3;
            for (int i = 0; i < width * 3; ++i)
                to[i] += row[i] * weight;
        }
    }
    RgbImage scaled = RgbImage::black(width, height);
    for (std::size_t i = 0; i < sums.size(); ++i)
        scaled.bytes[i] = static_cast<std::uint8_t>((sums[i] + area / 2) / area);
    return scaled;
}

void adjust_tone(RgbImage &picture, int brightness, int contrast, bool invert)
{
    if (brightness == 0 && contrast == 0 && !invert)
        return;
    const double factor = std::exp2(std::clamp(contrast, -100, 100) / 50.0);
    const double lift = std::clamp(brightness, -100, 100) * 2.55;
    std::array<std::uint8_t, 256> table{};
    for (int v = 0; v < 256; ++v) {
        const double in = invert ? 255 - v : v;
        const double out = (in - 127.5) * factor + 127.5 + lift;
        table[v] = static_cast<std::uint8_t>(std::clamp(std::lround(out), 0L, 255L));
    }
    for (std::uint8_t &value : picture.bytes)
        value = table[value];
}

void recolour(RgbImage &picture, ColourFamily family)
{
    const std::span<const ColourStop> ramp = colour_ramp(family);
    if (ramp.empty())
        return;
    std::array<std::array<std::uint8_t, 3>, 256> table{};
    std::size_t upper = 1;
    for (int v = 0; v < 256; ++v) {
        while (upper + 1 < ramp.size() && v > ramp[upper].brightness)
            ++upper;
        const ColourStop &a = ramp[upper - 1];
        const ColourStop &b = ramp[upper];
        const int span = b.brightness - a.brightness;
        const int along = std::clamp(v - a.brightness, 0, span);
        for (int c = 0; c < 3; ++c)
            table[v][c] = static_cast<std::uint8_t>(
                a.rgb[c] + std::lround(static_cast<double>(b.rgb[c] - a.rgb[c]) * along / span));
    }
    for (std::size_t i = 0; i + 2 < picture.bytes.size(); i += 3) {
        const auto &colour = table[brightness_value(picture.bytes[i], picture.bytes[i + 1],
                                                    picture.bytes[i + 2])];
        std::memcpy(&picture.bytes[i], colour.data(), 3);
    }
}

RgbImage prepare_picture(const RgbImage &source, const PictureSettings &settings, int frameWidth,
                         int frameHeight)
{
    if (!source.isValid() || frameWidth <= 0 || frameHeight <= 0)
        return {};
    const PixelSize size =
        fitted_size(source.width, source.height, frameWidth, frameHeight, settings.fit);
    RgbImage inner = scale_picture(source, size.width, size.height);
    adjust_tone(inner, settings.brightness, settings.contrast, settings.invert);
    recolour(inner, settings.colours);
    if (size.width == frameWidth && size.height == frameHeight)
        return inner;
    RgbImage frame = RgbImage::black(frameWidth, frameHeight);
    const int left = (frameWidth - size.width) / 2;
    const int top = (frameHeight - size.height) / 2;
    for (int y = 0; y < size.height; ++y)
        std::memcpy(frame.bytes.data() + frame.offset(left, top + y),
                    inner.bytes.data() + inner.offset(0, y), static_cast<std::size_t>(size.width) * 3);
    return frame;
}

} // namespace glintmark
