#include "core/atomicfile.h"

#include "core/fileerror.h"

#include <cerrno>
#include <cstring>
#include <random>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace glintmark {

namespace fs = std::filesystem;

namespace {

// Closes the descriptor and removes the temporary file unless released.
// `hold` keeps the kernel lock on the file until it is renamed or removed,
// after the descriptor written through is closed.
struct TempFile {
    int fd = -1;
    int hold = -1;
    std::string path;
    bool keep = false;
    ~TempFile()
    {
        if (fd >= 0)
            ::close(fd);
        if (!keep && !path.empty())
            ::unlink(path.c_str());
        if (hold >= 0)
            ::close(hold);
    }
};

constexpr std::string_view kRandomLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string random_temp_name()
{
    thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, kRandomLetters.size() - 1);
    std::string name(kTempPrefix);
    for (std::size_t i = 0; i < kTempRandomLength; ++i)
        name += kRandomLetters[pick(generator)];
    name += kTempSuffix;
    return name;
}

// Makes a new temporary file in `folder`. The name is short whatever the
// target's, so every name the file system accepts can be saved. A new file
// is opened with 0666 and the kernel applies the umask (and any default ACL)
// itself: the process's umask is never changed.
int open_temp(const fs::path &folder, mode_t mode, std::string &path)
{
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        path = (folder / random_temp_name()).string();
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        // Held until it is renamed or removed, so a later clean-up can tell
        // it from one a killed writer left.
        if (fd >= 0)
            ::flock(fd, LOCK_EX | LOCK_NB);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Makes the rename itself durable. A file system that cannot sync a folder
// (EINVAL) has nothing more to do.
void sync_folder(const fs::path &folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

std::size_t remove_stale_temporary_files(const fs::path &folder, fs::file_time_type now)
{
    std::size_t removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path path = it->path();
        if (!is_temporary_file_name(path.filename().string()))
            continue;
        std::error_code statEc;
        if (!fs::is_regular_file(fs::symlink_status(path, statEc)))
            continue;
        const fs::file_time_type written = fs::last_write_time(path, statEc);
        if (statEc || now - written < kStaleTemporaryAge)
            continue;
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        // A writer that still runs holds its file; the kernel let go of a
        // killed one's. The name must still lead to the file that was locked.
        struct stat opened {}, named {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0
            && ::lstat(path.c_str(), &named) == 0 && opened.st_ino == named.st_ino
            && opened.st_dev == named.st_dev && ::unlink(path.c_str()) == 0)
            ++removed;
        ::close(fd);
    }
    return removed;
}

int kernel_write_access(const fs::path &path)
{
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

bool is_temporary_file_name(std::string_view name)
{
    if (name.size() != kTempPrefix.size() + kTempRandomLength + kTempSuffix.size())
        return false;
    if (name.substr(0, kTempPrefix.size()) != kTempPrefix
        || name.substr(name.size() - kTempSuffix.size()) != kTempSuffix)
        return false;
    const std::string_view random = name.substr(kTempPrefix.size(), kTempRandomLength);
    return random.find_first_not_of(kRandomLetters) == std::string_view::npos;
}

FileResult AtomicFileWriter::write(const fs::path &requested, std::string_view bytes)
{
    if (requested.empty() || !requested.has_filename())
        return FileResult::failure("No file name was given.");

    // Writing a link writes the file it points to, as an ordinary write would.
    // A link to a missing file is refused: the link itself is never replaced.
    std::error_code ec;
    fs::path path = requested;
    if (fs::is_symlink(fs::symlink_status(path, ec))) {
        const fs::path target = fs::canonical(path, ec);
        if (ec) {
            if (ec.value() == ELOOP)
                return FileResult::failure("It is a link that leads round in a circle.");
            return FileResult::failure("It is a link to a file that does not exist; the link was left as it is.");
        }
        path = target;
    }

    const fs::file_status status = fs::status(path, ec);
    if (fs::is_directory(status))
        return FileResult::failure(file_error_text(EISDIR, FileAct::Write));
    if (fs::exists(status) && !fs::is_regular_file(status))
        return FileResult::failure("It is not a regular file.");

    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const fs::file_status folderStatus = fs::status(folder, ec);
    if (!fs::exists(folderStatus))
        return FileResult::failure(file_error_text(ENOENT, FileAct::Write));
    if (!fs::is_directory(folderStatus))
        return FileResult::failure("A file is in the way of the folder.");

    // A new file gets the usual permissions; a replaced file keeps its own,
    // and one this process may not write is refused as a plain write would.
    struct stat existing {};
    const bool replacing = ::stat(path.c_str(), &existing) == 0;
    if (replacing) {
        if (const int denied = probe_(path); denied != 0)
            return FileResult::failure(file_error_text(denied, FileAct::Write));
    }

    TempFile temp;
    temp.fd = open_temp(folder, replacing ? 0600 : 0666, temp.path);
    if (temp.fd < 0) {
        const int err = errno;
        temp.path.clear();
        return FileResult::failure(file_error_text(err, FileAct::Write));
    }
    temp.hold = ::fcntl(temp.fd, F_DUPFD_CLOEXEC, 0);
    if (replacing && ::fchmod(temp.fd, existing.st_mode & 07777) != 0)
        return FileResult::failure(file_error_text(errno, FileAct::Write));

    const char *data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(temp.fd, data, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return FileResult::failure(file_error_text(errno, FileAct::Write));
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(temp.fd) != 0)
        return FileResult::failure(file_error_text(errno, FileAct::Write));
    const int fd = temp.fd;
    temp.fd = -1;
    if (::close(fd) != 0)
        return FileResult::failure(file_error_text(errno, FileAct::Write));
    if (::rename(temp.path.c_str(), path.c_str()) != 0)
        return FileResult::failure(file_error_text(errno, FileAct::Write));
    temp.keep = true;
    sync_folder(folder);
    remove_stale_temporary_files(folder);
    return FileResult::success();
}

FileWriter &default_file_writer()
{
    static AtomicFileWriter writer;
    return writer;
}

} // namespace glintmark
