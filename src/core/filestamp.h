#pragma once

#include <cstdint>
#include <filesystem>

namespace glintmark {

// What a file was like when it was last read or written: enough to tell
// that another program has written it since (a new file renamed over it, a
// new size, a new modification time).
struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    bool operator==(const FileStamp &) const = default;
};

// The stamp of the file at `path` now (through links); `exists` is false
// when there is none.
FileStamp file_stamp(const std::filesystem::path &path);

} // namespace glintmark
