#pragma once

#include "core/geometry.h"
#include "core/state.h"

#include <string>

namespace glintmark {

struct Extent {
    int width = 0;
    int height = 0;
    bool operator==(const Extent &) const = default;
};

enum class EditorStart { Started, NoSelection, ListFull };

// The message shown when "New" or "Edit" finds the list full.
std::string list_full_message();

// The width (last non-space column, counted from 1, over all rows) and the
// height (last row holding a non-space cell, counted from 1).
Extent measure_extent(const BlockCodes &codes);
// "Return": back to the composing layout; nothing is saved.
void leave_editor(State &state);

} // namespace glintmark
