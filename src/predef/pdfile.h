#pragma once

#include "predef/pdformat.h"

#include <filesystem>

namespace glintmark {

// Reads and checks one .pd file. Only a regular file is read, and only its
// first kPdReadLimit bytes, so a device, a pipe or a huge file cannot stall
// or swamp the program. On failure the error says why, in words that fit
// after the file name ("not a regular file").
PdRead read_pd_file(const std::filesystem::path &path);

} // namespace glintmark
