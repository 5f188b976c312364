#pragma once

#include "predef/gridview.h"
#include "predef/predef.h"

#include <optional>

namespace glintmark {

// What the character editor works on: a drawing with its name (the name
// box), the grid as the user sees it, and the entry it was started from, if
// any. It is not an entry of the list until it is saved.
struct PredefDraft {
    Predef predef{"testing"};
    GridView grid;
    std::optional<int> edits; // the list entry "Edit" started from

    bool operator==(const PredefDraft &) const = default;
};

} // namespace glintmark
