#pragma once

#include "core/picture.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace glintmark {

constexpr int kSpecialCount = 24;
constexpr int kLetterCount = 91;
constexpr int kGlyphCount = kSpecialCount + kLetterCount; // 115

using GlyphCodes = std::array<int, kGlyphCount>;

// Palette position to character code: special glyph k is entry k, letters
// glyph k is entry 24 + k.
GlyphCodes make_glyph_codes();

// What draws a stored code: a glyph picture, the blank cell (code 32), or
// nothing at all (a code the glyph set has no picture for).
struct CodePicture {
    enum class Kind : std::uint8_t { Glyph, Blank, None };
    Kind kind = Kind::None;
    Picture picture;

    static constexpr CodePicture glyph(Picture p) { return {Kind::Glyph, p}; }
    static constexpr CodePicture blank() { return {Kind::Blank, {}}; }
    static constexpr CodePicture none() { return {Kind::None, {}}; }
    constexpr bool operator==(const CodePicture &) const = default;
};

CodePicture picture_for_code(std::int64_t code);
// A decimal text is read as a number; a text that is not a whole number has no
// picture.
CodePicture picture_for_code(std::string_view code_text);

// How a code is drawn wherever it is drawn from its number (the field, the
// palettes' cells, the list preview, the editor, the pictures, the terminal):
// its glyph picture; the empty picture for the blank (32); the placeholder
// for a code no glyph picture shows, so no cell hides a code the scripts get.
// The palette's apostrophe gives 96, so 96 is drawn with the apostrophe.
Picture code_look(std::int64_t code);

// The character a glyph picture stands for, for tooltips and tests: "A",
// "gold 3", "slot left". Empty for the empty picture.
std::string_view glyph_name(Picture picture);

// What a listener hears for a glyph, and what the palettes' tooltips, the
// field's cells and the status line say: an English text from the glyph
// table, marked for translation under "GlyphNames", in which "%1" stands
// for the letter, digit or code it carries ("letter %1" with "A").
struct SpokenName {
    std::string_view text;
    std::string argument;

    std::string english() const;
    bool operator==(const SpokenName &) const = default;
};

// "letter A", "gold digit 4", "bar, left end"; "empty" for the empty picture.
SpokenName spoken_name(Picture picture);
// The name of what a cell holding `code` shows: the blank is "empty", a code
// no glyph shows is "code %1" with its number.
SpokenName spoken_name(std::int64_t code);

} // namespace glintmark
