#pragma once

#include "core/rgbimage.h"

namespace glintmark::quality {

// How a logo reads at a glance against the picture it was made from: both
// blurred as an eye sees them from a distance, compared on lightness.

struct Glance {
    double ssim = 0;     // SSIM of CIE L* after a Gaussian blur of 2 pixels
    double deltaE = 0;   // mean CIE76 colour difference after a 1 pixel blur
    int right = 0;       // the alignment the figures were taken at
    int down = 0;
};

// `prepared` is what the matcher was given and `logo` what its codes draw,
// both the same size. The picture is tried at every move by 0 to 13 pixels
// right and down (the matcher's own among them); the best alignment counts.
// The area compared is where either picture has ink (grown by the blur),
// within the frame grown by the move, so ink a move pushed past the frame
// counts as missing and the black around a small picture does not count.
Glance glance(const RgbImage &prepared, const RgbImage &logo, int matchRight, int matchDown);

// The share (0 to 1) of the picture's light, in linear luminance, that a move
// pushes past the right or bottom edge of the frame.
double lost_ink(const RgbImage &prepared, int right, int down);

} // namespace glintmark::quality

namespace glintmark::quality {

// The picture as the glance sees it: blurred with a Gaussian of 2 pixels in
// linear light, back in sRGB.
RgbImage glance_view(const RgbImage &picture);

} // namespace glintmark::quality
