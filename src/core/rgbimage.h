#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace glintmark {

// A picture as plain bytes: width x height pixels, row by row from the top,
// three bytes (red, green, blue) a pixel. What the window and the command
// line decode a picture file into, and what the glyph matcher reads.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    // A picture of the given size, every pixel black.
    static RgbImage black(int width, int height);

    // True when the size is positive and the bytes are exactly three a pixel.
    bool isValid() const;

    std::size_t offset(int x, int y) const
    {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width)
                + static_cast<std::size_t>(x))
               * 3;
    }

    bool operator==(const RgbImage &) const = default;
};

// A picture with an alpha byte a pixel (red, green, blue, alpha; not
// premultiplied) laid over black: each colour is scaled by its alpha, so a
// transparent pixel becomes black. Nothing when the bytes are not four a
// pixel of a positive size.
RgbImage rgb_over_black(int width, int height, std::span<const std::uint8_t> rgba);

} // namespace glintmark
