#pragma once

#include "core/geometry.h"

#include <string>
#include <string_view>

namespace glintmark::cli {

// What a terminal shows for a code, after the picture it is drawn with: the
// character the picture shows for a letter, digit or sign, a Unicode
// look-alike (UTF-8) for a graphic glyph, a blank for 32 and a white square
// for a code that has no picture.
std::string_view look_alike(Code code);

// The ANSI colour that goes with a code's look-alike ("33" for the gold
// digits), empty for none.
std::string_view colour_of(Code code);

// The logo as four lines of text, one per row, each ended by "\n"; with
// colours, each coloured character is wrapped in its ANSI colour.
std::string terminal_rows(const FieldCodes &codes, bool colours);

} // namespace glintmark::cli
