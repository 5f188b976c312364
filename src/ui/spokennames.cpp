/*
 * Turns glyph names and grid cells into translated spoken text. spokenText fills a name's argument
 * into its translation, and nameCell splits a flat cell index into row and column.
 */
#include "ui/spokennames.h"

#include <QCoreApplication>
#include "ui/glyphcell.h"

namespace glintmark::ui {

QString spokenText(const SpokenName &name)
{
    const std::string text(name.text);
    QString said = QCoreApplication::translate("GlyphNames", text.c_str());
    if (said.contains(QLatin1String("%1")))
        said = said.arg(QString::fromUtf8(name.argument));
    return said;
}

QString cellName(int row, int column, const QString &glyph)
{
    return QCoreApplication::translate("GridCells", "row %1, column %2: %3")
        .arg(row + 1)
        .arg(column + 1)
        .arg(glyph);
}

void nameCell(GlyphCell *cell, int k, int columns, const SpokenName &glyph)
{
    // k counts cells row by row. In a grid 16 wide, k = 17 gives row 1, column 1, which cellName
    // says as "row 2, column 2".
    cell->setSpokenGlyph(k / columns, k % columns, glyph);
}

} // namespace glintmark::ui
