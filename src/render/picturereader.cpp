#include "render/picturereader.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageIOHandler>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace glintmark::render {

namespace {

// What a decode may allocate, in megabytes: the largest picture allowed at
// eight bytes a pixel (sixteen bits a channel), so no lie in a header can
// make a decode take more.
constexpr int kAllocationLimitMegabytes = static_cast<int>(kMaxPictureFilePixels * 8 / (1024 * 1024)) + 1;

// An SVG picture is drawn at its own size, but never larger than this on a
// side: it is turned into at most 40 x 4 cells anyway.
constexpr int kMaxSvgSide = 4096;

// SVG text (compressed SVG is left to the image plugins): its start names
// the svg element.
bool looksLikeSvg(const QByteArray &bytes)
{
    const QByteArray start = bytes.left(4096).toLower();
    return start.contains("<svg");
}

QString notAPicture(const QString &name)
{
    return QStringLiteral("%1 is not a picture Glintmark can read.").arg(name);
}

PictureRead refused(QString message)
{
    return {std::nullopt, std::move(message)};
}

PictureRead readSvg(const QByteArray &bytes, const QString &name)
{
    QSvgRenderer svg(bytes);
    if (!svg.isValid())
        return refused(notAPicture(name));
    QSizeF size = svg.viewBoxF().size();
    if (const QSize own = svg.defaultSize(); own.isValid() && !own.isEmpty())
        size = own;
    if (size.isEmpty())
        return refused(notAPicture(name));
    const double shrink = std::min(1.0, kMaxSvgSide / std::max(size.width(), size.height()));
    const QSize drawn(std::max(1, static_cast<int>(std::lround(size.width() * shrink))),
                      std::max(1, static_cast<int>(std::lround(size.height() * shrink))));
    QImage image(drawn, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(drawn)));
    }
    return picture_from_image(image);
}

PictureRead readRaster(QIODevice &device, const QString &name)
{
    QImageReader::setAllocationLimit(kAllocationLimitMegabytes);
    QImageReader reader(&device);
    if (!reader.canRead())
        return refused(notAPicture(name));
    // The header's size, read before any pixel is decoded.
    const QSize size = reader.size();
    if (size.isValid()) {
        if (QString problem = picture_size_problem(size); !problem.isEmpty())
            return refused(QStringLiteral("%1: %2").arg(name, problem));
    } else if (reader.supportsOption(QImageIOHandler::Size)) {
        // A header the format's own reader turns away (some refuse huge
        // sizes themselves): nothing is decoded.
        return refused(QStringLiteral("%1 is not a picture Glintmark can read: its size cannot be read.").arg(name));
    }
    // Only the first frame of an animation.
    const QImage image = reader.read();
    if (image.isNull())
        return refused(QStringLiteral("%1 could not be read: %2.").arg(name, reader.errorString()));
    return picture_from_image(image);
}

} // namespace

QString picture_size_problem(const QSize &size)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QStringLiteral("the picture has no pixels.");
    const qint64 pixels = static_cast<qint64>(size.width()) * size.height();
    if (size.width() > kMaxPictureFileSide || size.height() > kMaxPictureFileSide || pixels > kMaxPictureFilePixels)
        return QStringLiteral("the picture is too large (%1 x %2 pixels). A picture may have at most "
                              "%3 pixels on a side and %4 megapixels in all.")
            .arg(size.width())
            .arg(size.height())
            .arg(kMaxPictureFileSide)
            .arg(kMaxPictureFilePixels / 1'000'000);
    return {};
}

PictureRead read_picture_file(const QString &path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (!info.exists())
        return refused(QStringLiteral("%1 does not exist.").arg(name));
    if (!info.isFile())
        return refused(notAPicture(name));
    if (info.size() == 0)
        return refused(QStringLiteral("%1 is empty.").arg(name));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(QStringLiteral("%1 could not be opened: %2.").arg(name, file.errorString()));
    if (looksLikeSvg(file.peek(4096)))
        return readSvg(file.readAll(), name);
    return readRaster(file, name);
}

PictureRead read_picture_bytes(const QByteArray &bytes, const QString &name)
{
    if (bytes.isEmpty())
        return refused(QStringLiteral("%1 is empty.").arg(name));
    if (looksLikeSvg(bytes))
        return readSvg(bytes, name);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readRaster(buffer, name);
}

PictureRead picture_from_image(const QImage &image)
{
    if (image.isNull())
        return refused(QStringLiteral("The picture is empty."));
    if (QString problem = picture_size_problem(image.size()); !problem.isEmpty())
        return refused(QStringLiteral("The picture: %1").arg(problem));
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(rgba.width()) * rgba.height() * 4);
    const std::size_t line = static_cast<std::size_t>(rgba.width()) * 4;
    for (int y = 0; y < rgba.height(); ++y)
        std::memcpy(bytes.data() + y * line, rgba.constScanLine(y), line);
    return {rgb_over_black(rgba.width(), rgba.height(), bytes), {}};
}

QImage image_of(const RgbImage &picture)
{
    if (!picture.isValid())
        return {};
    QImage image(picture.width, picture.height, QImage::Format_RGB888);
    const std::size_t line = static_cast<std::size_t>(picture.width) * 3;
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(image.scanLine(y), picture.bytes.data() + y * line, line);
    return image;
}

} // namespace glintmark::render
