/*
 * Reads at most a limit of bytes from the start of a named file into a FileStart, or records why
 * not: the errno of a failed open, fstat or read, or the mode of a file that is not regular. A
 * scoped Descriptor closes the file on every return.
 */
#include "core/filereader.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace glintmark {

namespace {

// Closes the descriptor when read_file_start returns by any path; -1 means none was opened.
struct Descriptor {
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

int kernel_read_access(const std::filesystem::path &path)
{
    // errno is read only when faccessat fails, so success gives 0.
    return ::faccessat(AT_FDCWD, path.c_str(), R_OK, AT_EACCESS) == 0 ? 0 : errno;
}

FileStart read_file_start(const std::filesystem::path &path, std::size_t limit)
{
    FileStart file;
    Descriptor opened;
    opened.fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (opened.fd < 0) {
        file.error = errno;
        return file;
    }
    struct stat info {};
    if (::fstat(opened.fd, &info) != 0) {
        file.error = errno;
        return file;
    }
    if (!S_ISREG(info.st_mode)) {
        file.irregular = info.st_mode;
        return file;
    }
    file.size = static_cast<std::uint64_t>(info.st_size);

    // The buffer starts at the full limit and is trimmed to what arrived; reads may come back
    // short, so the loop goes on until limit bytes or end of file.
    file.bytes.assign(limit, '\0');
    std::size_t got = 0;
    while (got < file.bytes.size()) {
        const ssize_t n = ::read(opened.fd, file.bytes.data() + got, file.bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            file.error = errno;
            // A failed read drops any bytes already read.
            file.bytes.clear();
            return file;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    file.bytes.resize(got);
    return file;
}

} // namespace glintmark
