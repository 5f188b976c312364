#include "core/atomicfile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace glintmark {

namespace fs = std::filesystem;

namespace {

std::string reason(int err)
{
    switch (err) {
    case ENOENT:
    case ENOTDIR:
        return "The folder does not exist.";
    case EACCES:
    case EPERM:
        return "Permission denied: the folder or file is not writable.";
    case EROFS:
        return "The file system is read-only.";
    case EISDIR:
        return "A folder of that name is in the way.";
    case ENOSPC:
    case EDQUOT:
        return "The disk is full.";
    case ENAMETOOLONG:
        return "The file name is too long.";
    default:
        return std::strerror(err);
    }
}

// Closes the descriptor and removes the temporary file unless released.
struct TempFile {
    int fd = -1;
    std::string path;
    bool keep = false;
    ~TempFile()
    {
        if (fd >= 0)
            ::close(fd);
        if (!keep && !path.empty())
            ::unlink(path.c_str());
    }
};

} // namespace

FileResult AtomicFileWriter::write(const fs::path &requested, std::string_view bytes)
{
    if (requested.empty() || !requested.has_filename())
        return FileResult::failure("No file name was given.");

    // Writing a link writes the file it points to, as an ordinary write would.
    std::error_code ec;
    fs::path path = requested;
    if (fs::is_symlink(path, ec)) {
        const fs::path target = fs::weakly_canonical(path, ec);
        if (!ec)
            path = target;
    }

    const fs::file_status status = fs::status(path, ec);
    if (fs::is_directory(status))
        return FileResult::failure(reason(EISDIR));
    if (fs::exists(status) && !fs::is_regular_file(status))
        return FileResult::failure("It is not a regular file.");

    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const fs::file_status folderStatus = fs::status(folder, ec);
    if (!fs::exists(folderStatus))
        return FileResult::failure(reason(ENOENT));
    if (!fs::is_directory(folderStatus))
        return FileResult::failure("A file is in the way of the folder.");

    // A new file gets the usual permissions; a replaced file keeps its own.
    mode_t mode = 0666;
    struct stat existing {};
    const bool replacing = ::stat(path.c_str(), &existing) == 0;
    if (replacing)
        mode = existing.st_mode & 07777;

    TempFile temp;
    temp.path = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    temp.fd = ::mkstemp(temp.path.data());
    if (temp.fd < 0) {
        const int err = errno;
        temp.path.clear();
        return FileResult::failure(reason(err));
    }
    if (replacing) {
        ::fchmod(temp.fd, mode);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(temp.fd, mode & ~mask);
    }

    const char *data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(temp.fd, data, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return FileResult::failure(reason(errno));
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(temp.fd) != 0)
        return FileResult::failure(reason(errno));
    const int fd = temp.fd;
    temp.fd = -1;
    if (::close(fd) != 0)
        return FileResult::failure(reason(errno));
    if (::rename(temp.path.c_str(), path.c_str()) != 0)
        return FileResult::failure(reason(errno));
    temp.keep = true;
    return FileResult::success();
}

FileWriter &default_file_writer()
{
    static AtomicFileWriter writer;
    return writer;
}

} // namespace glintmark
