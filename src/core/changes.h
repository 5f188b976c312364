#pragma once

#include "core/geometry.h"

#include <bit>
#include <bitset>
#include <cstdint>

namespace glintmark {

// What an operation changed, so a view redraws only that.
struct Changes {
    std::bitset<kFieldCells> cells; // logo field cells
    bool scripts = false;
    bool options = false; // the logo's options ("Say"/"Say_Team", "Ignore Name")
    bool brush = false;
    bool list = false;
    bool preview = false;
    bool editor = false;
    bool layout = false;
    bool modified = false; // the unsaved-change mark or the undo/redo state
    bool status = false;   // the status line

    // Calls f(k) for each changed cell k, in order; a word at a time, so a
    // click's one cell costs no walk over all 160.
    template <class F>
    void forEachCell(F f) const
    {
        constexpr int kWord = 64;
        const std::bitset<kFieldCells> word(~std::uint64_t{0});
        for (int base = 0; base < kFieldCells; base += kWord) {
            std::uint64_t bits = ((cells >> base) & word).to_ullong();
            while (bits) {
                f(base + std::countr_zero(bits));
                bits &= bits - 1;
            }
        }
    }

    bool any() const
    {
        return cells.any() || scripts || options || brush || list || preview || editor || layout || modified
               || status;
    }
    Changes &operator|=(const Changes &o)
    {
        cells |= o.cells;
        scripts |= o.scripts;
        options |= o.options;
        brush |= o.brush;
        list |= o.list;
        preview |= o.preview;
        editor |= o.editor;
        layout |= o.layout;
        modified |= o.modified;
        status |= o.status;
        return *this;
    }
};

} // namespace glintmark
