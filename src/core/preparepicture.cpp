#include "core/preparepicture.h"

#include "core/cielab.h"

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
    if (fit != Fit::Keep || width <= 0 || height <= 0)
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

GlyphChoice glyphs_for(ColourFamily family, GlyphChoice choice)
{
    switch (family) {
    case ColourFamily::Keep:
        return choice;
    case ColourFamily::Green:
        return choice == GlyphChoice::Letters ? GlyphChoice::Letters : GlyphChoice::Text;
    case ColourFamily::Gold:
        return GlyphChoice::Gold;
    case ColourFamily::Grey:
        return GlyphChoice::Grey;
    case ColourFamily::Brown:
        return GlyphChoice::Brown;
    }
    return choice;
}

std::string_view family_glyphs_note(ColourFamily family)
{
    switch (family) {
    case ColourFamily::Keep:
        return "Any glyph the choice allows, in its own colours.";
    case ColourFamily::Green:
        return "Green: the letters, digits and signs and the green square.";
    case ColourFamily::Gold:
        return "Gold: the gold digits 0 to 8.";
    case ColourFamily::Grey:
        return "Grey: the grey tiles and the dark tile.";
    case ColourFamily::Brown:
        return "Brown: the bars, the slots, the crate and the olive tile.";
    }
    return {};
}

std::optional<std::array<std::uint8_t, 3>> background_colour(const RgbImage &picture)
{
    if (!picture.isValid())
        return std::nullopt;
    // Border pixels counted in bins of 16 levels a channel; the fullest bin's
    // own mean colour is the ground.
    std::vector<int> count(4096, 0);
    std::vector<std::array<std::int64_t, 3>> sum(4096, {0, 0, 0});
    int border = 0;
    const auto take = [&](int x, int y) {
        const std::uint8_t *p = picture.bytes.data() + picture.offset(x, y);
        const int bin = (p[0] >> 4) << 8 | (p[1] >> 4) << 4 | p[2] >> 4;
        ++count[bin];
        for (int c = 0; c < 3; ++c)
            sum[bin][c] += p[c];
        ++border;
    };
    for (int x = 0; x < picture.width; ++x) {
        take(x, 0);
        if (picture.height > 1)
            take(x, picture.height - 1);
    }
    for (int y = 1; y + 1 < picture.height; ++y) {
        take(0, y);
        if (picture.width > 1)
            take(picture.width - 1, y);
    }
    const auto fullest = std::max_element(count.begin(), count.end()) - count.begin();
    if (5 * count[fullest] < 2 * border)
        return std::nullopt;
    std::array<std::uint8_t, 3> ground{};
    for (int c = 0; c < 3; ++c)
        ground[c] = static_cast<std::uint8_t>((sum[fullest][c] + count[fullest] / 2) / count[fullest]);
    if (cie_lab(ground[0], ground[1], ground[2])[0] < 8)
        return std::nullopt; // black already
    return ground;
}

namespace {

float delta_e(const std::array<float, 3> &a, const std::array<float, 3> &b)
{
    const float l = a[0] - b[0], x = a[1] - b[1], y = a[2] - b[2];
    return std::sqrt(l * l + x * x + y * y);
}

constexpr float kGroundNear = 10; // this close to the ground is ground
constexpr float kGroundFar = 25;  // this far is the subject

} // namespace

void clear_background(RgbImage &picture, std::array<std::uint8_t, 3> ground)
{
    const std::array<float, 3> g = cie_lab(ground[0], ground[1], ground[2]);
    for (std::size_t i = 0; i + 2 < picture.bytes.size(); i += 3) {
        std::uint8_t *p = &picture.bytes[i];
        const float d = delta_e(cie_lab(p[0], p[1], p[2]), g);
        const float keep = std::clamp((d - kGroundNear) / (kGroundFar - kGroundNear), 0.0f, 1.0f);
        for (int c = 0; c < 3; ++c)
            p[c] = static_cast<std::uint8_t>(std::lround(p[c] * keep));
    }
}

void recolour_levels(RgbImage &picture, ColourFamily family, std::optional<std::array<std::uint8_t, 3>> ground)
{
    const std::span<const ColourStop> ramp = colour_ramp(family);
    if (ramp.empty() || !picture.isValid())
        return;
    const std::size_t pixels = picture.bytes.size() / 3;
    std::vector<float> tone(pixels);
    const std::array<float, 3> g = ground ? cie_lab((*ground)[0], (*ground)[1], (*ground)[2])
                                          : std::array<float, 3>{0, 0, 0};
    for (std::size_t i = 0; i < pixels; ++i) {
        const std::uint8_t *p = &picture.bytes[3 * i];
        const std::array<float, 3> lab = cie_lab(p[0], p[1], p[2]);
        tone[i] = ground ? std::max(0.0f, delta_e(lab, g) - kGroundNear) : lab[0];
    }
    // The picture's own range: black and the ground stay black; the rest
    // from its 1st to its 99th percentile.
    std::vector<float> lit;
    for (const float t : tone)
        if (t > 0)
            lit.push_back(t);
    float low = 0, high = 1;
    if (!lit.empty()) {
        const auto at = [&](double share) {
            const auto k = static_cast<std::ptrdiff_t>(share * static_cast<double>(lit.size() - 1));
            std::nth_element(lit.begin(), lit.begin() + k, lit.end());
            return lit[static_cast<std::size_t>(k)];
        };
        high = at(0.99);
        low = ground ? 0.0f : at(0.01);
        // A picture of one or two close tones has no range to stretch: its
        // tones count from black.
        if (high - low < kGroundFar)
            low = 0;
        high = std::max(high, low + 1);
    }
    // The ramp's colour for each tone 0 to 255.
    RgbImage shades = RgbImage::black(256, 1);
    for (int v = 0; v < 256; ++v)
        std::fill_n(shades.bytes.begin() + 3 * v, 3, static_cast<std::uint8_t>(v));
    recolour(shades, family);
    for (std::size_t i = 0; i < pixels; ++i) {
        const float t = tone[i] > 0 ? std::clamp((tone[i] - low) / (high - low), 0.0f, 1.0f) : 0.0f;
        const auto v = static_cast<std::size_t>(std::lround(t * 255));
        std::copy_n(shades.bytes.begin() + static_cast<std::ptrdiff_t>(3 * v), 3,
                    picture.bytes.begin() + static_cast<std::ptrdiff_t>(3 * i));
    }
}

