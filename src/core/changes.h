#pragma once

#include "core/geometry.h"

#include <bitset>

namespace glintmark {

// What an operation changed, so a view redraws only that.
struct Changes {
    std::bitset<kFieldCells> cells; // logo field cells
    bool scripts = false;
    bool options = false; // the logo's options ("Say"/"Say_Team", "Ignore Name")
    bool brush = false;
    bool list = false;
    bool preview = false;
    bool editor = false;
    bool layout = false;
    bool modified = false; // the unsaved-change mark or the undo/redo state
    bool status = false;   // the status line

    bool any() const
    {
        return cells.any() || scripts || options || brush || list || preview || editor || layout || modified
               || status;
    }
    Changes &operator|=(const Changes &o)
    {
        cells |= o.cells;
        scripts |= o.scripts;
        options |= o.options;
        brush |= o.brush;
        list |= o.list;
        preview |= o.preview;
        editor |= o.editor;
        layout |= o.layout;
        modified |= o.modified;
        status |= o.status;
        return *this;
    }
};

} // namespace glintmark
