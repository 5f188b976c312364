#pragma once

#include "core/state.h"

namespace glintmark {

// Palette picks: the glyph becomes the brush, with its code from the table.
void brush_set_special(State &state, int k); // k = 0..23
void brush_set_letter(State &state, int k);  // k = 0..90
// "NO PIC": the eraser. The brush code and pictures are kept for later.
void brush_set_eraser(State &state);
// Blanks the 40 predefined brush pictures.
void brush_predef_clear(State &state);

// Applies the brush to logo cell k (0..159) and rebuilds the scripts. Returns
// false when the click applied nothing (an unknown brush mode, a block that
// does not fit); then nothing changed and nothing was rebuilt.
bool field_click(State &state, int k);

// Stamps the brush's block (the character "Use" took: its pictures, codes
// and extent) with cell k as its top left corner. A block that would leave its row or the field is refused; nothing
// changes.
bool field_stamp(State &state, int k);

// Blanks all 160 logo cells and rebuilds the scripts ("Reset").
void field_reset(State &state);

} // namespace glintmark
