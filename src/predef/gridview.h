#pragma once

#include "core/geometry.h"
#include "core/picture.h"

#include <array>
#include <string>

namespace glintmark {

// A 4 x 10 grid of image cells with its width and height labels: the list
// window's preview and the editor grid look like this.
struct GridView {
    std::array<CellLook, kBlockCells> cells{};
    std::string width_text;
    std::string height_text;

    bool operator==(const GridView &) const = default;
};

} // namespace glintmark
