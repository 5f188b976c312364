#include "predef/predeflist.h"

#include "core/glyphs.h"
#include "predef/predeflibrary.h"

#include <string>

namespace glintmark {

GridView preview_of(const Predef &predef)
{
    GridView view;
    for (int k = 0; k < kBlockCells; ++k) {
        CellLook &cell = view.cells[k];
        const Picture picture = code_look(predef.codes[k]);
        // A picture makes the cell as large as the picture; the blank keeps
        // its border, every other cell shows its picture without one.
        show_picture(cell, picture);
        cell.border = picture.isEmpty();
    }
    view.width_text = std::to_string(predef.width);
    view.height_text = std::to_string(predef.height);
    return view;
}

StampBlock stamp_of(const Predef &predef)
{
    return stamp_block(predef.codes, predef.width, predef.height);
}

StampBlock predef_use(const PredefLibrary &library)
{
    return stamp_of(library.selected().value_or(Predef{}));
}

} // namespace glintmark
