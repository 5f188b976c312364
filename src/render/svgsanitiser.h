#pragma once

#include <QByteArray>
#include <QString>

namespace glintmark::render {

// An SVG picture is drawn from its own bytes alone. Before Qt's SVG renderer
// sees them they are read with QXmlStreamReader and refused when they could
// make it read another file, expand entities, or work without end: the
// renderer would follow an <image> to any local file (itself, a pipe, a
// device), and a few hundred bytes can ask for millions of elements through
// compression or <use>.

// The largest SVG text, before and after unpacking a compressed (.svgz) file.
constexpr qint64 kMaxSvgBytes = 8 * 1024 * 1024;
// The most elements, every <use> counted as the elements it repeats.
constexpr int kMaxSvgElements = 20'000;
// The deepest nesting of elements.
constexpr int kMaxSvgDepth = 64;
// The most stops in one gradient.
constexpr int kMaxGradientStops = 256;

// Whether bytes are gzip-compressed (an .svgz file, say).
bool is_gzip(const QByteArray &bytes);

// The bytes of gzip-compressed data unpacked, unless they would be more than
// `limit` bytes or are damaged: then `problem` says why.
struct Unpacked {
    QByteArray bytes;
    QString problem;
};
Unpacked gunzip(const QByteArray &bytes, qint64 limit);

// Whether the bytes are SVG text: an `<svg` element anywhere in them, not
// only near the start.
bool looks_like_svg(const QByteArray &bytes);

// The SVG text to draw, or why it is refused; `name` (the file) stands in
// every message. `bytes` may be compressed. Every reference must point inside
// the file (`#id`) or be a picture in a `data:` address on an <image>; such
// a picture is checked by `dataPictureProblem`, which returns why it is
// refused (empty when it may be drawn) and adds what decoding it costs to
// `decodeBytes`.
struct SvgCheck {
    QByteArray svg; // plain SVG text, safe to draw
    QString problem;

    bool ok() const { return problem.isEmpty(); }
};
using DataPictureCheck = QString (*)(const QByteArray &picture, qint64 &decodeBytes);
SvgCheck sanitise_svg(const QByteArray &bytes, const QString &name, DataPictureCheck dataPictureProblem);

} // namespace glintmark::render
