#pragma once

#include "core/code.h"

#include <span>

namespace glintmark {

// Two glyphs whose pictures are each other's mirror image, left for right.
struct MirrorPair {
    Code first = kBlankCode;
    Code second = kBlankCode;
    constexpr bool operator==(const MirrorPair &) const = default;
};

// Every mirror pair of the glyph set, each pair once.
std::span<const MirrorPair> mirror_pairs();

// What a horizontal flip shows in place of `code`: its mirror twin, or the
// code itself when it has none (a glyph that mirrors onto itself, or one
// whose mirror image the set lacks, such as the right arrow).
Code mirror_code(Code code);

} // namespace glintmark
