#include "render/textpicture.h"

#include "render/glyphtiles.h"
#include "render/picturereader.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace glintmark::render {

namespace {

QFont fontFor(const QString &text, const TextFont &font, int pixelHeight)
{
    QFont qfont(font.family);
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    qfont.setStyleStrategy(QFont::PreferAntialias);
    // The largest size whose ink, for this text, fits the height: the rows
    // are few, so none is spent on room the letters do not use.
    for (int size = 2 * pixelHeight; size > 1; --size) {
        qfont.setPixelSize(size);
        if (QFontMetrics(qfont).tightBoundingRect(text).height() <= pixelHeight)
            break;
    }
    return qfont;
}

} // namespace

bool is_font_installed(const QString &family)
{
    return !family.isEmpty() && QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

RgbImage text_picture(const QString &text, const TextFont &font, int rows)
{
    if (text.isEmpty() || rows < kTextRowsMin || rows > kTextRowsMax)
        return {};
    const int height = rows * kTileSide;
    const QFont qfont = fontFor(text, font, height);
    const QFontMetrics metrics(qfont);
    // The ink from its own top and left; a slanted last letter may reach
    // past the advance.
    const QRect inked = metrics.tightBoundingRect(text);
    if (inked.isEmpty())
        return {};
    const int width = inked.width();
    const int columns = (width + kTileSide - 1) / kTileSide;
    QImage image(columns * kTileSide, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        painter.setFont(qfont);
        painter.setPen(Qt::white);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.drawText(QPoint(-inked.left(), -inked.top()), text);
    }
    return picture_from_image(image).picture.value_or(RgbImage{});
}

TextBlock text_to_codes(const QString &text, const TextFont &font, int rows, ColourFamily colours,
                        GlyphChoice glyphs)
{
    TextBlock block;
    const RgbImage picture = text_picture(text, font, rows);
    if (!picture.isValid())
        return block;
    block.columns = picture.width / kTileSide;
    block.rows = rows;
    PictureSettings settings;
    settings.colours = colours;
    if (const auto match = picture_to_codes(picture, settings, {glyphs, true}, block.columns, rows))
        block.codes = match->codes;
    return block;
}

} // namespace glintmark::render
