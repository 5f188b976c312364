#pragma once

#include "core/brush.h"
#include "core/state.h"

#include <string>

namespace glintmark {

struct Extent {
    int width = 0;
    int height = 0;
    bool operator==(const Extent &) const = default;
};

enum class EditorStart { Started, NoSelection, ListFull };

// "New": the editing layout with a blank grid, an empty name, 0 x 0.
EditorStart start_new_predef(State &state);
// "Edit": the editing layout with a copy of the selected entry. Nothing
// happens while no entry is selected.
EditorStart start_edit_predef(State &state);
// The message shown when "New" or "Edit" finds the list full.
std::string list_full_message();

// "Clear": blank grid and work slot, 0 x 0; the name stays.
void clear_editor(State &state);
// The 40 editor cells become blank; the store is not touched.
void blank_editor_grid(State &state);
// Applies a glyph brush or the eraser to editor cell k, then measures the
// extent again. A block stamp paints nothing here.
void paint_editor_cell(State &state, int k, const Brush &brush);
// The width (last non-space column, counted from 1, over all rows) and the
// height (last row holding a non-space cell, counted from 1).
Extent measure_extent(const PredefSlot &slot);
// "Return": back to the composing layout; nothing is saved.
void leave_editor(State &state);

} // namespace glintmark
