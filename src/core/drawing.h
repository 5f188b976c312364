#pragma once

#include "core/block.h"
#include "core/brush.h"
#include "core/field.h"
#include "core/shapes.h"

#include <span>
#include <string_view>
#include <vector>

namespace glintmark {

// What the drawing tools write into the logo field. Each operation returns
// only the writes that change a cell, so the writes are also the preview of
// the cells that would change, and the document applies them as one step.

// Shapes, Fill and Replace Glyph paint with a glyph or blank with the
// eraser; a character stamp covers a whole block and draws none of them.
bool draws_shapes(const Brush &brush);
// The status line's reason why they do nothing with this brush; empty when
// they work.
std::string_view shape_refusal(const Brush &brush);

// The brush at each target cell, as a click places it; cells it would not
// change are left out. Nothing with a stamp brush.
std::vector<CellWrite> paint_writes(const FieldCells &cells, const Brush &brush,
                                    std::span<const int> targets);

// A shape from the pressed cell to the released one, painted with the brush.
std::vector<CellWrite> shape_writes(const FieldCells &cells, const Brush &brush, Shape shape,
                                    int from, int to);

// Frame: a frame between the two corner cells drawn with the pieces of the
// set the brush's glyph is a piece of, each placed as a click with that
// piece would place it; the eraser blanks the frame's outline. Nothing with
// a glyph of no frame set or a stamp.
std::vector<CellWrite> frame_writes(const FieldCells &cells, const Brush &brush, int from, int to);

// Fill: the 4-connected region of cells holding the clicked cell's code gets
// the brush's glyph (the eraser blanks it). A brush that places the code the
// region already holds writes nothing.
std::vector<CellWrite> fill_writes(const FieldCells &cells, const Brush &brush, int k);

// Replace Glyph: every cell of the area holding `code` gets the brush's
// glyph (the eraser blanks them). For the whole logo pass
// whole_field_selection(). A brush that places `code` itself writes nothing.
std::vector<CellWrite> replace_writes(const FieldCells &cells, const Brush &brush, Code code,
                                      Selection area);

} // namespace glintmark
