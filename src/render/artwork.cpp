/*
 * Wraps a packed picture's pixels in a QImage without copying them; each row's stride is the width
 * times the size of one pixel.
 */
#include "render/artwork.h"

#include <packedartwork.h>

namespace glintmark::render {

QImage artwork_image(std::string_view name)
{
    const PackedPicture *picture = packed_picture(name);
    if (!picture)
        return {};
    return QImage(reinterpret_cast<const uchar *>(picture->pixels), picture->width, picture->height,
                  qsizetype(picture->width) * qsizetype(sizeof *picture->pixels),
                  picture->opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
}

} // namespace glintmark::render
