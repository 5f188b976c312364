#include "core/tool.h"

#include "core/drawing.h"
#include "core/translatable.h"

namespace glintmark {

namespace {

// What the brush puts into a cell, for the status line.
std::string_view brush_effect(const Brush &brush)
{
    if (std::holds_alternative<EraserBrush>(brush))
        return "blank";
    return "paint";
}

} // namespace

std::string_view tool_name(Tool tool)
{
    switch (tool) {
    case Tool::Brush:
        return GLINTMARK_TRANSLATE_NOOP("StepNames", "Brush");
    case Tool::Line:
        return GLINTMARK_TRANSLATE_NOOP("StepNames", "Line");
    case Tool::Rectangle:
        return GLINTMARK_TRANSLATE_NOOP("StepNames", "Rectangle");
    case Tool::FilledRectangle:
        return GLINTMARK_TRANSLATE_NOOP("StepNames", "Filled Rectangle");
    case Tool::Fill:
        return GLINTMARK_TRANSLATE_NOOP("StepNames", "Fill");
    case Tool::Pick:
        return GLINTMARK_TRANSLATE_NOOP("StepNames", "Pick");
    case Tool::Select:
        return GLINTMARK_TRANSLATE_NOOP("StepNames", "Select");
    }
    return {};
}

std::optional<Shape> tool_shape(Tool tool)
{
    switch (tool) {
    case Tool::Line:
        return Shape::Line;
    case Tool::Rectangle:
        return Shape::Rectangle;
    case Tool::FilledRectangle:
        return Shape::FilledRectangle;
    default:
        return std::nullopt;
    }
}

bool tool_works(Tool tool, const Brush &brush)
{
    if (tool_shape(tool) || tool == Tool::Fill)
        return draws_shapes(brush);
    return true;
}

std::string tool_status(Tool tool, const Brush &brush)
{
    const std::string name(tool_name(tool));
    if (!tool_works(tool, brush))
        return name + ": " + std::string(shape_refusal(brush));
    const std::string effect(brush_effect(brush));
    switch (tool) {
    case Tool::Brush:
        return name + ": a click or a drag " + effect + "s the cells under the pointer.";
    case Tool::Line:
        return name + ": drag from cell to cell to " + effect + " a line; Escape cancels.";
    case Tool::Rectangle:
        return name + ": drag from corner to corner to " + effect + " a rectangle's outline; Escape cancels.";
    case Tool::FilledRectangle:
        return name + ": drag from corner to corner to " + effect + " a whole rectangle; Escape cancels.";
    case Tool::Fill:
        return name + ": a click " + effect + "s the cells joined to it that hold its glyph.";
    case Tool::Pick:
        return name + ": a click makes the glyph under the pointer the brush.";
    case Tool::Select:
        return name + ": a click moves the cursor, a drag selects a block; nothing is painted.";
    }
    return name;
}

} // namespace glintmark
