#pragma once

#include "cli/cli.h"

namespace glintmark::cli {

// Draws the grid with the glyph pictures and writes it as a PNG, safely.
FileResult paint_png(const Drawing &drawing, const std::filesystem::path &target, FileWriter &writer);

} // namespace glintmark::cli
