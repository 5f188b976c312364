#pragma once

#include <filesystem>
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

// Writes a temporary file beside the target and renames it over the target,
// so a reader never sees half a file and a failed write loses nothing.
class AtomicFileWriter final : public FileWriter {
public:
    FileResult write(const std::filesystem::path &path, std::string_view bytes) override;
};

// The writer the program uses unless a caller hands in another one.
FileWriter &default_file_writer();

} // namespace glintmark
