#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace glintmark {

// One picture of the program's own artwork as ready pixels: the PNG files in
// assets/glyphs are packed into constant arrays when the program is built
// (tools/artworkpack), so no program decodes a PNG to draw its glyphs, its
// title or its window icon.
struct PackedPicture {
    // The file's name without ".png": "letters_normal_05", "title", "icon_16".
    std::string_view name;
    int width = 0;
    int height = 0;
    // No alpha in the file: Qt's Format_RGB32, every word with alpha 255.
    // Otherwise Format_ARGB32.
    bool opaque = true;
    // width * height words 0xAARRGGBB, row after row: the layout of Qt's
    // 32-bit formats on any byte order.
    const std::uint32_t *pixels = nullptr;
};

// Every packed picture, sorted by name.
std::span<const PackedPicture> packed_artwork();
// The packed picture of that name; null when there is none.
const PackedPicture *packed_picture(std::string_view name);

} // namespace glintmark
