#pragma once

#include "core/state.h"

namespace glintmark {

// The 40 preview cells become blank.
void preview_clear(State &state);

// Draws the selected entry into the preview cells and its width and height
// into the labels. Nothing happens while no entry is selected.
void preview_render(State &state);

// What a click on an entry, the keyboard or code does: selects entry
// `index`, then preview_clear and preview_render.
void predef_select(State &state, int index);

// "Use": the previewed pictures become the predefined brush.
void predef_use(State &state);

} // namespace glintmark
