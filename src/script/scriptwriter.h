#pragma once

#include "core/atomicfile.h"
#include "script/script.h"

#include <filesystem>

namespace glintmark {

// The bytes of a saved logo script: the chosen text and one more CR LF.
std::string logo_script_bytes(const Scripts &scripts, Command command, NameChoice name);

// Writes the chosen script to `path`, replacing an existing file. A failure
// says why and leaves an existing file as it was.
FileResult write_logo_script(const std::filesystem::path &path, const Scripts &scripts,
                             Command command, NameChoice name,
                             FileWriter &writer = default_file_writer());

// The message shown after a successful save.
std::string logo_saved_message(const std::string &path);

} // namespace glintmark
