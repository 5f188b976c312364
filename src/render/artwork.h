#pragma once

#include <QImage>

#include <string_view>

namespace glintmark::render {

// A picture of the program's own artwork ("letters_normal_05", "title",
// "icon_16") as an image over its packed pixels (packedartwork.h): nothing
// is decoded and nothing copied. The image is read-only and copies its
// pixels only when someone writes to it. Opaque pictures come as
// Format_RGB32, others as Format_ARGB32, as Qt reads the PNG files; a name
// that is not packed gives a null image.
QImage artwork_image(std::string_view name);

} // namespace glintmark::render
