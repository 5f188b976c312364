#pragma once

// Reading the start of a small file the program is given by name: a logo
// script to open, a predefined character in its folder.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include <sys/types.h>

namespace glintmark {

// What reading a file came to: its first bytes, or why there are none.
struct FileStart {
    // errno of the open, fstat or read that failed; 0 when none failed.
    int error = 0;
    // The kind (st_mode) of a file that is no regular file; 0 for a regular
    // one.
    mode_t irregular = 0;
    // The size the open file had.
    std::uint64_t size = 0;
    // At most the limit's worth of bytes from its start.
    std::string bytes;

    bool ok() const { return error == 0 && irregular == 0; }
};

// Opens `path` without blocking (a pipe returns at once) and without making
// it the controlling terminal, turns away anything but a regular file (seen
// on the open file, so a name swapped after a look cannot slip through),
// and reads up to `limit` bytes, going on after an interrupted read.
FileStart read_file_start(const std::filesystem::path &path, std::size_t limit);

// Asks whether this process may read `path` (a file, or a folder to list):
// 0 when it may, else the errno a plain open for reading would give
// (EACCES, ENOENT, ...).
using ReadAccessProbe = std::function<int(const std::filesystem::path &)>;

// The probe the readers use by default: the kernel's own answer for the
// process's effective user (faccessat with AT_EACCESS).
int kernel_read_access(const std::filesystem::path &path);

} // namespace glintmark
