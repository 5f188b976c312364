/*
 * Turns text bitmaps into pictures. palette_colour maps each character to a fixed RGB colour,
 * render paints one pixel per character after checking each row against the first row's length,
 * and enlarge scales a finished picture by whole-pixel blocks. An unknown character, an empty
 * bitmap or a ragged row ends in an ArtError that names the problem.
 */
#include "art.h"

#include <string>

namespace glyphart {

QRgb palette_colour(char c)
{
    switch (c) {
    case '.': return qRgb(0, 0, 0);        // background
    // glyph green
    case '#': return qRgb(0, 255, 0);
    case '+': return qRgb(0, 160, 0);      // shade
    case '-': return qRgb(0, 72, 0);       // glow
    case 'l': return qRgb(150, 255, 150);  // highlight
    // gold
    case 'Y': return qRgb(255, 200, 0);
    case 'y': return qRgb(200, 140, 0);    // shade
    case 'o': return qRgb(255, 232, 120);  // highlight
    // red
    case 'R': return qRgb(255, 0, 0);
    case 'r': return qRgb(168, 0, 0);      // shade
    // grey tile
    case 'W': return qRgb(184, 184, 184);  // lit edge
    case 'S': return qRgb(128, 128, 128);
    case 's': return qRgb(84, 84, 84);     // shadowed edge
    // brown
    case 'T': return qRgb(204, 142, 74);   // lit edge
    case 'B': return qRgb(156, 98, 40);
    case 'b': return qRgb(98, 58, 20);     // shadowed edge
    // dark olive
    case 'P': return qRgb(116, 122, 48);   // lit edge
    case 'O': return qRgb(86, 90, 30);
    case 'p': return qRgb(58, 61, 18);     // shadowed edge
    // dark tile
    case 'E': return qRgb(82, 82, 88);     // lit edge
    case 'D': return qRgb(56, 56, 62);
    case 'd': return qRgb(38, 38, 42);     // shadowed edge
    default: break;
    }
    // Reached for every character the switch does not list.
    throw ArtError(std::string("no colour for bitmap character '") + c + "'");
}

QImage render(const Bitmap &rows)
{
    if (rows.empty())
        throw ArtError("empty bitmap");
    // The first row fixes the width, and each later row is compared with it, so a bitmap whose
    // second row is one character short fails at row 1.
    const int width = static_cast<int>(rows.front().size());
    // Format_RGB32 is enough because qRgb gives every palette colour alpha 255.
    QImage image(width, static_cast<int>(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const std::string_view row = rows[y];
        if (static_cast<int>(row.size()) != width)
            throw ArtError("bitmap row " + std::to_string(y) + " is " + std::to_string(row.size())
                           + " pixels wide, the first row " + std::to_string(width) + ": \""
                           + std::string(row) + "\"");
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, palette_colour(row[x]));
    }
    return image;
}

QImage enlarge(const QImage &image, int factor)
{
    // Integer division maps each big pixel back to its source: with factor 4, big pixels 0 to 3 of
    // a row read source pixel 0, and 4 to 7 read pixel 1.
    QImage big(image.width() * factor, image.height() * factor, image.format());
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x)
            big.setPixel(x, y, image.pixel(x / factor, y / factor));
    return big;
}

} // namespace glyphart
