#include "cli/pictureconvert.h"

#include "render/glyphtiles.h"
#include "render/picturereader.h"
#include "render/textpicture.h"

#include <QFile>
#include <QString>

namespace glintmark::cli {

namespace {

GlyphsMade refused(const QString &why)
{
    GlyphsMade made;
    made.error = why.toStdString();
    return made;
}

} // namespace

GlyphsMade convert_picture(const PictureOrder &order)
{
    const render::PictureRead read =
        order.bytes ? render::read_picture_bytes(QByteArray::fromStdString(*order.bytes),
                                                 QStringLiteral("standard input"))
                    : render::read_picture_file(QFile::decodeName(QByteArray::fromStdString(order.file.string())));
    if (!read.ok())
        return refused(read.message);
    const auto match =
        render::picture_to_codes(*read.picture, order.settings, order.options, kFieldColumns, kFieldRows);
    if (!match)
        return refused(QStringLiteral("the picture could not be converted"));
    GlyphsMade made;
    made.ok = true;
    made.columns = match->columns;
    made.rows = match->rows;
    made.codes = match->codes;
    return made;
}

GlyphsMade convert_text(const FontOrder &order)
{
    const QString family = QString::fromStdString(order.family);
    if (!render::is_font_installed(family))
        return refused(QStringLiteral("the font family \"%1\" is not installed").arg(family));
    const render::TextBlock block = render::text_to_codes(
        QString::fromStdString(order.text), {family, order.bold, order.italic}, order.rows, order.colours);
    if (block.columns == 0)
        return refused(QStringLiteral("the text draws nothing in \"%1\"").arg(family));
    GlyphsMade made;
    made.ok = true;
    made.columns = block.columns;
    made.rows = block.rows;
    made.codes = block.codes;
    return made;
}

} // namespace glintmark::cli