namespace {

// A picture whose brightest parts are dark (a dark symbol, a dark red
// line) is lit up in linear light, hues kept, until they reach the lightness
// of the glyphs' middle shades: dark glyphs are few.
void lift_dark(RgbImage &picture)
{
    std::vector<float> lit;
    for (std::size_t i = 0; i + 2 < picture.bytes.size(); i += 3) {
        const std::uint8_t *p = &picture.bytes[i];
        if ((p[0] | p[1] | p[2]) != 0)
            lit.push_back(cie_lab(p[0], p[1], p[2])[0]);
    }
    if (lit.empty())
        return;
    const auto k = static_cast<std::ptrdiff_t>(0.99 * static_cast<double>(lit.size() - 1));
    std::nth_element(lit.begin(), lit.begin() + k, lit.end());
    const float top = lit[static_cast<std::size_t>(k)];
    constexpr float kDark = 50;   // brightest parts darker than this (L*) are lifted
    constexpr float kWanted = 65; // to this
    if (top >= kDark)
        return;
    // L* back to luminance: the gain that takes `top` to kWanted.
    const auto luminance = [](float l) {
        const float f = (l + 16) / 116;
        return f > 6.0f / 29 ? f * f * f : 3 * (6.0f / 29) * (6.0f / 29) * (f - 4.0f / 29);
    };
    const float gain = std::min(8.0f, luminance(kWanted) / luminance(top));
    std::array<std::uint8_t, 256> table{};
    for (int v = 0; v < 256; ++v) {
        const float lin = std::min(1.0f, linear_light(static_cast<std::uint8_t>(v)) * gain);
        const float s = lin <= 0.0031308f ? 12.92f * lin : 1.055f * std::pow(lin, 1 / 2.4f) - 0.055f;
        table[v] = static_cast<std::uint8_t>(std::lround(std::clamp(s, 0.0f, 1.0f) * 255));
    }
    for (std::uint8_t &value : picture.bytes)
        value = table[value];
}

// The part of the picture that fills the frame with proportions kept; where
// it lies along the cut side follows `crop` (-100 to 100).
RgbImage cropped_to_frame(const RgbImage &source, int frameWidth, int frameHeight, int crop)
{
    const std::int64_t w = source.width, h = source.height;
    const double along = (std::clamp(crop, -100, 100) + 100) / 200.0;
    int left = 0, top = 0, width = source.width, height = source.height;
    if (w * frameHeight > h * frameWidth) {
        width = static_cast<int>(std::max<std::int64_t>(1, (h * frameWidth + frameHeight / 2) / frameHeight));
        left = static_cast<int>(std::lround((source.width - width) * along));
    } else {
        height = static_cast<int>(std::max<std::int64_t>(1, (w * frameHeight + frameWidth / 2) / frameWidth));
        top = static_cast<int>(std::lround((source.height - height) * along));
    }
    RgbImage part = RgbImage::black(width, height);
    for (int y = 0; y < height; ++y)
        std::memcpy(part.bytes.data() + part.offset(0, y), source.bytes.data() + source.offset(left, top + y),
                    static_cast<std::size_t>(width) * 3);
    return part;
}

} // namespace

RgbImage prepare_picture(const RgbImage &source, const PictureSettings &settings, int frameWidth,
                         int frameHeight)
{
    if (!source.isValid() || frameWidth <= 0 || frameHeight <= 0)
        return {};
    const PixelSize size =
        fitted_size(source.width, source.height, frameWidth, frameHeight, settings.fit);
    RgbImage inner = settings.fit == Fit::FillWidth
                         ? scale_picture(cropped_to_frame(source, frameWidth, frameHeight, settings.crop),
                                         size.width, size.height)
                         : scale_picture(source, size.width, size.height);
    adjust_tone(inner, settings.brightness, settings.contrast, settings.invert);
    const auto ground = settings.clearBackground ? background_colour(inner) : std::nullopt;
    if (settings.colours == ColourFamily::Keep) {
        // With its own colours kept, only a white or light grey ground goes:
        // a ground of glyph colours (a logo's picture) stays as it is.
        if (ground) {
            const std::array<float, 3> lab = cie_lab((*ground)[0], (*ground)[1], (*ground)[2]);
            if (lab[0] >= 80 && std::hypot(lab[1], lab[2]) < 20)
                clear_background(inner, *ground);
        }
        lift_dark(inner);
    } else {
        recolour_levels(inner, settings.colours, ground);
    }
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
