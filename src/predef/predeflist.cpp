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
        cell.border = false;
        const CodePicture drawn = picture_for_code(predef.codes[k]);
        switch (drawn.kind) {
        case CodePicture::Kind::Glyph:
            // A glyph picture makes the cell as large as the picture.
            show_picture(cell, drawn.picture);
            break;
        case CodePicture::Kind::Blank:
            show_picture(cell, Picture::empty());
            cell.border = true;
            break;
        case CodePicture::Kind::None:
            // A code without a picture shows the empty picture, without border.
            break;
        }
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
