#pragma once

#include "core/atomicfile.h"
#include "script/script.h"

#include <filesystem>

namespace glintmark {

// The bytes of a saved logo script: the chosen text and one more CR LF.
std::string logo_script_bytes(const Scripts &scripts, Command command, NameChoice name);

// Why `script` (a text built for `command` and `name`) must not be written:
// it is not four lines of the command, the opening quote, 40 characters and
// the closing quote, or a row holds a code the console would misread ("Line
// 2, column 5: code 10 would end the console line."). Empty when it may be
// written.
std::string logo_script_fault(std::string_view script, Command command, NameChoice name);

// Writes the chosen script to `path`, replacing an existing file. A failure
// says why and leaves an existing file as it was; a script with a fault is
// refused before anything is written.
FileResult write_logo_script(const std::filesystem::path &path, const Scripts &scripts,
                             Command command, NameChoice name,
                             FileWriter &writer = default_file_writer());
// The same for the script of `codes`.
FileResult write_logo_script(const std::filesystem::path &path, const FieldCodes &codes,
                             Command command, NameChoice name,
                             FileWriter &writer = default_file_writer());

// The message shown after a successful save.
std::string logo_saved_message(const std::string &path);

} // namespace glintmark
