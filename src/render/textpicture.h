#pragma once

#include "core/glyphmatcher.h"
#include "core/preparepicture.h"
#include "core/rgbimage.h"

#include <QString>

#include <optional>
#include <vector>

namespace glintmark::render {

// Text drawn in an installed font, for turning into glyphs. Fonts need a
// QGuiApplication.

struct TextFont {
    QString family;
    bool bold = false;
    bool italic = false;
};

// Text may be 2 to 4 rows of cells high.
constexpr int kTextRowsMin = 2;
constexpr int kTextRowsMax = 4;

// True when the font family is installed (asked by name, never a
// substitute).
bool is_font_installed(const QString &family);

// The text drawn white on black in the font, as large as fits `rows` cells
// of height, in a picture as many whole cells wide as the text needs.
// Nothing for empty text or a size outside 2..4 rows.
RgbImage text_picture(const QString &text, const TextFont &font, int rows);

// Text as a block of glyph codes: drawn, recoloured to `colours` (white has
// no close glyph colour, so text reads best in a family's shades) and
// matched, with the position search. `columns` is measured even when the
// text is wider than the field; the codes are then left empty.
struct TextBlock {
    int columns = 0;
    int rows = 0;
    std::vector<Code> codes; // columns x rows, row by row
};
TextBlock text_to_codes(const QString &text, const TextFont &font, int rows, ColourFamily colours,
                        GlyphChoice glyphs = GlyphChoice::All);

} // namespace glintmark::render
