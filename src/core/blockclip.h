#pragma once

#include "core/block.h"

#include <optional>
#include <string>
#include <string_view>

namespace glintmark {

// The clipboard type under which Glintmark keeps a block for itself.
inline constexpr const char *kBlockMimeType = "application/x-glintmark-block";

// A block as Glintmark puts it on the clipboard: the first line
// "glintmark-block 1", then "width height", then one line a cell, row by
// row: "code set index border width height" (the code and the look the cell
// shows, so a pasted block looks exactly as it was copied).
std::string block_to_clip(const Block &block);

// Reads it back. Nothing when the text is not such a block (a wrong first
// line, a size outside 1..40 x 1..4, too few cells or a value that is no
// number). A cell whose look cannot be shown (an unknown picture set, an
// index outside its set, a size outside 1 to 30000 twips) shows its code as
// a glyph brush would place it. Every code 0 to 255 is read as it is: a
// code the console would misread is refused by the paste, which names its
// cell (block_code_problem), so the clipboard's plain text is not pasted in
// its place.
std::optional<Block> block_from_clip(std::string_view text);

} // namespace glintmark
