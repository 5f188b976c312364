#pragma once

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

namespace glintmark::artworkpack {

// A picture in the layout the programs draw it from: one 0xAARRGGBB word per
// pixel, row after row, which is Qt's Format_RGB32 or Format_ARGB32 on any
// byte order.
struct Packed {
    int width = 0;
    int height = 0;
    // No pixel can be translucent (the file has no alpha): drawn as
    // Format_RGB32, every word with alpha 255. Otherwise Format_ARGB32.
    bool opaque = true;
    std::vector<std::uint32_t> words;
};

// The picture as Qt decoded it from its file, whatever the file's colour
// type (palette, grey, 16 bits): opaque unless it has an alpha channel.
Packed pack(const QImage &image);

// The words as C++ initialisers, one row of the picture per line.
std::string words_text(const Packed &packed);

} // namespace glintmark::artworkpack
