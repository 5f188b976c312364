/*
 * Draws codes as QImages. A code maps to its glyph picture from the picture cache, or to a grey
 * placeholder box when its artwork is missing. grid_image lays the pictures into black cells and
 * enlarges the result by repeating pixels. png_bytes and write_png encode that image and write it
 * through a FileWriter.
 */
#include "render/logoimage.h"

#include "core/glyphs.h"
#include "render/picturecache.h"

#include <QBuffer>
#include <QPainter>
#include <QString>

#include <algorithm>

namespace glintmark::render {

QImage placeholder_image()
{
    // Built once, on first use.
    static const QImage image = [] {
        QImage box(kCellPixels, kCellPixels, QImage::Format_RGB32);
        box.fill(Qt::black);
        const QRgb grey = qRgb(128, 128, 128);
        // The frame sits one pixel inside the cell: with 14-pixel cells it is drawn at rows and
        // columns 1 and 12, leaving a black edge.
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
    return PictureCache::image(picture);
}

QImage code_image(Code code)
{
    const Picture picture = code_look(code);
    const QImage image = picture_image(picture);
    // Artwork that cannot be loaded still shows that a code is there.
    return image.isNull() && !picture.isEmpty() ? placeholder_image() : image;
}

QImage grid_image(const std::vector<std::vector<Code>> &lines, int columns, int scale)
{
    scale = std::clamp(scale, kScaleMin, kScaleMax);
    columns = std::max(columns, 1);
    // With no lines at all, the grid is still one black row high.
    const int rows = std::max(static_cast<int>(lines.size()), 1);
    // The size check includes the scale and runs before anything is allocated, so an oversized
    // request returns a null image.
    if (!grid_pixels(columns, rows, scale).fits())
        return {};
    QImage image(columns * kCellPixels, rows * kCellPixels, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        for (int row = 0; row < static_cast<int>(lines.size()); ++row) {
            const auto &line = lines[row];
            // Codes past `columns` are dropped, and a short line leaves its remaining cells black.
            for (int column = 0; column < columns && column < static_cast<int>(line.size()); ++column) {
                const QImage glyph = code_image(line[column]);
                if (glyph.isNull())
                    continue;
                // The glyph is cut to one cell so a larger picture cannot spill into its
                // neighbours.
                const QRect source(0, 0, std::min(glyph.width(), kCellPixels),
                                   std::min(glyph.height(), kCellPixels));
                painter.drawImage(QPoint(column * kCellPixels, row * kCellPixels), glyph, source);
            }
        }
    }
    if (scale == 1)
        return image;
    // FastTransformation repeats pixels: at scale 3 the 560 x 56 logo becomes 1680 x 168.
    return image.scaled(image.width() * scale, image.height() * scale, Qt::IgnoreAspectRatio,
                        Qt::FastTransformation);
}

QImage logo_image(const FieldCodes &codes, int scale)
{
    std::vector<std::vector<Code>> lines(kFieldRows);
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
    if (image.isNull() || !image.save(&buffer, "PNG"))
        return {};
    return bytes;
}

FileResult write_png(const QImage &image, const std::filesystem::path &path, FileWriter &writer)
{
    // A null image here comes from grid_image's size refusal.
    if (image.isNull())
        return FileResult::failure("The picture is too large to draw: at most "
                                   + std::to_string(kMaxPicturePixels / (1024 * 1024)) + " megapixels.");
    const QByteArray bytes = png_bytes(image);
    if (bytes.isEmpty())
        return FileResult::failure("The picture cannot be encoded as PNG.");
    return writer.write(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace glintmark::render
