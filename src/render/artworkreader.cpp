#include "render/artworkreader.h"

#include <QFile>
#include <QSysInfo>

#include <png.h>

namespace glintmark::render {

QImage decode_artwork(QByteArrayView bytes)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), size_t(bytes.size())))
        return {};
    const bool opaque = (png.format & PNG_FORMAT_FLAG_ALPHA) == 0;
    // Straight into the layout of Qt's 32-bit formats, one 0xAARRGGBB word
    // per pixel, so no conversion pass follows. An opaque picture gets
    // alpha 255, as Format_RGB32 wants.
    png.format = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage image(int(png.width), int(png.height), opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    // One byte per component, so the stride in components is the stride in
    // bytes.
    if (image.isNull()
        || !png_image_finish_read(&png, nullptr, image.bits(), png_int_32(image.bytesPerLine()), nullptr)) {
        png_image_free(&png);
        return {};
    }
    return image;
}

QImage read_artwork(const QString &resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return decode_artwork(file.readAll());
}

} // namespace glintmark::render
