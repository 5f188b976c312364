#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace glintmark {

// The XDG base directory variables the search reads, as the environment
// gives them (empty when unset).
struct DataEnvironment {
    std::string home;      // HOME
    std::string data_home; // XDG_DATA_HOME
    std::string data_dirs; // XDG_DATA_DIRS

    // The variables of this process.
    static DataEnvironment current();
};

// The user's own data folder: $XDG_DATA_HOME, or ~/.local/share when it is
// unset or not an absolute path.
std::filesystem::path user_data_folder(const DataEnvironment &environment);
// The shared data folders, in order: the absolute entries of
// $XDG_DATA_DIRS (each once), or /usr/local/share and /usr/share when it is
// unset or holds none.
std::vector<std::filesystem::path> system_data_folders(const DataEnvironment &environment);

// Where the predefined characters are read from and where they are saved.
struct PredefSearch {
    // The folders that exist, in order: a character in an earlier folder
    // hides one of the same name in a later folder.
    std::vector<std::filesystem::path> folders;
    // Where "Save" writes: the first folder of the search when that is the
    // working folder's own predefs, else the user's
    // $XDG_DATA_HOME/glintmark/predefs (made on the first save). Never a
    // shared data folder.
    std::filesystem::path save_folder;
};

// The search from `working_dir`: its `predefs` folder, then the user's
// glintmark/predefs, then each shared data folder's glintmark/predefs (the
// installed starter set); each folder once, only those that exist.
PredefSearch predef_search(const std::filesystem::path &working_dir, const DataEnvironment &environment);

// Only `folder`: `--predefs DIR`, and a working folder's predefs alone.
PredefSearch single_folder(const std::filesystem::path &folder);

// The folder name below a data folder: glintmark/predefs.
std::filesystem::path predefs_below_data_folder();

} // namespace glintmark
