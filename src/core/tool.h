#pragma once

#include "core/brush.h"
#include "core/shapes.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace glintmark {

// What a press on the logo field does. Brush is the designed click and
// stroke and the tool at start.
enum class Tool { Brush, Line, Rectangle, FilledRectangle, Fill, Pick, Select };

// In menu order, the order of Ctrl+1 to Ctrl+7.
constexpr std::array<Tool, 7> kTools{Tool::Brush, Tool::Line, Tool::Rectangle, Tool::FilledRectangle,
                                     Tool::Fill, Tool::Pick, Tool::Select};

// "Brush", "Line", "Rectangle", "Filled Rectangle", "Fill", "Pick", "Select".
std::string_view tool_name(Tool tool);

// The shape a press, drag and release draws; none for the other tools.
std::optional<Shape> tool_shape(Tool tool);

// Whether the tool works with this brush: the shapes and Fill paint with a
// glyph or the eraser only; the others work with any brush.
bool tool_works(Tool tool, const Brush &brush);

// The status line for the tool: its name and what a click will do with this
// brush, or why it does nothing. A stamp armed with the Brush tool has words
// of its own, said by the field's tools (document/fieldtools.h).
std::string tool_status(Tool tool, const Brush &brush);

} // namespace glintmark
