#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace glintmark {

// Colours as the eye compares them: sRGB through linear light to CIE L*a*b*
// (D65 white). Fast enough for every pixel of a conversion: tables, no
// powers or roots per pixel.

// An sRGB value (0 to 255) in linear light, 0 to 1.
float linear_light(std::uint8_t value);

// L* (0 to 100), a* and b* of an sRGB colour.
std::array<float, 3> cie_lab(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

// L*a*b* of many pixels at once (red, green, blue a pixel), into `lab`
// (L*, a*, b* a pixel): the same values as cie_lab, without a call and a
// table look-up of its own per pixel.
void cie_lab_pixels(const std::uint8_t *rgb, std::size_t pixels, float *lab);

// L* of a linear luminance (0 to 1).
float cie_lightness(float luminance);

} // namespace glintmark
