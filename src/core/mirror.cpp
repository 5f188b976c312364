#include "core/mirror.h"

#include <array>

namespace glintmark {

namespace {

// Read off the glyph pictures: each picture, mirrored, has the other's shape
// and colours; no other two pictures of the set do.
constexpr std::array<MirrorPair, 10> kMirrorPairs{{
    {'(', ')'},
    {'[', ']'},
    {'{', '}'},
    {'<', '>'},
    {'/', '\\'},
    {'b', 'd'},
    {'p', 'q'},
    {157, 159}, // bar left, bar right
    {128, 130}, // slot left, slot right
    {144, 145}, // bracket left, bracket right
}};

} // namespace

std::span<const MirrorPair> mirror_pairs()
{
    return kMirrorPairs;
}

Code mirror_code(Code code)
{
    for (const MirrorPair &pair : kMirrorPairs) {
        if (pair.first == code)
            return pair.second;
        if (pair.second == code)
            return pair.first;
    }
    return code;
}

} // namespace glintmark
