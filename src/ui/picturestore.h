#pragma once

#include "core/picture.h"

#include <QPixmap>
#include <QString>

namespace glintmark::ui {

// The glyph pictures, loaded once from the embedded artwork and kept.
class PictureStore {
public:
    // Makes the embedded artwork reachable; once, before the first picture
    // is loaded (further calls do no harm).
    static void registerArtwork();

    // The picture's pixmap; a null pixmap for the empty picture. The
    // placeholder is a plain box.
    static QPixmap pixmap(Picture picture);
    // The resource a picture is loaded from, empty for the empty picture.
    static QString resourceName(Picture picture);
};

} // namespace glintmark::ui
