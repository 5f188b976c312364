#include "predef/pdfile.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace glintmark {

namespace {

PdRead refuse(std::string why)
{
    PdRead read;
    read.error = std::move(why);
    return read;
}

struct Descriptor {
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

std::string cannot_read(int err)
{
    switch (err) {
    case EACCES:
    case EPERM:
        return "it may not be read (permission denied)";
    case ENOENT:
        return "it is gone";
    default:
        return std::string("it cannot be read: ") + std::strerror(err);
    }
}

} // namespace

PdRead read_pd_file(const std::filesystem::path &path)
{
    try {
        Descriptor file;
        // Non-blocking, so that opening a pipe put in the folder returns at
        // once; the fstat below then turns it away.
        file.fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (file.fd < 0)
            return refuse(cannot_read(errno));
        struct stat info {};
        if (::fstat(file.fd, &info) != 0)
            return refuse(cannot_read(errno));
        if (!S_ISREG(info.st_mode))
            return refuse("not a regular file");

        std::string bytes(kPdReadLimit, '\0');
        std::size_t got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(file.fd, bytes.data() + got, bytes.size() - got);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return refuse(cannot_read(errno));
            }
            if (n == 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        bytes.resize(got);

        PdRead read = parse_pd(bytes);
        const bool truncated = got == kPdReadLimit && info.st_size > static_cast<off_t>(kPdReadLimit);
        if (!read.predef && truncated) {
            read.error = "its first " + std::to_string(kPdReadLimit) + " bytes do not hold "
                         + std::to_string(kPredefValues) + " values (" + read.error + ")";
        }
        return read;
    } catch (const std::bad_alloc &) {
        return refuse("out of memory");
    }
}

} // namespace glintmark
