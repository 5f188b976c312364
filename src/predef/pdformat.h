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
// width outside 0..10, a height outside 0..4, a cell code outside 0..255,
// a code that cannot stand in a say text) is refused with the reason.
struct PdRead {
    std::optional<Predef> predef; // without a name
    std::string error;
    // The line a refusal names apart from its words ("code 10 would end the
    // console line"); 0 when the words say where, or are about the file.
    int line = 0;
};
PdRead parse_pd(std::string_view bytes);

// The refusal as it reads after a file name and a colon: "line 1: code 10
// would end the console line".
std::string pd_refusal(const PdRead &read);

// A .pd file is tiny; a reader never needs more than this many bytes.
constexpr std::size_t kPdReadLimit = 4096;

} // namespace glintmark
