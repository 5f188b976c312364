/*
 * Describes each tool for the menu, the shortcuts and the status line, and routes drags to the
 * writers that draw them. `tool_refusal` is the one test of whether a tool works with a brush;
 * `tool_works` and `tool_status` are built on it. `drag_writes` sends the Frame to `frame_writes`
 * and, through `tool_shape`, the three shape tools to `shape_writes`.
 */
#include "core/tool.h"

#include "core/drawing.h"
#include "core/framepieces.h"
#include "core/translatable.h"

namespace glintmark {

namespace {

// What the brush puts into a cell, for the status line.
std::string_view brush_effect(const Brush &brush)
{
    // Only the eraser blanks; every other brush, a stamp included, is said to paint.
    if (std::holds_alternative<EraserBrush>(brush))
        return "blank";
    return "paint";
}

// The frame set the brush picks; none for the eraser and a stamp.
std::optional<FrameSet> brush_frame_set(const Brush &brush)
{
    // A glyph brush picks the frame set frame_set_of finds for its code, if any; other brushes
    // pick none.
    if (const auto *glyph = std::get_if<GlyphBrush>(&brush))
        return frame_set_of(glyph->code);
    return std::nullopt;
}

} // namespace

int tool_digit(Tool tool)
{
    // The digits follow the enumeration except the Frame: listed fifth, it takes 8, so Fill, Pick
    // and Select keep 5 to 7.
    switch (tool) {
    case Tool::Brush:
        return 1;
    case Tool::Line:
        return 2;
    case Tool::Rectangle:
        return 3;
    case Tool::FilledRectangle:
        return 4;
    case Tool::Fill:
        return 5;
    case Tool::Pick:
        return 6;
    case Tool::Select:
        return 7;
    case Tool::Frame:
        return 8;
    }
    return 0;
}

std::string_view tool_name(Tool tool)
{
    switch (tool) {
    case Tool::Brush:
        // The English text is returned as is, marked under the StepNames context for the window to
        // translate.
        return GLINTMARK_TRANSLATE_NOOP("StepNames", "Brush");
    case Tool::Line:
        return GLINTMARK_TRANSLATE_NOOP("StepNames", "Line");
    case Tool::Rectangle:
        return GLINTMARK_TRANSLATE_NOOP("StepNames", "Rectangle");
    case Tool::FilledRectangle:
        return GLINTMARK_TRANSLATE_NOOP("StepNames", "Filled Rectangle");
    case Tool::Frame:
        return GLINTMARK_TRANSLATE_NOOP("StepNames", "Frame");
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
    return tool_refusal(tool, brush).empty();
}

std::string_view tool_refusal(Tool tool, const Brush &brush)
{
    if (tool == Tool::Frame) {
        // The eraser and a glyph of a frame set are accepted; a stamp or a glyph in no set is
        // refused.
        if (std::holds_alternative<EraserBrush>(brush) || brush_frame_set(brush))
            return {};
        return "A frame is drawn with the pieces of the bar or the slot: pick one of them, or NO PIC, first.";
    }
    // The shape tools and Fill share shape_refusal; Brush, Pick and Select work with any brush.
    if (tool_shape(tool) || tool == Tool::Fill)
        return shape_refusal(brush);
    return {};
}

std::vector<CellWrite> drag_writes(Tool tool, const FieldCells &cells, const Brush &brush, int from, int to)
{
    if (tool == Tool::Frame)
        return frame_writes(cells, brush, from, to);
    // Fill, Brush, Pick and Select have no shape, so their drags write nothing here.
    if (const std::optional<Shape> shape = tool_shape(tool))
        return shape_writes(cells, brush, *shape, from, to);
    return {};
}

std::string tool_status(Tool tool, const Brush &brush)
{
    const std::string name(tool_name(tool));
    if (!tool_works(tool, brush))
        return name + ": " + std::string(tool_refusal(tool, brush));
    const std::string effect(brush_effect(brush));
    switch (tool) {
    case Tool::Brush:
        // The effect word takes an "s", so "paint" reads "paints" and "blank" reads "blanks".
        return name + ": a click or a drag " + effect + "s the cells under the pointer.";
    case Tool::Line:
        return name + ": drag from cell to cell to " + effect + " a line; Escape cancels.";
    case Tool::Rectangle:
        return name + ": drag from corner to corner to " + effect + " a rectangle's outline; Escape cancels.";
    case Tool::FilledRectangle:
        return name + ": drag from corner to corner to " + effect + " a whole rectangle; Escape cancels.";
    case Tool::Frame:
        // A glyph brush names its frame set; the eraser, the only other brush the Frame accepts,
        // blanks the outline.
        if (const std::optional<FrameSet> set = brush_frame_set(brush)) {
            return name + ": drag from corner to corner to paint a frame of the " + std::string(frame_set_name(*set)) +
                   "'s pieces; Escape cancels.";
        }
        return name + ": drag from corner to corner to blank a frame's outline; Escape cancels.";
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
