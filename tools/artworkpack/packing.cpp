/*
 * Turns a decoded picture into one 0xAARRGGBB word per pixel, row after row, then writes those
 * words out as initialiser text. words_text reads packed.words at y * width + x, so it expects
 * exactly width * height words, the count pack leaves.
 */
#include "packing.h"

#include <cinttypes>
#include <cstdio>

namespace glintmark::artworkpack {

Packed pack(const QImage &image)
{
    Packed packed;
    packed.width = image.width();
    packed.height = image.height();
    packed.opaque = !image.hasAlphaChannel();
    // Converting to one of the two 32-bit formats makes every scan line an array of width uint32_t
    // words, whatever colour type Qt decoded, so the loop can read them directly.
    const QImage words = image.convertToFormat(packed.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    packed.words.reserve(std::size_t(packed.width) * std::size_t(packed.height));
    for (int y = 0; y < words.height(); ++y) {
        const auto *line = reinterpret_cast<const std::uint32_t *>(words.constScanLine(y));
        for (int x = 0; x < words.width(); ++x)
            // Format_RGB32 wants alpha 255 in every word.
            packed.words.push_back(packed.opaque ? line[x] | 0xff000000u : line[x]);
    }
    return packed;
}

std::string words_text(const Packed &packed)
{
    std::string text;
    char word[16];
    for (int y = 0; y < packed.height; ++y) {
        text += "   ";
        for (int x = 0; x < packed.width; ++x) {
            // Each word takes 12 characters (space, 0x, eight hex digits, comma), which fits the
            // 16-byte buffer with its terminator. A 2 x 1 picture gives four spaces and then two
            // words on one line.
            std::snprintf(word, sizeof word, " 0x%08" PRIx32 ",", packed.words[std::size_t(y) * std::size_t(packed.width) + std::size_t(x)]);
            text += word;
        }
        text += '\n';
    }
    return text;
}

} // namespace glintmark::artworkpack
