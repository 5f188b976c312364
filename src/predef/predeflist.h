#pragma once

#include "core/brush.h"
#include "core/picture.h"
#include "predef/gridview.h"
#include "predef/predef.h"

namespace glintmark {

class PredefLibrary;

// How the list window's preview shows a character: a glyph sizes its cell
// to the picture, a blank shows its border, a code without a picture stays
// empty without border; the labels give width and height.
GridView preview_of(const Predef &predef);

// The block a stamp of this character places: its codes, width and height,
// and the looks "Use" takes for them.
StampBlock stamp_of(const Predef &predef);

// What "Use" makes the brush: the selected entry, its pictures, codes, width
// and height together; selecting another entry later changes the preview
// only. Without a selection the stamp is blank and 0 x 0, placing nothing.
StampBlock predef_use(const PredefLibrary &library);

} // namespace glintmark
