#pragma once

#include "core/picture.h"

#include <QImage>
#include <QPixmap>
#include <QString>

namespace glintmark::render {

// The glyph pictures, each loaded once from the embedded artwork and kept:
// the one cache the pictures, the window and the command line draw from.
class PictureCache {
public:
    // Makes the embedded artwork reachable; once, before the first picture
    // is loaded (further calls do no harm).
    static void registerArtwork();

    // The picture as an image, which needs no display: a null image for the
    // empty picture, the drawn plain box for the placeholder.
    static QImage image(Picture picture);
    // The same picture as a pixmap (needs a QGuiApplication). Pixmaps go
    // before the application object does.
    static QPixmap pixmap(Picture picture);
    // The resource a picture is loaded from (":/glyphs/..."), empty for the
    // empty picture and the placeholder, which are drawn.
    static QString resourceName(Picture picture);
};

} // namespace glintmark::render
