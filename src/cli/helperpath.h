#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace glintmark::cli {

// Where the front finds the programs it hands a command over to. Only by an
// absolute path: beside the running program or in ../libexec/glintmark from
// it (as /proc/self/exe tells), else in the installation folder compiled in.
// Never a bare name, which execv would take from the current folder, and
// never the PATH.

// The running program's own absolute path, read from `link` (the seam: a
// test hands in a link that does not exist, as in a sandbox that hides
// /proc); nothing when it cannot be read or is not absolute.
std::optional<std::filesystem::path> own_program(const std::filesystem::path &link = "/proc/self/exe");

// The helper `name`: beside `self`, then in `self`'s ../libexec/glintmark,
// then in `installed`; the first that is an executable file with an
// absolute path. Nothing when none is.
std::optional<std::filesystem::path> helper_path(std::string_view name,
                                                 const std::optional<std::filesystem::path> &self,
                                                 const std::filesystem::path &installed);

// The folder an installation keeps the helpers in.
std::filesystem::path installed_helper_folder();

} // namespace glintmark::cli
