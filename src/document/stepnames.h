#pragma once

#include "core/translatable.h"

#include <string_view>

namespace glintmark {

// The names of the steps, as the Edit menu shows them after "Undo" and
// "Redo"; the operation that makes a step gives it its name. The window
// translates them under "StepNames".
namespace step_name {
inline constexpr std::string_view kStroke = GLINTMARK_TRANSLATE_NOOP("StepNames", "Stroke");
inline constexpr std::string_view kErase = GLINTMARK_TRANSLATE_NOOP("StepNames", "Erase");
inline constexpr std::string_view kStamp = GLINTMARK_TRANSLATE_NOOP("StepNames", "Stamp");
inline constexpr std::string_view kTyping = GLINTMARK_TRANSLATE_NOOP("StepNames", "Typing");
inline constexpr std::string_view kCut = GLINTMARK_TRANSLATE_NOOP("StepNames", "Cut");
inline constexpr std::string_view kDelete = GLINTMARK_TRANSLATE_NOOP("StepNames", "Delete");
inline constexpr std::string_view kPaste = GLINTMARK_TRANSLATE_NOOP("StepNames", "Paste");
inline constexpr std::string_view kCentre = GLINTMARK_TRANSLATE_NOOP("StepNames", "Centre Logo");
inline constexpr std::string_view kShiftLeft = GLINTMARK_TRANSLATE_NOOP("StepNames", "Shift Left");
inline constexpr std::string_view kShiftRight = GLINTMARK_TRANSLATE_NOOP("StepNames", "Shift Right");
inline constexpr std::string_view kBigText = GLINTMARK_TRANSLATE_NOOP("StepNames", "Big Text");
inline constexpr std::string_view kPicture = GLINTMARK_TRANSLATE_NOOP("StepNames", "Picture");
inline constexpr std::string_view kReset = GLINTMARK_TRANSLATE_NOOP("StepNames", "Reset");
inline constexpr std::string_view kOptions = GLINTMARK_TRANSLATE_NOOP("StepNames", "Options");
inline constexpr std::string_view kOpen = GLINTMARK_TRANSLATE_NOOP("StepNames", "Open");
inline constexpr std::string_view kRestore = GLINTMARK_TRANSLATE_NOOP("StepNames", "Restore");
inline constexpr std::string_view kClear = GLINTMARK_TRANSLATE_NOOP("StepNames", "Clear"); // the editor's grid
inline constexpr std::string_view kFlipHorizontally = GLINTMARK_TRANSLATE_NOOP("StepNames", "Flip Horizontally");
inline constexpr std::string_view kFlipVertically = GLINTMARK_TRANSLATE_NOOP("StepNames", "Flip Vertically");
inline constexpr std::string_view kReplaceGlyph = GLINTMARK_TRANSLATE_NOOP("StepNames", "Replace Glyph");
// The drawing tools' steps take the tool's name (tool_name: "Line", "Fill").
} // namespace step_name

} // namespace glintmark
