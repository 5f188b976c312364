#include "core/state.h"

namespace glintmark {

void state_init(State &state)
{
    state.logo_cells.fill("32");
    state.field.fill(blank_cell());
    state.glyph_codes = make_glyph_codes();
    static const Scripts blank = blank_scripts();
    state.scripts = blank;
}

} // namespace glintmark
