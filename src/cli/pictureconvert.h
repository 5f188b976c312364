#pragma once

#include "cli/cli.h"

namespace glintmark::cli {

// What `picture` and `text --font` need from QtGui: a picture file read (the
// same reader and refusals as the window's) and turned into the 40 x 4
// glyphs, and text drawn in an installed font and turned into glyphs. Fonts
// need a QGuiApplication; the program makes one on the offscreen platform.

GlyphsMade convert_picture(const PictureOrder &order);
// A family that is not installed is refused, never replaced by another.
GlyphsMade convert_text(const FontOrder &order);

inline Converters picture_converters()
{
    return {convert_picture, convert_text};
}

} // namespace glintmark::cli
