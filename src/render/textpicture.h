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
// The longest text drawn, in characters: more could never fit 40 columns.
constexpr int kTextMaxLength = 200;

// True when the font family is installed (asked by name, never a
// substitute), with or without Qt's foundry suffix, in any case.
bool is_font_installed(const QString &family);

// How wide the text's ink is in the font at `rows` cells of height, in
// whole cells, measured with the font's metrics and nothing drawn. 0 for
// empty text, text longer than kTextMaxLength or a size outside 2..4 rows.
int text_columns(const QString &text, const TextFont &font, int rows);

// The text drawn white on black in the font, its ink box (the text's own
// caps, ascenders and descenders) spanning exactly `rows` cells of height,
// from the picture's left edge; the picture as many whole cells wide as the
// ink needs, plus `spareColumns` black ones on the right. Nothing for empty
// text, text longer than kTextMaxLength, a size outside 2..4 rows, or text
// wider than the field.
RgbImage text_picture(const QString &text, const TextFont &font, int rows, int spareColumns = 0);

// Text as a block of glyph codes: drawn, recoloured to `colours` (white has
// no close glyph colour, so text reads best in a family's shades) and
// matched by shape, with the position search, among the glyphs the family
// reads in (green: the letters and the green square). `columns` is measured
// before anything is drawn and set even when the text is wider than the
// field; the codes are then left empty, and the layout says by how much.
struct TextBlock {
    int columns = 0;
    int rows = 0;
    std::vector<Code> codes; // columns x rows, row by row
    QString problem;         // why nothing was drawn, when that is not the width
};
TextBlock text_to_codes(const QString &text, const TextFont &font, int rows, ColourFamily colours,
                        GlyphChoice glyphs = GlyphChoice::All);

// The same with what the matcher was given, for judging the result.
struct TextConversion {
    TextBlock block;
    RgbImage prepared; // the picture the matcher saw, block-sized
    LogoMatch match;
};
TextConversion convert_text_picture(const QString &text, const TextFont &font, int rows, ColourFamily colours,
                                    GlyphChoice glyphs = GlyphChoice::All);

// Advice for text in a font at this many rows, empty when there is none: at
// 2 rows no arrangement of glyphs makes a word legible.
QString text_rows_advice(int rows);

} // namespace glintmark::render
