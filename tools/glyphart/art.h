#pragma once

// Pixel art of every glyph picture, the title and the application icon.
//
// A picture is written as text: one string per pixel row, one character per
// pixel. Each character names a colour of the palette in art.cpp ('.' is
// black, '#' the glyph green, 'Y' gold, ...), so the art reads in the source
// much as it looks on screen and is changed right here.

#include <QImage>

#include <stdexcept>
#include <string_view>
#include <vector>

namespace glyphart {

using Bitmap = std::vector<std::string_view>;

struct LetterArt {
    std::string_view name; // the glyph's name, as glyph_name() gives it
    Bitmap rows;
};

struct SpecialArt {
    std::string_view name;
    Bitmap large; // palette picture
    Bitmap small; // its twin for logo cells
};

// In palette order: 91 letters, digits and signs; 24 special glyphs.
const std::vector<LetterArt> &letter_art();
const std::vector<SpecialArt> &special_art();

// 450 x 30: the application's name in red on black.
QImage draw_title();

// The application icon; size is one of icon_sizes().
QImage draw_icon(int size);
const std::vector<int> &icon_sizes();

struct ArtError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The colour a bitmap character stands for; ArtError for an unknown one.
QRgb palette_colour(char c);

// Paints a bitmap one pixel per character; ArtError if its rows differ in
// length or use a character the palette lacks.
QImage render(const Bitmap &rows);

// Every pixel becomes a factor x factor block (nearest neighbour).
QImage enlarge(const QImage &image, int factor);

} // namespace glyphart
