/*
 * Gives the message for a full list, measures how far a block's non-blank codes reach, and returns
 * the layout to composing without saving anything.
 */
#include "predef/predefeditor.h"

#include "predef/predeflibrary.h"

#include <algorithm>

namespace glintmark {

std::string list_full_message()
{
    return "The list of predefined characters is full: it holds " + std::to_string(kPredefEntries)
           + " characters, the most Glintmark can keep.";
}

Extent measure_extent(const BlockCodes &codes)
{
    Extent extent;
    for (int r = 0; r < kBlockRows; ++r) {
        int run = 0;
        // Each row is scanned from the right; its first non-blank column gives the row's run. A
        // lone code at row 2, column 4 (from 0) yields width 5, height 3.
        for (int c = kBlockColumns - 1; c >= 0; --c) {
            if (codes[r * kBlockColumns + c] != kBlankCode) {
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
