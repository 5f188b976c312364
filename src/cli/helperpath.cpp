/*
 * Looks up helper programs by absolute path only: the running program's path is read from a link,
 * and the folders beside it are tried before the compiled-in installation folder.
 */
#include "cli/helperpath.h"

#include <system_error>
#include <vector>
#include <unistd.h>

#ifndef GLINTMARK_HELPER_DIR
#error "GLINTMARK_HELPER_DIR names the installed folder of the helper programs"
#endif

namespace glintmark::cli {

namespace fs = std::filesystem;

std::optional<fs::path> own_program(const fs::path &link)
{
    std::error_code ec;
    const fs::path self = fs::read_symlink(link, ec);
    // An unreadable or relative link gives nothing, so helper_path then tries only the installed
    // folder.
    if (ec || !self.is_absolute())
        return std::nullopt;
    return self;
}

std::optional<fs::path> helper_path(std::string_view name, const std::optional<fs::path> &self,
                                    const fs::path &installed)
{
    std::vector<fs::path> candidates;
    if (self) {
        const fs::path folder = self->parent_path();
        candidates.push_back(folder / name);
        candidates.push_back(folder / ".." / "libexec" / "glintmark" / name);
    }
    candidates.push_back(installed / name);
    for (const fs::path &candidate : candidates) {
        std::error_code ec;
        // A relative installed folder is skipped, not resolved against the current folder, and a
        // folder or non-executable file is passed over.
        if (candidate.is_absolute() && fs::is_regular_file(candidate, ec) && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return std::nullopt;
}

fs::path installed_helper_folder()
{
    return GLINTMARK_HELPER_DIR;
}

} // namespace glintmark::cli
