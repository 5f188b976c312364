#pragma once

#include <string_view>

// Whether the window has a display to open on, asked before Qt is loaded:
// the front asks before it hands over, and the window says the same when
// Qt finds the display named but not there.

namespace glintmark {

// What is said when there is no display to open the window on.
constexpr std::string_view kNoDisplayMessage =
    "glintmark: no display: the window needs one; commands such as `glintmark text` run without one.\n";

// Whether a display is named for the window: X11, Wayland, or a Qt
// platform such as offscreen (in the environment or after -platform).
bool display_available(int argc, char **argv);

} // namespace glintmark
