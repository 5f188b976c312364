#pragma once

#include "core/glyphs.h"

#include <QString>



namespace glintmark::ui {

class GlyphCell;

// A glyph's name in the window's language, from the names the glyph table
// keeps in English ("letter A", "gold digit 4").
QString spokenText(const SpokenName &name);

// What a listener hears for one cell of a grid: "row 2, column 14: gold digit
// 4"; rows and columns count from 1.
QString cellName(int row, int column, const QString &glyph);

// Names cell k of a grid `columns` wide after the glyph it shows; a cell
// whose name stays is left alone, so a listener hears only real changes.
void nameCell(GlyphCell *cell, int k, int columns, const SpokenName &glyph);

} // namespace glintmark::ui
