#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace glintmark {

// The outcome of a file operation: success, or a failure with a reason a
// user can read.
struct FileResult {
    bool ok = true;
    std::string error;

    static FileResult success() { return {}; }
    static FileResult failure(std::string why) { return {false, std::move(why)}; }
    explicit operator bool() const { return ok; }
};

// Where the model writes whole files. The real one writes safely; tests hand
// in writers that fail on purpose.
class FileWriter {
public:
    virtual ~FileWriter() = default;
    // Replaces the file at `path` with exactly `bytes`. On failure an existing
    // file at that path is left as it was.
    virtual FileResult write(const std::filesystem::path &path, std::string_view bytes) = 0;
};

// Asks whether this process may write an existing file: 0 when it may, else
// the errno a plain open for writing would give (EACCES, EROFS, ...).
using WriteAccessProbe = std::function<int(const std::filesystem::path &)>;

// The probe the writer uses by default: the kernel's own answer for the
// process's effective user (faccessat with AT_EACCESS).
int kernel_write_access(const std::filesystem::path &path);

// The prefix of the writer's temporary files. Together with the fixed length
// and the ".tmp" end, a name of this shape is never a saved file, so a
// folder listing can pass over it.
inline constexpr std::string_view kTempPrefix = ".glintmark-";
inline constexpr std::string_view kTempSuffix = ".tmp";
inline constexpr std::size_t kTempRandomLength = 6;

// Whether `file_name` has the shape of the writer's temporary files
// (".glintmark-" + 6 letters or digits + ".tmp").
bool is_temporary_file_name(std::string_view file_name);

// A temporary file older than this was left by a writer that was killed,
// unless a running writer still holds it.
inline constexpr std::chrono::seconds kStaleTemporaryAge{60};

// Removes the writer's temporary files in `folder` that were last written
// before `now - kStaleTemporaryAge` and that no writer holds (each writer
// holds a kernel lock on its temporary file until it is renamed). Other
// files are never touched. Returns how many were removed.
std::size_t remove_stale_temporary_files(
    const std::filesystem::path &folder,
    std::filesystem::file_time_type now = std::filesystem::file_time_type::clock::now());


// Writes a short temporary file beside the target and renames it over the
// target, so a reader never sees half a file and a failed write loses
// nothing. A file this process may not write is refused, as a plain write
// would refuse it; a link is written through to the file it points to, and a
// link to a missing file is refused. After a write, temporary files that an
// earlier, killed writer left in the folder are cleared away.
class AtomicFileWriter final : public FileWriter {
public:
    AtomicFileWriter() = default;
    // Tests hand in a probe that answers as a user who is not root would.
    explicit AtomicFileWriter(WriteAccessProbe probe) : probe_(std::move(probe)) {}
    FileResult write(const std::filesystem::path &path, std::string_view bytes) override;

private:
    WriteAccessProbe probe_ = kernel_write_access;
};

// The writer the program uses unless a caller hands in another one.
FileWriter &default_file_writer();

} // namespace glintmark
