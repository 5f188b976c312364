#include "core/cielab.h"

#include <algorithm>
#include <cmath>

namespace glintmark {

namespace {

const std::array<float, 256> &linear_table()
{
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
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
        for (int i = 0; i <= kSamples + 1; ++i) {
            const double x = static_cast<double>(i) / kSamples;
            t[i] = static_cast<float>(x > 216.0 / 24389.0 ? std::cbrt(x) : (24389.0 / 27.0 * x + 16) / 116);
        }
        return t;
    }();
    return table;
}

float lab_f(float t)
{
    const float at = std::clamp(t, 0.0f, 1.0f) * kSamples;
    const int i = static_cast<int>(at);
    const float along = at - static_cast<float>(i);
    const auto &table = lab_table();
    return table[i] + (table[i + 1] - table[i]) * along;
}

} // namespace

float linear_light(std::uint8_t value)
{
    return linear_table()[value];
}

std::array<float, 3> cie_lab(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    const auto &linear = linear_table();
    const float r = linear[red], g = linear[green], b = linear[blue];
    const float fx = lab_f((0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f);
    const float fy = lab_f(0.2126f * r + 0.7152f * g + 0.0722f * b);
    const float fz = lab_f((0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

float cie_lightness(float luminance)
{
    return 116 * lab_f(luminance) - 16;
}

} // namespace glintmark
