/*
 * Turns glyph codes into Qt images. Each code maps to a picture: either a resource PNG, loaded
 * once and cached, or a grey-framed placeholder. Cells are painted into a black grid, which is
 * then enlarged by repeating pixels. The result can be encoded as PNG and written through a
 * FileWriter.
 */
#include "cli/logoimage.h"

#include "core/glyphs.h"

#include <QBuffer>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <array>
#include <mutex>

#include <assets.h>

namespace glintmark::render {

namespace {

QImage load(Picture picture)
{
    static std::once_flag registered;
    // call_once registers the compiled-in resources before the first lookup, and only once even if
    // loads race.
    std::call_once(registered, [] {
        glintmark_init_assets();
    });
    QImage image(resource_name(picture));
    // Converting to RGB32 matches the grid's format; a missing resource stays null so callers can
    // fall back.
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

QString resource_name(Picture picture)
{
    if (picture.index < 0 || picture.index >= picture_count(picture.set))
        return {};
    const char *stem = nullptr;
    switch (picture.set) {
    case PictureSet::Special:
        stem = "graphic";
        break;
    case PictureSet::SmallSpecial:
        stem = "graphic_small";
        break;
    case PictureSet::Letters:
        stem = "letters_normal";
        break;
    case PictureSet::Placeholder:
    case PictureSet::None:
        return {};
    }
    // The index is zero-padded to two digits: set Letters, index 7 gives
    // ":/glyphs/letters_normal_07.png".
    return QStringLiteral(":/glyphs/%1_%2.png")
        .arg(QLatin1String(stem))
        .arg(picture.index, 2, 10, QLatin1Char('0'));
}

QImage placeholder_image()
{
    static const QImage image = [] {
        QImage box(kCellPixels, kCellPixels, QImage::Format_RGB32);
        box.fill(Qt::black);
        const QRgb grey = qRgb(128, 128, 128);
        // Draws a one-pixel grey frame one pixel in from each edge, leaving a black rim around it.
        for (int i = 1; i <= kCellPixels - 2; ++i) {
            box.setPixel(i, 1, grey);
            box.setPixel(i, kCellPixels - 2, grey);
            box.setPixel(1, i, grey);
            box.setPixel(kCellPixels - 2, i, grey);
        }
        return box;
    }();
    return image;
}

QImage picture_image(Picture picture)
{
    if (picture.set == PictureSet::Placeholder)
        return placeholder_image();
    if (picture.isEmpty() || picture.index < 0 || picture.index >= picture_count(picture.set))
        return {};
    // Every picture is loaded once; the table is filled on first use.
    static std::array<std::array<QImage, kLetterCount>, 3> cache;
    // The flags separate a picture whose load failed (a null image) from one not yet tried, so a
    // missing resource is not looked up again.
    static std::array<std::array<bool, kLetterCount>, 3> loaded{};
    // Special is row 0, SmallSpecial row 1, and any other set row 2 of the cache.
    const int set = picture.set == PictureSet::Special ? 0 : picture.set == PictureSet::SmallSpecial ? 1 : 2;
    if (!loaded[set][picture.index]) {
        cache[set][picture.index] = load(picture);
        loaded[set][picture.index] = true;
    }
    return cache[set][picture.index];
}

QImage code_image(Code code)
{
    // Code 0 and Blank draw nothing, leaving the background black; a code with no picture, or
    // whose picture failed to load, shows the placeholder.
    if (code == 0)
        return {};
    const CodePicture drawn = picture_for_code(static_cast<std::int64_t>(code));
    switch (drawn.kind) {
    case CodePicture::Kind::Blank:
        return {};
    case CodePicture::Kind::Glyph: {
        const QImage image = picture_image(drawn.picture);
        return image.isNull() ? placeholder_image() : image;
    }
    case CodePicture::Kind::None:
        break;
    }
    return placeholder_image();
}

QImage grid_image(const std::vector<std::vector<Code>> &lines, int columns, int scale)
{
    // Clamping keeps the scale in range, and the 1-minimums make an empty drawing a one-cell black
    // image rather than a null one.
    scale = std::clamp(scale, kScaleMin, kScaleMax);
    columns = std::max(columns, 1);
    const int rows = std::max(static_cast<int>(lines.size()), 1);
    QImage image(columns * kCellPixels, rows * kCellPixels, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        for (int row = 0; row < static_cast<int>(lines.size()); ++row) {
            const auto &line = lines[row];
            // Cells beyond `columns` are dropped, and a short line leaves its remaining cells
            // black.
            for (int column = 0; column < columns && column < static_cast<int>(line.size()); ++column) {
                const QImage glyph = code_image(line[column]);
                if (glyph.isNull())
                    continue;
                // Only the top-left cell-sized part of a larger glyph is drawn, so it never spills
                // into the next cell.
                const QRect source(0, 0, std::min(glyph.width(), kCellPixels),
                                   std::min(glyph.height(), kCellPixels));
                painter.drawImage(QPoint(column * kCellPixels, row * kCellPixels), glyph, source);
            }
        }
    }
    // The painter's scope has ended, so painting is finished before the image is returned or
    // scaled; FastTransformation repeats pixels and keeps edges sharp.
    if (scale == 1)
        return image;
    return image.scaled(image.width() * scale, image.height() * scale, Qt::IgnoreAspectRatio,
                        Qt::FastTransformation);
}

QImage logo_image(const FieldCodes &codes, int scale)
{
    std::vector<std::vector<Code>> lines(kFieldRows);
    // Row r takes codes r*kFieldColumns up to (r+1)*kFieldColumns of the flat field.
    for (int row = 0; row < kFieldRows; ++row)
        lines[row].assign(codes.begin() + row * kFieldColumns, codes.begin() + (row + 1) * kFieldColumns);
    return grid_image(lines, kFieldColumns, scale);
}

QImage preview_image(const ConsolePreview &preview, int scale)
{
    return grid_image(preview.lines, preview.width, scale);
}

QByteArray png_bytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // An empty array means failure; write_png turns it into a message rather than writing an empty
    // file.
    if (image.isNull() || !image.save(&buffer, "PNG"))
        return {};
    return bytes;
}

FileResult write_png(const QImage &image, const std::filesystem::path &path, FileWriter &writer)
{
    const QByteArray bytes = png_bytes(image);
    if (bytes.isEmpty())
        return FileResult::failure("The picture cannot be encoded as PNG.");
    return writer.write(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace glintmark::render
