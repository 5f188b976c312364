#pragma once

#include "core/picture.h"

#include <QImage>
#include <QPixmap>

#include <string>

namespace glintmark::render {

// The glyph pictures: the one cache the pictures, the window and the
// command line draw from. The images lie over the pixels packed into the
// program when it was built, so a picture costs neither a decode nor a copy.
class PictureCache {
public:
    // The picture as an image, which needs no display: a null image for the
    // empty picture, the drawn plain box for the placeholder. Format_RGB32;
    // every call shares the same pixels, and writing to an image copies
    // them first.
    static QImage image(Picture picture);
    // The same picture as a pixmap (needs a QGuiApplication), made on the
    // first call: a copy of the pixels, so draw the image where a pixmap is
    // not needed. Pixmaps go before the application object does.
    static QPixmap pixmap(Picture picture);
    // The artwork a picture is drawn from: the name of its file in
    // assets/glyphs without ".png" ("letters_normal_05"), empty for the
    // empty picture and the placeholder, which are drawn.
    static std::string artworkName(Picture picture);
};

} // namespace glintmark::render
