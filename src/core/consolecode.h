#pragma once

#include "core/code.h"

#include <optional>
#include <string>
#include <string_view>

namespace glintmark {

// What the game's console does with a byte of a script line decides which
// codes can stand between the quotes of a say text. A line break (10) ends
// the command line, a double quote (34) ends the quoted text and the rest of
// the line is run as commands, and a zero byte (0) ends the text. A carriage
// return (13) belongs only right after the opening quote of a script without
// name: in a cell it would make the script's lines ambiguous. Every other
// code, 1 to 255, is a character of the console set.
//
// Why `code` can never stand in a say text, as words that follow the code
// ("would end the console line"), or nothing when it can.
std::optional<std::string_view> console_code_problem(Code code);

// "code 10 would end the console line"; empty when the code can stand in a
// say text.
std::string console_code_refusal(Code code);

} // namespace glintmark
