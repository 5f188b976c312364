#pragma once

#include <ostream>

namespace glintmark::cli {

// Exit statuses of the command line.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1; // the work could not be done
constexpr int kExitUsage = 2;  // the command was used wrongly

// Whether the arguments name a command (render, text, convert, show) or ask
// for --help or --version, so that the program runs headless instead of
// opening its window. No arguments, or one file, start the window.
bool is_cli_command(int argc, char **argv);

// Runs the command in argv[1] with its arguments. Results go to `out`, the
// one message of a failure to `err`. Touches no display: pictures are drawn
// with QImage, files written through a temporary file and a rename.
int run_cli(int argc, char **argv, std::ostream &out, std::ostream &err);

} // namespace glintmark::cli
