#pragma once

#include "core/atomicfile.h"
#include "core/state.h"

#include <filesystem>
#include <string>
#include <vector>

namespace glintmark {

// A file of the predefs folder that was not loaded, and why.
struct SkippedFile {
    std::string file_name;
    std::string reason;
    bool operator==(const SkippedFile &) const = default;
};

struct LoadReport {
    std::vector<SkippedFile> skipped;
};

// Loads every sound character of `working_dir`/predefs into the store and the
// list, sorted by file name (case-insensitive, then byte order). Sets
// predefs_folder. Only regular files are read, each only up to a few KiB;
// damaged files are skipped so that entry i and slot i stay the same
// character; past 101 characters the rest are skipped. A missing folder gives
// an empty list. Loading never throws.
LoadReport predef_load(State &state, const std::filesystem::path &working_dir);

// The message naming the skipped files, or empty when nothing was skipped.
std::string skipped_files_message(const LoadReport &report);

// Values 0 to 39 of the slot become 32, width and height 0.
void predef_reset(State &state, int slot);

// Whether the predefs folder holds an entry of exactly this name now.
bool predef_file_exists(const State &state, const std::string &file_name);

// Writes the work slot as `name`.pd (creating the folder if needed), then
// brings the list and the store in line with the file:
// - the entry the editor is editing, when the name is its own, takes the
//   work slot's values;
// - otherwise the last entry of that name takes them, or a new entry is
//   appended;
// - the editor then keeps drawing in a slot that no entry uses.
// A failed write changes neither the store nor the list.
FileResult predef_write(State &state, const std::string &name,
                        FileWriter &writer = default_file_writer());

// The full path of a character's file.
std::filesystem::path predef_path(const State &state, const std::string &name);

} // namespace glintmark
