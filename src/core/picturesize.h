#pragma once

// The sizes of the pictures, without Qt: the command line checks a picture's
// size before it hands the drawing over, and the drawing code draws to them.

#include <cstdint>

namespace glintmark {

constexpr int kCellPixels = 14;
constexpr int kScaleMin = 1;
constexpr int kScaleMax = 8;

// The largest picture drawn: 32 megapixels (128 MiB at four bytes a pixel).
// The largest a logo or a chat preview with a name of the longest kind can
// need is about 10 megapixels.
constexpr std::int64_t kMaxPicturePixels = std::int64_t{32} * 1024 * 1024;

// A grid of `columns` x `rows` cells at `scale` as pixels: width, height.
struct PicturePixels {
    std::int64_t width = 0;
    std::int64_t height = 0;
    constexpr bool fits() const { return width * height <= kMaxPicturePixels; }
};

constexpr PicturePixels grid_pixels(int columns, int rows, int scale)
{
    return {std::int64_t{columns} * kCellPixels * scale, std::int64_t{rows} * kCellPixels * scale};
}

} // namespace glintmark

namespace glintmark {

// The largest picture file read, from a file or from standard input (read
// into memory whole before it is decoded, so it is bounded before the
// decoder's own size checks).
constexpr std::int64_t kMaxPictureFileBytes = std::int64_t{128} * 1024 * 1024;

} // namespace glintmark
