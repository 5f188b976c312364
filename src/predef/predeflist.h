#pragma once

#include "core/picture.h"
#include "core/state.h"
#include "predef/gridview.h"
#include "predef/predef.h"

#include <array>

namespace glintmark {

class PredefLibrary;

// How the list window's preview shows a character: a glyph sizes its cell
// to the picture, a blank shows its border, a code without a picture stays
// empty without border; the labels give width and height.
GridView preview_of(const Predef &predef);

// The 40 looks a stamp of this character places, as "Use" takes them: the
// preview's pictures, every cell with its border shown, a glyph sizing its
// cell.
std::array<CellLook, kBlockCells> stamp_looks(const Predef &predef);

// "Use": the selected entry becomes the block stamp brush, its pictures,
// codes, width and height together; selecting another entry later changes
// the preview only. Without a selection the stamp is blank and 0 x 0.
void predef_use(State &state, const PredefLibrary &library);

} // namespace glintmark
