/*
 * Holds an exclusive flock on a file for the lifetime of a FileLock object. take opens the file
 * without following links and locks it without waiting. It then checks that the locked descriptor
 * still names the file at the path. Moves hand the descriptor over and leave -1 behind, so only
 * one object ever closes it.
 */
#include "core/filelock.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace glintmark {

std::optional<FileLock> FileLock::take(const std::filesystem::path &path, bool create)
{
    // A few tries: the file may be removed by its last holder between the
    // open and the lock, and a lock on a removed file guards nothing.
    for (int attempt = 0; attempt < 5; ++attempt) {
        // O_NOFOLLOW refuses a symbolic link at the path, and O_NONBLOCK keeps the open itself
        // from waiting.
        const int flags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (create ? O_CREAT : 0);
        const int fd = ::open(path.c_str(), flags, 0644);
        if (fd < 0)
            return std::nullopt;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            // errno is saved across close, so the caller still sees why the lock failed:
            // EWOULDBLOCK when another holder has it.
            const int err = errno;
            ::close(fd);
            errno = err;
            return std::nullopt;
        }
        struct stat opened {}, named {};
        // A matching inode and device prove the path still names the locked file. Otherwise that
        // file was removed or replaced, and the next try opens whatever is there now.
        if (::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0
            && opened.st_ino == named.st_ino && opened.st_dev == named.st_dev)
            return FileLock(path, fd);
        ::close(fd);
        if (!create) {
            // Without create, a vanished file cannot come back, so another try would only fail at
            // the open.
            errno = ENOENT;
            return std::nullopt;
        }
    }
    // Five replaced files in a row are reported as if another holder had the lock.
    errno = EWOULDBLOCK;
    return std::nullopt;
}

FileLock::FileLock(FileLock &&other) noexcept
    : path_(std::move(other.path_)), fd_(std::exchange(other.fd_, -1))
{
}

FileLock &FileLock::operator=(FileLock &&other) noexcept
{
    if (this != &other) {
        release();
        path_ = std::move(other.path_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FileLock::~FileLock()
{
    release();
}

void FileLock::release()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

void FileLock::removeAndRelease()
{
    // The file is unlinked while the lock is still held, so a run that opens the path afterwards
    // finds it missing or new, never the old locked file.
    if (fd_ >= 0)
        ::unlink(path_.c_str());
    release();
}

} // namespace glintmark
