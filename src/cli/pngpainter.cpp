#include "cli/pngpainter.h"

#include "render/logoimage.h"

#include <QImage>

namespace glintmark::cli {

FileResult paint_png(const Drawing &drawing, const std::filesystem::path &target, FileWriter &writer)
{
    QImage image = render::grid_image(drawing.lines, drawing.columns, drawing.scale);
    // Only a thumbnail is ever made smaller; enlarged pictures stay crisp.
    if (drawing.fit > 0 && !image.isNull() && (image.width() > drawing.fit || image.height() > drawing.fit))
        image = image.scaled(drawing.fit, drawing.fit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return render::write_png(image, target, writer);
}

} // namespace glintmark::cli
