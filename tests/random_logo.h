#pragma once

// A seeded random logo for the picture tests: each cell blank one time in
// `blank_one_in`, else a glyph that has a picture.

#include "core/glyphmatcher.h"

#include <random>
#include <vector>

namespace glintmark::testing {

inline FieldCodes random_logo(unsigned seed, unsigned blank_one_in)
{
    const std::vector<Code> codes = glyph_picture_codes();
    std::mt19937 random(seed);
    FieldCodes logo{};
    for (Code &code : logo)
        code = random() % blank_one_in == 0 ? kBlankCode : codes[random() % codes.size()];
    return logo;
}

} // namespace glintmark::testing
