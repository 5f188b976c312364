#pragma once

#include "core/atomicfile.h"
#include "core/geometry.h"
#include "core/picture.h"
#include "core/picturesize.h"
#include "script/consolepreview.h"

#include <QImage>
#include <QString>

#include <filesystem>
#include <vector>

namespace glintmark::render {

// The picture sizes, shared with the command line, under the names the
// drawing code has always used.
using glintmark::grid_pixels;
using glintmark::kCellPixels;
using glintmark::kMaxPicturePixels;
using glintmark::kScaleMax;
using glintmark::kScaleMin;
using glintmark::PicturePixels;

// Pictures of the logo drawn with QImage alone: no display, no
// QGuiApplication, no fonts.


// The glyph picture as loaded from the embedded artwork (through the one
// picture cache); a null image for the empty picture; the drawn placeholder
// box for the placeholder picture.
QImage picture_image(Picture picture);

// The plain picture of a code that no glyph picture shows: a grey frame on
// black, one cell in size.
QImage placeholder_image();

// The picture a code shows in a cell, as the field shows it: its glyph,
// nothing for the blank, else the placeholder.
QImage code_image(Code code);

// A grid of cells, `columns` wide, one line of codes per grid row, each code
// drawn from its cell's top left and cut at the cell's edge, on black; then
// enlarged `scale` times (clamped to 1..8) by repeating pixels. A null image
// when the picture would be larger than kMaxPicturePixels.
QImage grid_image(const std::vector<std::vector<Code>> &lines, int columns, int scale = 1);

// The logo: 40 x 4 cells, 560 x 56 pixels at scale 1.
QImage logo_image(const FieldCodes &codes, int scale = 1);

// The console preview: its width in cells, one row of cells a screen line.
QImage preview_image(const ConsolePreview &preview, int scale = 1);

// The PNG bytes of an image, or empty when it cannot be encoded.
QByteArray png_bytes(const QImage &image);

// Writes the image as a PNG through `writer` (by default a temporary file
// renamed over the target), so a failure leaves no half file behind. A null
// image (a picture too large to draw) is refused with a message saying so.
FileResult write_png(const QImage &image, const std::filesystem::path &path,
                     FileWriter &writer = default_file_writer());

} // namespace glintmark::render
