#pragma once

#include "core/brush.h"
#include "core/state.h"

#include <optional>

namespace glintmark {

// The 40 preview cells become blank.
void preview_clear(State &state);

// Draws the selected entry into the preview cells and its width and height
// into the labels. Nothing happens while no entry is selected.
void preview_render(State &state);

// What a click on an entry, the keyboard or code does: selects entry
// `index`, then preview_clear and preview_render.
void predef_select(State &state, int index);

// What "Use" makes the brush: the selected entry's codes, extent and looks,
// taken together. Nothing while no entry is selected.
std::optional<StampBlock> predef_use(const State &state);

} // namespace glintmark
