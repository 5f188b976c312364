/*
 * Paints a fixed title banner into a 450 x 30 RGB image. The letters in kTitle are measured in
 * units, the inked area is centred, and then each letter is passed through render and every
 * non-background pixel becomes a kUnit-square block. Two passes share this layout: the shadow
 * colour shifted by kShadow, then the face colour.
 */
#include "art.h"

#include <array>

namespace glyphart {

namespace {

// The lettering of the title, 8 rows high with strokes two units wide. Every
// unit becomes a 3 x 3 block of red; a dark red shadow lies 2 pixels below and
// to the right.
struct TitleLetter {
    char letter;
    // Each string is one row, drawn top to bottom; the layout reads a letter's width from its
    // first row.
    Bitmap rows;
};

// Letters are drawn left to right in array order; draw_title reads the height from the first
// letter only.
const std::array<TitleLetter, 9> kTitle{{
    {'G',
     {
         ".######.",
         "########",
         "##......",
         "##..####",
         "##..####",
         "##....##",
         "########",
         ".######.",
     }},
    {'L',
     {
         "##.....",
         "##.....",
         "##.....",
         "##.....",
         "##.....",
         "##.....",
         "#######",
         "#######",
     }},
    {'I',
     {
         "######",
         "######",
         "..##..",
         "..##..",
         "..##..",
         "..##..",
         "######",
         "######",
     }},
    {'N',
     {
         "##....##",
         "###...##",
         "####..##",
         "##.##.##",
         "##..####",
         "##...###",
         "##....##",
         "##....##",
     }},
    {'T',
     {
         "########",
         "########",
         "...##...",
         "...##...",
         "...##...",
         "...##...",
         "...##...",
         "...##...",
     }},
    {'M',
     {
         "##......##",
         "###....###",
         "####..####",
         "##.####.##",
         "##..##..##",
         "##......##",
         "##......##",
         "##......##",
     }},
    {'A',
     {
         ".######.",
         "########",
         "##....##",
         "##....##",
         "########",
         "########",
         "##....##",
         "##....##",
     }},
    {'R',
     {
         "#######.",
         "########",
         "##....##",
         "########",
         "#######.",
         "##..###.",
         "##...###",
         "##....##",
     }},
    {'K',
     {
         "##...###",
         "##..###.",
         "##.###..",
         "#####...",
         "#####...",
         "##.###..",
         "##..###.",
         "##...###",
     }},
}};

constexpr int kTitleWidth = 450;
constexpr int kTitleHeight = 30;
constexpr int kUnit = 3;        // pixels per lettering unit
constexpr int kGapUnits = 2;    // space between letters
constexpr int kShadow = 2;      // shadow offset in pixels

} // namespace

QImage draw_title()
{
    // Lay the letters out in units, then paint shadow and face.
    int width_units = 0;
    for (const TitleLetter &l : kTitle)
        width_units += static_cast<int>(l.rows.front().size()) + kGapUnits;
    // The loop adds a gap after every letter, so the last one is removed: the widths sum to 71,
    // and 71 + 9 * 2 - 2 gives 87 units.
    width_units -= kGapUnits;
    const int height_units = static_cast<int>(kTitle.front().rows.size());

    // The shadow offset enlarges the inked area to 87 * 3 + 2 = 263 by 8 * 3 + 2 = 26 pixels.
    const int ink_width = width_units * kUnit + kShadow;
    const int ink_height = height_units * kUnit + kShadow;
    // Integer halving centres the ink, so left is (450 - 263) / 2 = 93 and top is (30 - 26) / 2 =
    // 2.
    const int left = (kTitleWidth - ink_width) / 2;
    const int top = (kTitleHeight - ink_height) / 2;

    QImage image(kTitleWidth, kTitleHeight, QImage::Format_RGB32);
    image.fill(palette_colour('.'));
    // The shadow pass runs first so the face pass paints over it where they overlap.
    for (const char face : {'r', 'R'}) {
        const int offset = face == 'r' ? kShadow : 0;
        int x_unit = 0;
        for (const TitleLetter &l : kTitle) {
            const QImage glyph = render(l.rows);
            for (int y = 0; y < glyph.height(); ++y)
                for (int x = 0; x < glyph.width(); ++x) {
                    // Background pixels are skipped, so gaps and shadow already drawn are left
                    // untouched.
                    if (glyph.pixel(x, y) == palette_colour('.'))
                        continue;
                    for (int dy = 0; dy < kUnit; ++dy)
                        for (int dx = 0; dx < kUnit; ++dx)
                            image.setPixel(left + offset + (x_unit + x) * kUnit + dx,
                                           top + offset + y * kUnit + dy, palette_colour(face));
                }
            // Advances by the rendered glyph's width plus the gap, counting each glyph pixel as
            // one unit.
            x_unit += glyph.width() + kGapUnits;
        }
    }
    return image;
}

} // namespace glyphart
