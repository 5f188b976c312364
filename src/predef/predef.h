#pragma once

#include "core/geometry.h"

#include <string>

namespace glintmark {

// A predefined character as a value: its name, its block of codes (4 rows of
// 10, row by row) and the width and height of the part that counts.
struct Predef {
    std::string name;
    BlockCodes codes = blank_block_codes();
    int width = 0;  // 0 to 10
    int height = 0; // 0 to 4

    Code at(int row, int column) const { return codes[row * kBlockColumns + column]; }
    bool operator==(const Predef &) const = default;
};

} // namespace glintmark
