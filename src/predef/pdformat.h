#pragma once

#include "predef/predef.h"

#include <optional>
#include <string>
#include <string_view>

namespace glintmark {

// The .pd file of a predefined character: 42 lines of decimal integers (40
// cell codes row by row, width, height), then two empty lines, every line
// ended by CR LF.
// The name is not part of the file: it is the file's name.
std::string pd_bytes(const Predef &predef);

// A .pd file holds this many values.
constexpr int kPredefValues = kBlockCells + 2;

// Reads a .pd file. It takes the first 42 lines, each one whole number with
// blanks allowed around it, and ignores whatever follows line 42. A file
// that does not hold a sound character (missing or non-numeric values, a
// width outside 0..10, a height outside 0..4, a cell code outside 0..255)
// is refused with the reason.
struct PdRead {
    std::optional<Predef> predef; // without a name
    std::string error;
};
PdRead parse_pd(std::string_view bytes);

// A .pd file is tiny; a reader never needs more than this many bytes.
constexpr std::size_t kPdReadLimit = 4096;

} // namespace glintmark
