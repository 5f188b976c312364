#pragma once

#include "core/code.h"

#include <optional>
#include <string>
#include <string_view>

namespace glintmark {

// Typed and pasted characters. A character can be typed when the Letters
// palette shows it: its own code shows the Letters picture of that very
// character. That is every printable ASCII character except the space
// (which blanks), the double quote, the backtick, "|" and "~". The
// apostrophe places 39, which shows the apostrophe picture, not the 96 of
// the palette position whose picture looks like one (96 shows no picture
// when read back).
std::optional<Code> letter_code(char32_t ch);

// The character a code stands for in plain text: the space for the blank
// code, the character of a typeable code, and the apostrophe for 96 (the
// palette's apostrophe glyph). Nothing for any other code.
std::optional<char> letter_char(Code code);

// UTF-8 text as characters; each malformed byte becomes U+FFFD.
std::u32string decode_utf8(std::string_view text);
std::string encode_utf8(char32_t ch);

// A character for a message: "A" in quotes when it can be printed,
// otherwise its number ("U+0009").
std::string describe_char(char32_t ch);

} // namespace glintmark
