/*
 * Turns a picture, either a file or standard-input bytes, or text in an installed font, into glyph
 * codes. The first refusal from reading, matching, font lookup or drawing becomes the GlyphsMade
 * error, with ok left false. Success copies the columns, rows and codes.
 */
#include "cli/pictureconvert.h"

#include "render/fontfamilies.h"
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
    // Bytes carried by the order take precedence over the file name, which Qt decodes with its
    // local file-name encoding.
    const render::PictureRead read =
        order.bytes ? render::read_picture_bytes(QByteArray::fromStdString(*order.bytes),
                                                 QStringLiteral("standard input"))
                    : render::read_picture_file(QFile::decodeName(QByteArray::fromStdString(order.file.string())));
    if (!read.ok())
        return refused(read.message);
    const auto match =
        render::picture_to_codes(*read.picture, order.settings, order.options, order.columns, order.rows);
    // The matcher gives no reason, so a general message is used.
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
    // By the name fc-list or Qt prints, with or without the foundry.
    const render::FontFamilyChoice chosen = render::resolve_font_family(QString::fromStdString(order.family));
    // An unknown family is refused before any text is drawn.
    if (!chosen.problem.isEmpty())
        return refused(chosen.problem);
    const QString &family = chosen.family;
    const render::TextBlock block = render::text_to_codes(
        QString::fromStdString(order.text), {family, order.bold, order.italic}, order.rows, order.colours);
    if (!block.problem.isEmpty())
        return refused(block.problem);
    // A block of zero columns is refused naming the family, rather than returned as an empty
    // success.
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
