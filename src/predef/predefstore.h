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

// At most this many skipped files are named; the rest are counted.
constexpr std::size_t kSkippedNamed = 1000;

struct LoadReport {
    std::vector<SkippedFile> skipped; // the first kSkippedNamed, in list order
    std::size_t skipped_count = 0;    // all of them
    // A predefs folder that exists but could not be read: its path and why.
    std::string folder;
    std::string folder_error;
};

// Loads every sound character of `working_dir`/predefs into the store and the
// list, sorted by file name (case-insensitive, then byte order). Sets
// predefs_folder. Only regular files are read, each only up to a few KiB;
// damaged files are skipped so that entry i and slot i stay the same
// character. Names are listed and sorted without reading; files are read
// only until 101 characters are sound, the rest are skipped unread. The
// writer's temporary files are passed over. A missing folder gives an empty
// list and no word; an unreadable one is reported. Loading never throws.
LoadReport predef_load(State &state, const std::filesystem::path &working_dir);

// The short message counting the skipped files ("3 files in predefs were
// skipped."), or empty when nothing was skipped.
std::string skipped_files_message(const LoadReport &report);
// One line per named skipped file ("b.pd: width 12 is outside 0 to 10"),
// then "and N more" for those not named.
std::string skipped_files_details(const LoadReport &report);
// Which folder could not be read and why, or empty.
std::string folder_error_message(const LoadReport &report);

// Values 0 to 39 of the slot become 32, width and height 0.
void predef_reset(State &state, int slot);

// Whether the predefs folder holds an entry of exactly this name now.
bool predef_file_exists(const State &state, const std::string &file_name);

// Writes the work slot to predef_save_file(name) (creating the folder if
// needed), then
// brings the list and the store in line with the file:
// - the entry the editor is editing, when the name is its own, takes the
//   work slot's values;
// - otherwise the last entry of that name takes them, or a new entry is
//   appended;
// - the editor then keeps drawing in a slot that no entry uses.
// A failed write changes neither the store nor the list.
FileResult predef_write(State &state, const std::string &name,
                        FileWriter &writer = default_file_writer());

// The entry a save under `name` would change (the edited entry under its
// own name, else the last entry of that name), or -1 for a new entry.
int predef_save_entry(const State &state, const std::string &name);
// The file a save under `name` writes: the changed entry's own file, else
// `name`.pd.
std::string predef_save_file(const State &state, const std::string &name);

// The full path `name`.pd in the predefs folder.
std::filesystem::path predef_path(const State &state, const std::string &name);

} // namespace glintmark
