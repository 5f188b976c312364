/*
 * Builds and checks pictures of three bytes a pixel. `black` allocates width × height × 3 zero
 * bytes, and `isValid` checks for that same product. `rgb_over_black` starts from such a black
 * picture and scales each colour by its alpha.
 */
#include "core/rgbimage.h"

namespace glintmark {

RgbImage RgbImage::black(int width, int height)
{
    RgbImage image;
    // A non-positive size returns the default 0 × 0 picture with no bytes, which isValid rejects.
    if (width <= 0 || height <= 0)
        return image;
    image.width = width;
    image.height = height;
    image.bytes.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3, 0);
    return image;
}

bool RgbImage::isValid() const
{
    return width > 0 && height > 0
           && bytes.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
}

RgbImage rgb_over_black(int width, int height, std::span<const std::uint8_t> rgba)
{
    if (width <= 0 || height <= 0
        || rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return {};
    RgbImage image = RgbImage::black(width, height);
    const std::size_t pixels = rgba.size() / 4;
    for (std::size_t i = 0; i < pixels; ++i) {
        // Rounded scaling (colour × alpha + 127) / 255: colour 200 at alpha 128 gives 25727 / 255
        // = 100; alpha 255 keeps the colour and alpha 0 gives 0.
        const unsigned alpha = rgba[4 * i + 3];
        for (std::size_t c = 0; c < 3; ++c)
            image.bytes[3 * i + c] = static_cast<std::uint8_t>((rgba[4 * i + c] * alpha + 127) / 255);
    }
    return image;
}

} // namespace glintmark
