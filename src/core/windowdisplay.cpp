/*
 * Says whether a display is named: a -platform option with a value after it, or a non-empty
 * DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM variable.
 */
#include "core/windowdisplay.h"

#include <cstdlib>

namespace glintmark {

bool display_available(int argc, char **argv)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string_view(argv[i]) == "-platform")
            return true;
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char *value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

} // namespace glintmark
