#include "predef/predefeditor.h"

#include "core/cellnumber.h"
#include "predef/predefstore.h"

#include <algorithm>
#include <limits>

namespace glintmark {

namespace {

constexpr int kColumns = 10;
constexpr int kRows = 4;

bool valid_slot(int slot) { return slot >= 0 && slot < kPredefSlots; }

void show_extent(State &state, Extent extent)
{
    state.editor.width_text = std::to_string(extent.width);
    state.editor.height_text = std::to_string(extent.height);
}

// The store holds ints; a brush code is a palette code, but its text is read
// with the general cell-number rule, which can give any 64-bit value.
int to_value(std::int64_t number)
{
    return static_cast<int>(std::clamp<std::int64_t>(number, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

} // namespace

EditorStart start_new_predef(State &state)
{
    const int n = static_cast<int>(state.predef_list.size());
    // The editor needs a slot that no entry uses, and the list one place for
    // the save.
    if (n >= kPredefEntries)
        return EditorStart::ListFull;
    state.layout = Layout::Edit;
    blank_editor_grid(state);
    state.work_slot = n;
    predef_reset(state, n);
    state.file_name.clear();
    state.editing_existing = false;
    show_extent(state, {});
    return EditorStart::Started;
}

EditorStart start_edit_predef(State &state)
{
    const int n = static_cast<int>(state.predef_list.size());
    const int s = state.selected;
    if (s < 0 || s >= n)
        return EditorStart::NoSelection;
    if (n >= kPredefEntries)
        return EditorStart::ListFull;
    state.work_slot = n;
    state.edit_slot = s;
    state.layout = Layout::Edit;
    clear_editor(state);
    state.editor.width_text = state.preview.width_text;
    state.editor.height_text = state.preview.height_text;
    state.file_name = state.predef_list[s];
    // Only the pictures come over from the preview: every editor cell keeps
    // the border and the 210 x 210 that clear_editor gave it.
    for (int k = 0; k < kPredefCells; ++k)
        state.editor.cells[k].picture = state.preview.cells[k].picture;
    state.predef_store[n] = state.predef_store[s];
    state.editing_existing = true;
    return EditorStart::Started;
}

std::string list_full_message()
{
    return "The list of predefined characters is full: it holds " + std::to_string(kPredefEntries)
           + " characters, the most Glintmark can keep.";
}

void clear_editor(State &state)
{
    blank_editor_grid(state);
    if (valid_slot(state.work_slot)) {
        PredefSlot &values = state.predef_store[state.work_slot];
        std::fill(values.begin(), values.begin() + kPredefCells, kBlankCode);
        values[kPredefWidthValue] = 0;
        values[kPredefHeightValue] = 0;
    }
    show_extent(state, {});
}

void blank_editor_grid(State &state)
{
    state.editor.cells.fill(blank_cell());
}

void paint_editor_cell(State &state, int k)
{
    if (k < 0 || k >= kPredefCells || !valid_slot(state.work_slot))
        return;
    PredefSlot &values = state.predef_store[state.work_slot];
    CellLook &cell = state.editor.cells[k];
    const std::string &mode = state.brush.mode;
    if (mode == "pic") {
        // Editor cells keep their size: only the picture and the border change.
        cell.picture = state.brush.small;
        cell.border = false;
        values[k] = to_value(read_cell_number(state.brush.code));
    } else if (mode == "clear") {
        cell = blank_cell();
        values[k] = kBlankCode;
    }
    // Any other mode paints nothing, but the extent is measured all the same.
    const Extent extent = measure_extent(values);
    values[kPredefWidthValue] = extent.width;
    values[kPredefHeightValue] = extent.height;
    show_extent(state, extent);
}

Extent measure_extent(const PredefSlot &slot)
{
    Extent extent;
    for (int r = 0; r < kRows; ++r) {
        int run = 0;
        for (int c = kColumns - 1; c >= 0; --c) {
            if (slot[r * kColumns + c] != kBlankCode) {
                run = c + 1;
                break;
            }
        }
        if (run > 0)
            extent.height = r + 1;
        extent.width = std::max(extent.width, run);
    }
    return extent;
}

void leave_editor(State &state)
{
    state.layout = Layout::Compose;
}

} // namespace glintmark
