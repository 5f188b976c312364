#pragma once

#include "core/glyphmatcher.h"
#include "core/picture.h"
#include "core/rgbimage.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace glintmark {

// Getting a picture ready for the glyph matcher: fitted to the logo's size,
// its tones adjusted and, when asked, recoloured to one glyph colour family.

enum class Fit : std::uint8_t {
    Keep,      // keep proportions, centred on black
    Stretch,   // fill the whole frame
    FillWidth, // keep proportions, fill the frame's width, cut the rest away
};

// Keep leaves the colours as they are; the others map the picture's
// brightness onto the shades of one family of glyph colours.
enum class ColourFamily : std::uint8_t { Keep, Green, Grey, Gold, Brown };

struct PictureSettings {
    Fit fit = Fit::Keep;
    ColourFamily colours = ColourFamily::Keep;
    int brightness = 0; // -100 (all black) to 100 (all white), 0 leaves it
    int contrast = 0;   // -100 (a quarter) to 100 (four times), 0 leaves it
    bool invert = false;
    // Where FillWidth cuts: -100 keeps the top (or left) edge, 100 the bottom
    // (or right) one, 0 the middle.
    int crop = 0;
    // The colour most of the picture's border has is what the picture stands
    // on: it becomes black, so a white ground does not fill the frame with
    // tiles. With the colours kept only a white or light grey ground goes.
    bool clearBackground = true;

    bool operator==(const PictureSettings &) const = default;
};

// One shade of a colour family and the brightness (0 to 255) it stands for.
struct ColourStop {
    std::array<std::uint8_t, 3> rgb;
    int brightness = 0;
};

// A family's shades from black to its brightest glyph colour, each at its own
// brightness relative to the brightest, which stands for white. Empty for
// Keep.
std::span<const ColourStop> colour_ramp(ColourFamily family);

// The brightness of a colour, 0 to 255 (white is 255).
int brightness_of(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

// The size a width x height picture takes inside a frame: the whole frame when
// stretched or filled (FillWidth cuts the rest away); with proportions kept,
// as large as fits (at least one pixel).
PixelSize fitted_size(int width, int height, int frameWidth, int frameHeight, Fit fit);

// The picture resized to width x height: every new pixel is the average of the
// source area it covers, each source pixel weighted by the part of it inside.
// Nothing when the source is not valid or the size not positive.
RgbImage scale_picture(const RgbImage &source, int width, int height);

// Inverts (first, when asked), then applies contrast around the middle grey
// and adds brightness, every colour value alike.
void adjust_tone(RgbImage &picture, int brightness, int contrast, bool invert);

// Each pixel becomes the colour its brightness falls on in the family's ramp,
// in a straight line between the two nearest shades. Keep changes nothing.
void recolour(RgbImage &picture, ColourFamily family);

// The glyphs a conversion uses with a colour family: Keep leaves `choice`;
// green reads in the letters and the green square (the letters alone when
// `choice` asks for letters), gold in the gold digits, grey in the grey tiles,
// brown in the bars, slots, crate and olive tile.
GlyphChoice glyphs_for(ColourFamily family, GlyphChoice choice);

// Which glyphs a family uses, in words for the window.
std::string_view family_glyphs_note(ColourFamily family);

// The colour that most of the picture's border has (at least two fifths of
// it), when that is not black: the ground the picture stands on.
std::optional<std::array<std::uint8_t, 3>> background_colour(const RgbImage &picture);

// Pixels close to `ground` become black, fading to unchanged as they differ
// more (CIE76 Delta E from 10 to 25).
void clear_background(RgbImage &picture, std::array<std::uint8_t, 3> ground);

// Recolours to a family keeping the picture's contrast: each pixel's tone is
// its difference from the ground (so a dark subject on a light ground comes
// out bright on black) or, without a ground, its lightness (CIE L*, so red
// and blue do not fall to black); the tones between the picture's own 1st
// and 99th percentile are stretched over the family's shades.
void recolour_levels(RgbImage &picture, ColourFamily family,
                     std::optional<std::array<std::uint8_t, 3>> ground);

// The picture fitted, adjusted and recoloured (with its colours kept: a light
// ground cleared, and a picture whose brightest parts are dark lit up in
// linear light, hues kept, since the glyphs have few dark shades), then
// centred on a black frame
// of the given size (by default the logo's, 560 x 56). The black around a
// kept-proportion picture stays black whatever the settings. Nothing when the
// source is not valid or the frame size not positive.
RgbImage prepare_picture(const RgbImage &source, const PictureSettings &settings,
                         int frameWidth = kLogoPixelWidth, int frameHeight = kLogoPixelHeight);

} // namespace glintmark
