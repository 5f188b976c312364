#pragma once

#include <filesystem>
#include <optional>

namespace glintmark {

// A kernel lock (flock) on a small file: held while the object lives, and let
// go by the kernel when the process ends, however it ends. So a lock file a
// dead run left behind is free whatever process number it once named, also
// when a new run has that number; and two locks taken in one process on one
// file exclude each other like two runs do.
class FileLock {
public:
    // Takes the lock on the file at `path`, making the file when it is
    // missing and `create` is set. Nothing when another holder has it, or
    // when the file is missing and cannot (or may not) be made; errno says
    // which (EWOULDBLOCK for a holder).
    static std::optional<FileLock> take(const std::filesystem::path &path, bool create = true);

    FileLock(FileLock &&other) noexcept;
    FileLock &operator=(FileLock &&other) noexcept;
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;
    // Lets go; the file stays.
    ~FileLock();

    const std::filesystem::path &path() const { return path_; }
    // Removes the lock file, then lets go: nobody can take a lock on the
    // old file after it is gone.
    void removeAndRelease();

private:
    FileLock(std::filesystem::path path, int fd) : path_(std::move(path)), fd_(fd) {}
    void release();

    std::filesystem::path path_;
    int fd_ = -1;
};

} // namespace glintmark
