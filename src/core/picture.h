#pragma once

#include <cstdint>

namespace glintmark {

// The three sets of glyph pictures. None stands for the empty picture that a
// blank cell shows; Placeholder is the plain picture of a code that no glyph
// picture shows (a code read from a file).
enum class PictureSet : std::uint8_t { None, Special, SmallSpecial, Letters, Placeholder };

// A reference to one glyph picture: its set and its index in the set.
struct Picture {
    PictureSet set = PictureSet::None;
    int index = 0;

    static constexpr Picture empty() { return {}; }
    static constexpr Picture special(int i) { return {PictureSet::Special, i}; }
    static constexpr Picture smallSpecial(int i) { return {PictureSet::SmallSpecial, i}; }
    static constexpr Picture letter(int i) { return {PictureSet::Letters, i}; }
    static constexpr Picture placeholder() { return {PictureSet::Placeholder, 0}; }

    constexpr bool isEmpty() const { return set == PictureSet::None; }
    constexpr bool operator==(const Picture &o) const
    {
        return set == o.set && (set == PictureSet::None || index == o.index);
    }
};

struct PixelSize {
    int width = 0;
    int height = 0;
    constexpr bool operator==(const PixelSize &) const = default;
};

constexpr int kTwipsPerPixel = 15;

// Number of pictures in a set (0 for None).
int picture_count(PictureSet set);

// The size of a glyph picture in pixels; {0, 0} for the empty picture or an
// index outside its set.
PixelSize picture_size(Picture picture);

// What one image cell shows: a picture drawn unscaled from the top left, a
// single thin border shown or hidden, and the cell's size in twips.
struct CellLook {
    Picture picture;
    bool border = true;
    int width = 210;
    int height = 210;

    constexpr bool operator==(const CellLook &) const = default;
};

// A blank cell: the empty picture, border shown, 210 x 210 twips.
constexpr CellLook blank_cell() { return {}; }

// Gives a cell a picture. A glyph picture makes the cell as large as the
// picture; the empty picture leaves the size as it was.
void show_picture(CellLook &cell, Picture picture);

} // namespace glintmark
