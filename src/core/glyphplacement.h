#pragma once

#include "core/block.h"
#include "core/cell.h"
#include "core/code.h"
#include "core/cursor.h"
#include "core/field.h"

#include <optional>
#include <span>

namespace glintmark {

// Where glyphs made from a picture go in the field. The window and the
// command line both place through these, so the same settings give the
// same logo.

// Placed with its top left corner at a cell (the keyboard cursor, the cell
// a picture was dropped on, --at), or centred in the whole field.
enum class PlaceAt { Corner, Centre };

// The cells a picture is made for: the selected block when there is one;
// else from `corner` to the field's right and bottom edges, or the whole
// field when centred. A corner outside the field is brought in first.
Selection picture_area(const std::optional<Selection> &selected, Cursor corner, PlaceAt at);

// The field with `codes` (area.width() x area.height(), row by row) laid
// into `area`, each code as a glyph brush would place it. Under the glyphs'
// blank cells the field keeps its cells when `blanks` skips them (the rule
// of "Keep the logo under blank cells", --over and "Skip Blank Cells").
// Nothing outside the area changes; codes of another count change nothing.
FieldCells lay_glyphs(const FieldCells &field, std::span<const Code> codes, Selection area, StampBlanks blanks);

// What blanks do when the user has not chosen: kept over a field that has
// work on it, written over an empty one.
StampBlanks default_picture_blanks(const FieldCells &field);

} // namespace glintmark
