#include "cli/pngpainter.h"

#include "render/logoimage.h"

namespace glintmark::cli {

FileResult paint_png(const Drawing &drawing, const std::filesystem::path &target, FileWriter &writer)
{
    return render::write_png(render::grid_image(drawing.lines, drawing.columns, drawing.scale), target, writer);
}

} // namespace glintmark::cli
