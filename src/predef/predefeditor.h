#pragma once

#include "core/brush.h"
#include "core/state.h"
#include "predef/predefworkspace.h"

#include <string>

namespace glintmark {

struct Extent {
    int width = 0;
    int height = 0;
    bool operator==(const Extent &) const = default;
};

enum class EditorStart { Started, NoSelection, ListFull };

// "New": the editing layout with a blank draft, an empty name, 0 x 0. A full
// list refuses, since the draft could not be saved as a new entry.
EditorStart start_new_predef(State &state, PredefWorkspace &predefs);
// "Edit": the editing layout with a copy of the selected entry. Nothing
// happens while no entry is selected; a full list refuses as for "New".
EditorStart start_edit_predef(State &state, PredefWorkspace &predefs);
// The message shown when "New" or "Edit" finds the list full.
std::string list_full_message();

// "Clear": blank grid and drawing, 0 x 0; the name stays.
void clear_editor(PredefDraft &draft);
// The 40 editor cells become blank; the drawing is not touched.
void blank_editor_grid(PredefDraft &draft);
// Applies a glyph brush or the eraser to editor cell k, then measures the
// extent again. A block stamp paints nothing here, nor does a glyph brush
// whose code can never stand in a say text.
void paint_editor_cell(const Brush &brush, PredefDraft &draft, int k);
// The width (last non-space column, counted from 1, over all rows) and the
// height (last row holding a non-space cell, counted from 1).
Extent measure_extent(const BlockCodes &codes);
// Measures the drawing's extent again and shows it under the grid.
void remeasure(PredefDraft &draft);
// "Return": back to the composing layout; nothing is saved.
void leave_editor(State &state);

} // namespace glintmark
