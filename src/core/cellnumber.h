#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace glintmark {

// Reads the number at the start of a cell text: leading blanks skipped, an
// optional sign, digits with a point as decimal separator. The value is
// rounded to the nearest whole number, halves to the even one. A text that
// does not begin with a number reads 0. Values beyond +-10^15 saturate there,
// which is far outside any character code.
std::int64_t read_cell_number(std::string_view text);

// The whole number a text holds and nothing else (blanks around it allowed);
// nothing for a fraction, a trailing word or no number at all.
std::optional<std::int64_t> read_whole_number(std::string_view text);

} // namespace glintmark
