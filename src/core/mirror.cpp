#include "core/mirror.h"

#include "core/glyphs.h"

#include <algorithm>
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

// Read off the glyph pictures too: each of these pictures, mirrored, is
// itself.
constexpr std::array<Code, 33> kSelfMirrored{
    '!', '*', '-', '.', '8', ':', '=', 'A', 'H', 'I', 'M', 'O', 'T', 'U', 'V', 'W', 'X', 'Y',
    '^', '_', 'm', 'o', 'v', 'w', 'x',
    129, // slot middle
    131, // tile, red mark
    132, // olive tile
    137, // dark tile
    139, // green square
    155, // tile, top line
    156, // tile, dot
    158, // bar middle
};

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

bool mirrors_truly(Code code)
{
    if (mirror_code(code) != code)
        return true;
    const Picture look = code_look(code);
    if (look.isEmpty() || look.set == PictureSet::Placeholder)
        return true;
    return std::find(kSelfMirrored.begin(), kSelfMirrored.end(), code) != kSelfMirrored.end();
}

} // namespace glintmark
