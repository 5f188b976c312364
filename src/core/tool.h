#pragma once

#include "core/brush.h"
#include "core/field.h"
#include "core/shapes.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glintmark {

// What a press on the logo field does. Brush is the designed click and
// stroke and the tool at start.
enum class Tool { Brush, Line, Rectangle, FilledRectangle, Frame, Fill, Pick, Select };

// In menu order: the Frame sits beside the rectangles.
constexpr std::array<Tool, 8> kTools{Tool::Brush, Tool::Line, Tool::Rectangle, Tool::FilledRectangle,
                                     Tool::Frame, Tool::Fill, Tool::Pick, Tool::Select};

// The digit of the tool's Ctrl+digit: Ctrl+1 to Ctrl+7 as they always were
// (Brush to Select without the Frame), and Ctrl+8 for the Frame.
int tool_digit(Tool tool);

// "Brush", "Line", "Rectangle", "Filled Rectangle", "Frame", "Fill", "Pick",
// "Select".
std::string_view tool_name(Tool tool);

// The shape a press, drag and release draws; none for the other tools.
std::optional<Shape> tool_shape(Tool tool);

// Whether the tool works with this brush: the shapes and Fill paint with a
// glyph or the eraser only; the Frame with a piece of a frame set (which
// picks the set) or the eraser; the others work with any brush.
bool tool_works(Tool tool, const Brush &brush);

// Why the tool does nothing with this brush, for the status line; empty
// when it works.
std::string_view tool_refusal(Tool tool, const Brush &brush);

// What a drag of a drawing tool (a shape or the Frame) from cell `from` to
// cell `to` writes into the field: only the cells it changes, so the writes
// are also the drag's preview. Nothing for the other tools or a brush the
// tool refuses.
std::vector<CellWrite> drag_writes(Tool tool, const FieldCells &cells, const Brush &brush, int from, int to);

// The status line for the tool: its name and what a click will do with this
// brush, or why it does nothing. A stamp armed with the Brush tool has words
// of its own, said by the field's tools (document/fieldtools.h).
std::string tool_status(Tool tool, const Brush &brush);

} // namespace glintmark
