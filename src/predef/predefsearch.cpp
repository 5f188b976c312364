/*
 * Works out which predefs folders exist and where saves go, following the XDG base directory
 * layout. DataEnvironment::current reads the three variables, and user_data_folder and
 * system_data_folders turn them into data folders. predef_search puts the working folder's own
 * predefs first, then glintmark/predefs below each data folder, keeps each existing folder once,
 * and picks the save folder. single_folder builds the same result for one given folder. Every
 * folder passes through clean, so that comparisons see one spelling.
 */
#include "predef/predefsearch.h"

#include <cstdlib>
#include <string_view>
#include <system_error>

namespace glintmark {

namespace fs = std::filesystem;

namespace {

std::string variable(const char *name)
{
    // An unset variable reads as empty, and the callers treat that like a relative value.
    const char *value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

bool is_absolute(std::string_view path)
{
    return !path.empty() && path.front() == '/';
}

// A folder as a path without a trailing separator, so equal folders compare
// equal.
fs::path clean(const fs::path &folder)
{
    // "/usr/share/" normalises to a path with an empty file name, and dropping that gives
    // "/usr/share". The root "/" is kept as it is.
    fs::path normal = folder.lexically_normal();
    if (!normal.has_filename() && normal.has_parent_path() && normal != normal.root_path())
        normal = normal.parent_path();
    return normal;
}

bool same_folder(const fs::path &a, const fs::path &b)
{
    // Equal spellings are the same folder at once. Otherwise two paths that reach one folder
    // through a link also match, while an error, such as a missing path, counts as different.
    if (a == b)
        return true;
    std::error_code ec;
    return fs::equivalent(a, b, ec);
}

} // namespace

DataEnvironment DataEnvironment::current()
{
    return {variable("HOME"), variable("XDG_DATA_HOME"), variable("XDG_DATA_DIRS")};
}

fs::path user_data_folder(const DataEnvironment &environment)
{
    if (is_absolute(environment.data_home))
        return clean(environment.data_home);
    return clean(fs::path(environment.home) / ".local" / "share");
}

std::vector<fs::path> system_data_folders(const DataEnvironment &environment)
{
    std::vector<fs::path> folders;
    std::string_view rest = environment.data_dirs;
    // "/usr/share::x:/usr/share" yields "/usr/share" once: the empty and the relative entry are
    // skipped, and the repeat is caught after cleaning.
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view entry = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        // Relative entries mean nothing to a program started anywhere.
        if (!is_absolute(entry))
            continue;
        const fs::path folder = clean(fs::path(entry));
        bool listed = false;
        for (const fs::path &earlier : folders)
            listed = listed || earlier == folder;
        if (!listed)
            folders.push_back(folder);
    }
    if (folders.empty())
        folders = {"/usr/local/share", "/usr/share"};
    return folders;
}

fs::path predefs_below_data_folder()
{
    return fs::path("glintmark") / "predefs";
}

PredefSearch predef_search(const fs::path &working_dir, const DataEnvironment &environment)
{
    const fs::path own = clean(working_dir / "predefs");
    const fs::path user = clean(user_data_folder(environment) / predefs_below_data_folder());
    std::vector<fs::path> candidates{own, user};
    for (const fs::path &shared : system_data_folders(environment))
        candidates.push_back(clean(shared / predefs_below_data_folder()));

    PredefSearch search;
    for (const fs::path &candidate : candidates) {
        std::error_code ec;
        // A folder that is missing or cannot be checked drops out of the search, but the save
        // folder below is still chosen.
        if (!fs::is_directory(candidate, ec))
            continue;
        bool listed = false;
        for (const fs::path &earlier : search.folders)
            listed = listed || same_folder(earlier, candidate);
        if (!listed)
            search.folders.push_back(candidate);
    }
    // A predefs folder where the program starts is the user's own work, as
    // it always was; elsewhere the user's data folder takes the saves.
    const bool own_first = !search.folders.empty() && search.folders.front() == own;
    // When own does not exist, user is chosen even if it does not exist yet.
    search.save_folder = own_first ? own : user;
    return search;
}

PredefSearch single_folder(const fs::path &folder)
{
    PredefSearch search;
    search.save_folder = clean(folder);
    std::error_code ec;
    if (fs::is_directory(search.save_folder, ec))
        search.folders.push_back(search.save_folder);
    return search;
}

} // namespace glintmark
