#pragma once

// How a run of a Glintmark program ends, the same for the command line and
// the window.

namespace glintmark {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1; // the work could not be done
constexpr int kExitUsage = 2;  // the command was used wrongly

} // namespace glintmark
