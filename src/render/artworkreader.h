#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace glintmark::render {

// The program's own PNG artwork (glyphs, title, icon), decoded with libpng
// directly. QImageReader asks every installed image plugin whether it reads
// a format before it tries its own PNG reader, even when the format is
// named, so one picture read through it at start loads the SVG, JPEG, GIF
// and ICO plugins and their libraries; those wait for the first picture a
// user opens. An opaque picture comes as Format_RGB32 and one with alpha
// as Format_ARGB32, as QImageReader gives them; bytes that are no PNG give
// a null image.
QImage decode_artwork(QByteArrayView png);
// The artwork at a resource path (":/glyphs/title.png"); a null image when
// it is missing or unreadable.
QImage read_artwork(const QString &resource);

} // namespace glintmark::render
