#pragma once

#include "core/rgbimage.h"
#include "core/picturesize.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QImage;
class QIODevice;
class QSize;

namespace glintmark::render {

// Reading picture files for the conversion to glyphs: PNG, JPEG, GIF (its
// first frame), BMP, WebP where Qt's image plugins read it, and SVG.
// Transparent pixels end up over black. Plain functions with no widgets and
// no pixmaps, safe to call from a worker thread.
//
// One budget holds for the whole road from the file to the glyphs: a
// picture's size is read before anything is decoded, a picture whose decode
// would pass the budget is refused then, and a decoded picture is reduced
// at once to the size the conversion needs (JPEG is decoded at that size
// straight away), so no full-size copy is ever made.

// The largest picture read: at most this many pixels on a side, and this
// many in all.
constexpr int kMaxPictureFileSide = 16384;
constexpr qint64 kMaxPictureFilePixels = 48'000'000; // 8000 x 6000, a phone's photo
// What decoding one picture may allocate: a picture of eight bytes a pixel
// (sixteen bits a channel) may have half as many pixels.
constexpr qint64 kPictureDecodeBytes = qint64{192} * 1024 * 1024;
// The largest picture file read, kMaxPictureFileBytes, stands in
// core/picturesize.h for the command line too (an SVG file has a smaller limit of
// its own).
// The conversion needs no more than twice the logo's 560 x 56 pixels: a
// larger picture is reduced, keeping its proportions, until it is at most
// about this wide or this high (whichever comes first).
constexpr int kWorkingWidth = 1120;
constexpr int kWorkingHeight = 112;

// Sets the one process-wide limit of Qt's image decoders to the budget.
// Call it once at the start of a program that reads pictures, before any
// is read (a decode elsewhere, a pasted picture say, then keeps the budget
// too); never from a single reading.
void install_picture_limits();

// A picture read, or why not.
struct PictureRead {
    std::optional<RgbImage> picture;
    QString message; // empty when read

    bool ok() const { return picture.has_value(); }
};

// Why a picture of this size is refused; empty when it may be read.
QString picture_size_problem(const QSize &size);

// The picture in a file. Messages name the file by `path` as given.
PictureRead read_picture_file(const QString &path);

// The picture in bytes (a file's contents, a pasted or dropped picture's
// bytes, standard input); `name` stands for them in messages.
PictureRead read_picture_bytes(const QByteArray &bytes, const QString &name);

// The picture a device holds, read to its end but never past the file size
// limit; `name` stands for it in messages.
PictureRead read_picture_device(QIODevice &device, const QString &name);

// A picture already decoded (from the clipboard or a drop), over black,
// with the same size limits and reduced the same way.
PictureRead picture_from_image(const QImage &image);

// Why a picture embedded in another (a data: picture inside an SVG) is
// refused, empty when it may be decoded; adds what decoding it costs to
// `decodeBytes`, and refuses once the sum passes the budget.
QString embedded_picture_problem(const QByteArray &bytes, qint64 &decodeBytes);

// The picture as a QImage (RGB888), for showing it.
QImage image_of(const RgbImage &picture);

} // namespace glintmark::render
