#include "predef/predeflist.h"

#include "core/field.h"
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

std::array<CellLook, kBlockCells> stamp_looks(const Predef &predef)
{
    // The stamp takes the preview's pictures only; every cell keeps its
    // border shown, also where the preview hides it. A glyph picture sizes
    // its cell as everywhere else, and stamping copies that size.
    const GridView preview = preview_of(predef);
    std::array<CellLook, kBlockCells> looks{};
    for (int k = 0; k < kBlockCells; ++k)
        show_picture(looks[k], preview.cells[k].picture);
    return looks;
}

void predef_use(State &state, const PredefLibrary &library)
{
    // Without a selection the stamp is a blank 0 x 0 block: it places nothing.
    const Predef used = library.selected().value_or(Predef{});
    brush_predef_clear(state);
    state.brush.predef = stamp_looks(used);
    state.brush.stamp_codes = used.codes;
    state.brush.stamp_width = used.width;
    state.brush.stamp_height = used.height;
    state.brush.mode = "predef";
    show_picture(state.brush.large, Picture::empty());
    state.brush.large.width = 360;
    state.brush.large.height = 360;
}

} // namespace glintmark
