#pragma once

#include "core/cell.h"
#include "predef/predef.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace glintmark {

// How big text is laid out: the columns left between two characters (0 to
// 3), the columns a space moves on (1 to 10), and where the text starts:
// centred in the row, or at start_column (0 to 39); its top in start_row
// (0 to 3), so text of fewer rows than the field can go lower down.
struct BigTextOptions {
    int gap = 1;
    int space = 3;
    bool centre = false;
    int start_column = 0;
    int start_row = 0;
};

// ok: the text fits and every character was found; cells is then the field
// with the text placed, otherwise the field as it was. used_columns and
// too_wide_by are measured also when a character is missing (missing ones
// take no room). missing names each character without a predefined
// character once, in the order of the text. error says why nothing is
// placed.
struct BigTextResult {
    bool ok = false;
    FieldCells cells;
    int used_columns = 0;
    std::vector<std::string> missing;
    int too_wide_by = 0;
    // The rows the text would reach below the field from start_row.
    int too_tall_by = 0;
    std::string error;
};

// Lays out `text` (UTF-8) in big letters from start_row of `over`. Each
// character is the first predefined character of the library named exactly
// that character, else the first named that character in the other case
// (A to Z and a to z). Each is placed as a stamp of it at row 0 would place
// it: its whole width x height block, blanks included, with the looks a
// stamp gives. After a character the next one starts at its column plus its
// width plus the gap; a space moves the next start on by the space width
// alone (no gap is added for it). The used width runs from where the text
// starts (leading spaces count) to the end of the last character's block;
// trailing spaces take no room.
BigTextResult lay_out_big_text(std::string_view text, std::span<const Predef> library,
                               const FieldCells &over, const BigTextOptions &options);

// A block of glyph codes `width` x `height` (row by row; text drawn in a
// font and matched to glyphs) laid out from start_row of `over` as big
// text is: from start_column or centred, blanks included, refused when it is too
// wide. The gap and the space do not apply. When the block is too wide its
// codes may be left out (only its size counts then).
BigTextResult lay_out_glyph_block(std::span<const Code> codes, int width, int height, const FieldCells &over,
                                  const BigTextOptions &options);

// "uses N of 40 columns".
std::string big_text_status(const BigTextResult &result);

} // namespace glintmark
