#pragma once

#include <array>
#include <cstdint>

namespace glintmark {

// One character of the game's console set: a code from 0 to 255. Codes are
// numbers everywhere in the model; they become decimal text only where a file
// or a widget needs text.
using Code = std::uint8_t;

// The space: what a blank cell holds.
constexpr Code kBlankCode = 32;

} // namespace glintmark
