#pragma once

#include "core/picture.h"
#include "predef/predefdraft.h"
#include "predef/predeflibrary.h"

#include <array>

namespace glintmark {

// The two frames of the overwrite question: "Original" in 0 to 39, "New"
// in 40 to 79.
using CompareView = std::array<CellLook, 2 * kBlockCells>;

// Everything about predefined characters a window holds: the library with
// its selection and preview, the editor's draft, and the overwrite question
// while it is open.
struct PredefWorkspace {
    PredefLibrary library;
    PredefDraft draft;
    bool confirming = false;
    CompareView compare{};
};

} // namespace glintmark
