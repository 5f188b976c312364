#pragma once

#include "core/rgbimage.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QImage;
class QSize;

namespace glintmark::render {

// Reading picture files for the conversion to glyphs: PNG, JPEG, GIF (its
// first frame), BMP, WebP where Qt's image plugins read it, and SVG.
// Transparent pixels end up over black.

// The largest picture read: at most this many pixels on a side, and this
// many in all. A small file can claim a huge size, so the size is checked
// before anything is decoded.
constexpr int kMaxPictureFileSide = 16384;
constexpr qint64 kMaxPictureFilePixels = 100'000'000;

// A picture read, or why not.
struct PictureRead {
    std::optional<RgbImage> picture;
    QString message; // empty when read

    bool ok() const { return picture.has_value(); }
};

// Why a picture of this size is refused; empty when it may be read.
QString picture_size_problem(const QSize &size);

// The picture in a file. `name` in messages is the file's name.
PictureRead read_picture_file(const QString &path);

// The picture in bytes (a file's contents); `name` stands for them in
// messages.
PictureRead read_picture_bytes(const QByteArray &bytes, const QString &name);

// A picture already decoded (from the clipboard or a drop), over black.
PictureRead picture_from_image(const QImage &image);

// The picture as a QImage (RGB888), for showing it.
QImage image_of(const RgbImage &picture);

} // namespace glintmark::render
