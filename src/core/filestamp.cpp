/*
 * Snapshots a path through stat, following links, as device, inode, size and modification time in
 * nanoseconds; a failed stat returns the default stamp, with exists false.
 */
#include "core/filestamp.h"

#include <sys/stat.h>

namespace glintmark {

FileStamp file_stamp(const std::filesystem::path &path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return {};
    return {true, static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::int64_t>(info.st_size),
            static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

} // namespace glintmark
