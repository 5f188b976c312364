/*
 * Converts sRGB bytes to CIE L*a*b* through two tables that are built once and then shared. One
 * maps each byte to linear light. The other samples the Lab function f on 0 to 1, and lab_f
 * interpolates between its samples. lab_of turns linear red, green and blue into X, Y and Z
 * relative to the D65 white and applies f to each, and cie_lab, cie_lab_pixels and cie_lightness
 * all reach the tables through it or lab_f.
 */
#include "core/cielab.h"

#include <algorithm>
#include <cmath>

namespace glintmark {

namespace {

const std::array<float, 256> &linear_table()
{
    // Function-local static: filled on the first call only, and the language makes that first fill
    // thread-safe.
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            // The sRGB transfer curve: a straight line up to 0.04045, a 2.4 power above it. Byte 0
            // gives 0 and byte 255 gives 1.
            t[i] = static_cast<float>(c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
        }
        return t;
    }();
    return table;
}

// The CIE L*a*b* function f(t) on 0 to 1, sampled finely enough that a
// straight line between samples is exact to well under a hundredth of L*.
constexpr int kSamples = 4096;
const std::array<float, kSamples + 2> &lab_table()
{
    static const std::array<float, kSamples + 2> table = [] {
        std::array<float, kSamples + 2> t{};
        // The loop runs to kSamples + 1 so that lab_f may read table[i + 1] when t is clamped to
        // exactly 1: then at is 4096, i is 4096, and it reads table[4097].
        for (int i = 0; i <= kSamples + 1; ++i) {
            const double x = static_cast<double>(i) / kSamples;
            t[i] = static_cast<float>(x > 216.0 / 24389.0 ? std::cbrt(x) : (24389.0 / 27.0 * x + 16) / 116);
        }
        return t;
    }();
    return table;
}

inline float lab_f(const std::array<float, kSamples + 2> &table, float t)
{
    // Clamping keeps X or Z values above the white inside the table. For example, t = 0.5 gives at
    // = 2048 with along 0, so the result is table[2048] exactly.
    const float at = std::clamp(t, 0.0f, 1.0f) * kSamples;
    const int i = static_cast<int>(at);
    const float along = at - static_cast<float>(i);
    return table[i] + (table[i + 1] - table[i]) * along;
}

float lab_f(float t)
{
    return lab_f(lab_table(), t);
}

inline std::array<float, 3> lab_of(const std::array<float, 256> &linear, const std::array<float, kSamples + 2> &f,
                                   std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    const float r = linear[red], g = linear[green], b = linear[blue];
    // Rows of the sRGB-to-XYZ matrix; X and Z are divided by the D65 white, so that white reads 1
    // on all three axes.
    const float fx = lab_f(f, (0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f);
    const float fy = lab_f(f, 0.2126f * r + 0.7152f * g + 0.0722f * b);
    const float fz = lab_f(f, (0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f);
    // For white (255, 255, 255), fx, fy and fz are all about 1, so L* is about 100 and a* and b*
    // are about 0.
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

} // namespace

float linear_light(std::uint8_t value)
{
    return linear_table()[value];
}

std::array<float, 3> cie_lab(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return lab_of(linear_table(), lab_table(), red, green, blue);
}

void cie_lab_pixels(const std::uint8_t *rgb, std::size_t pixels, float *lab)
{
    const auto &linear = linear_table();
    const auto &f = lab_table();
    for (std::size_t i = 0; i < pixels; ++i) {
        const std::array<float, 3> one = lab_of(linear, f, rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]);
        lab[3 * i] = one[0];
        lab[3 * i + 1] = one[1];
        lab[3 * i + 2] = one[2];
    }
}

float cie_lightness(float luminance)
{
    return 116 * lab_f(luminance) - 16;
}

} // namespace glintmark
