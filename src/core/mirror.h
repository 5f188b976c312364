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

// Whether a horizontal flip shows `code` the right way round: it has a mirror
// twin, its picture is its own mirror image, or nothing is drawn for it. The
// others (the green arrow, "R") keep pointing the same way.
bool mirrors_truly(Code code);

} // namespace glintmark
