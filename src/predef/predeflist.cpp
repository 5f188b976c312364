#include "predef/predeflist.h"


#include <string>

namespace glintmark {

namespace {

bool has_entry(const State &state, int index)
{
    return index >= 0 && index < static_cast<int>(state.predef_list.size()) && index < kPredefSlots;
}

} // namespace

void preview_clear(State &state)
{
    state.preview.cells.fill(blank_cell());
}

void preview_render(State &state)
{
    const int s = state.selected;
    if (!has_entry(state, s))
        return;
    const PredefSlot &values = state.predef_store[s];
    for (int k = 0; k < kPredefCells; ++k) {
        CellLook &cell = state.preview.cells[k];
        cell.border = false;
        const CodePicture drawn = picture_for_code(values[k]);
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
            // A code without a picture keeps what the cell shows; after
            // preview_clear that is the empty picture, without border.
            break;
        }
    }
    state.preview.width_text = std::to_string(values[kPredefWidthValue]);
    state.preview.height_text = std::to_string(values[kPredefHeightValue]);
}

void predef_select(State &state, int index)
{
    if (!has_entry(state, index))
        return;
    state.selected = index;
    preview_clear(state);
    preview_render(state);
}

std::optional<StampBlock> predef_use(const State &state)
{
    const int s = state.selected;
    if (!has_entry(state, s))
        return std::nullopt;
    const PredefSlot &values = state.predef_store[s];
    BlockCodes codes{};
    for (int k = 0; k < kPredefCells; ++k)
        codes[k] = static_cast<Code>(values[k]);
    return stamp_block(codes, values[kPredefWidthValue], values[kPredefHeightValue]);
}

} // namespace glintmark
