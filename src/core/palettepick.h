#pragma once

#include "core/cell.h"
#include "core/glyphs.h"

#include <optional>

namespace glintmark {

// The palette entry that gives a cell's glyph: a special glyph, a letter,
// or "NO PIC" for a blank cell.
struct PalettePick {
    enum class Palette { Special, Letters, Eraser };
    Palette palette = Palette::Eraser;
    int index = 0; // in its palette; 0 for the eraser
    constexpr bool operator==(const PalettePick &) const = default;
};

// Which palette pick places what the cell holds: the entry whose picture
// the cell shows when that entry gives the cell's code (two entries share a
// code), else the first entry with the code. None for a code no palette
// gives.
std::optional<PalettePick> palette_pick(const Cell &cell, const GlyphCodes &codes);

} // namespace glintmark
