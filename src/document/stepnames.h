#pragma once

#include <string_view>

namespace glintmark {

// The names of the steps, as the Edit menu shows them after "Undo" and
// "Redo"; the operation that makes a step gives it its name.
namespace step_name {
inline constexpr std::string_view kStroke = "Stroke";
inline constexpr std::string_view kErase = "Erase";
inline constexpr std::string_view kStamp = "Stamp";
inline constexpr std::string_view kTyping = "Typing";
inline constexpr std::string_view kCut = "Cut";
inline constexpr std::string_view kDelete = "Delete";
inline constexpr std::string_view kPaste = "Paste";
inline constexpr std::string_view kCentre = "Centre Logo";
inline constexpr std::string_view kShiftLeft = "Shift Left";
inline constexpr std::string_view kShiftRight = "Shift Right";
inline constexpr std::string_view kBigText = "Big Text";
inline constexpr std::string_view kPicture = "Picture";
inline constexpr std::string_view kReset = "Reset";
inline constexpr std::string_view kOptions = "Options";
inline constexpr std::string_view kOpen = "Open";
inline constexpr std::string_view kRestore = "Restore";
inline constexpr std::string_view kClear = "Clear"; // the editor's grid
inline constexpr std::string_view kFlipHorizontally = "Flip Horizontally";
inline constexpr std::string_view kFlipVertically = "Flip Vertically";
inline constexpr std::string_view kReplaceGlyph = "Replace Glyph";
// The drawing tools' steps take the tool's name (tool_name: "Line", "Fill").
} // namespace step_name

} // namespace glintmark
