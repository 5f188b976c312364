/*
 * Maps a cell to the palette entry that places its code, counting positions specials first, then
 * letters. A blank cell gives the eraser; otherwise the entry whose picture the cell shows wins
 * when it gives the same code, else the lowest position with that code.
 */
#include "core/palettepick.h"

namespace glintmark {

namespace {

std::optional<PalettePick> entry_of(int position)
{
    if (position < kSpecialCount)
        return PalettePick{PalettePick::Palette::Special, position};
    // Letters follow the specials, so position kSpecialCount + 3 is letter 3.
    return PalettePick{PalettePick::Palette::Letters, position - kSpecialCount};
}

// The palette position whose picture the cell shows, or -1.
int shown_position(Picture picture)
{
    switch (picture.set) {
    case PictureSet::Special:
    case PictureSet::SmallSpecial:
        return picture.index >= 0 && picture.index < kSpecialCount ? picture.index : -1;
    case PictureSet::Letters:
        return picture.index >= 0 && picture.index < kLetterCount ? kSpecialCount + picture.index : -1;
    default:
        return -1;
    }
}

} // namespace

std::optional<PalettePick> palette_pick(const Cell &cell, const GlyphCodes &codes)
{
    if (cell.isBlank())
        return PalettePick{};
    const int shown = shown_position(cell.look.picture);
    // Checked before the scan because two entries can share a code, and the scan alone would
    // always pick the lower one.
    if (shown >= 0 && codes[shown] == cell.code)
        return entry_of(shown);
    for (int position = 0; position < kGlyphCount; ++position) {
        if (codes[position] == cell.code)
            return entry_of(position);
    }
    return std::nullopt;
}

} // namespace glintmark
