// `glintmark`: the installed program. It links no Qt: the commands that draw
// nothing run here; `render` and the window are handed over (execv, the same
// process) to the programs beside it, which load what they need.
#include "cli/cli.h"
#include "cli/helperpath.h"
#include "core/windowdisplay.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

int hand_over(const char *name, char **argv)
{
    using namespace glintmark::cli;
    const auto program = helper_path(name, own_program(), installed_helper_folder());
    if (!program) {
        std::cerr << "glintmark: " << name << " cannot be started: it is neither beside this program nor in "
                  << printable(installed_helper_folder().string()) << ", and no other place is tried\n";
        return kExitFailed;
    }
    ::execv(program->c_str(), argv);
    const int error = errno;
    std::cerr << "glintmark: " << printable(program->string()) << " cannot be started: " << std::strerror(error)
              << "\n";
    return kExitFailed;
}

} // namespace

int main(int argc, char *argv[])
{
    using namespace glintmark;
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
