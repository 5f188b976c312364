// `glintmark`: the installed program. It links no Qt: the commands that draw
// nothing run here; `render` and the window are handed over (execv, the same
// process) to the programs beside it, which load what they need.
#include "cli/cli.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Where the other programs are: beside this one (the build), or in
// ../libexec/glintmark (an installation, which keeps them off the PATH).
fs::path sibling(const char *name)
{
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return name;
    const fs::path folder = self.parent_path();
    for (const fs::path &candidate : {folder / name, folder / ".." / "libexec" / "glintmark" / name}) {
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return folder / name;
}

int hand_over(const char *name, char **argv)
{
    const fs::path program = sibling(name);
    ::execv(program.c_str(), argv);
    const int error = errno;
    std::cerr << "glintmark: " << glintmark::cli::printable(program.string())
              << " cannot be started: " << std::strerror(error) << "\n";
    return glintmark::cli::kExitFailed;
}

} // namespace

int main(int argc, char *argv[])
{
    using namespace glintmark::cli;
    switch (route_of(argc, argv)) {
    case Route::Here:
        return run_cli(argc, argv, std::cout, std::cerr);
    case Route::Drawing:
        return hand_over("glintmark-render", argv);
    case Route::Window:
        if (!display_available(argc, argv)) {
            std::cerr << kNoDisplayMessage;
            return kExitFailed;
        }
        return hand_over("glintmark-window", argv);
    }
    return kExitFailed;
}
