#pragma once

#include "core/atomicfile.h"
#include "core/code.h"
#include "core/exitstatus.h"
#include "core/glyphmatcher.h"
#include "core/preparepicture.h"

#include <array>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace glintmark::cli {

// Exit statuses of the command line: those of every Glintmark program.
using glintmark::kExitFailed;
using glintmark::kExitOk;
using glintmark::kExitUsage;

// What a command needs beyond the model, as its row in the command table
// says: nothing (the front runs it, with no Qt), the glyph pictures
// (QtGui's QImage), or fonts as well (a QGuiApplication).
enum class Needs { Nothing, Pictures, Fonts };
Needs needs_of(int argc, char **argv);

// Which program runs the arguments.
enum class Route {
    Here,    // a command that draws nothing, --help, --version, or a usage error
    Drawing, // a command that needs pictures: the program that links QtGui
    Window,  // no arguments, a logo file, or the window's own options
};
Route route_of(int argc, char **argv);

// A grid of codes to draw as a PNG: one line of codes per grid row,
// `columns` cells wide, enlarged `scale` times.
struct Drawing {
    std::vector<std::vector<Code>> lines;
    int columns = 0;
    int scale = 1;
    // When above 0: the picture is made smaller to fit this many pixels on
    // a side (a thumbnail).
    int fit = 0;
};
// The sizes render --size takes: those a file manager asks a thumbnail in.
constexpr int kThumbnailSizeMin = 16;
constexpr int kThumbnailSizeMax = 4096;
// Draws and writes the PNG through `writer`; given by the program that
// links the pictures.
using Painter = FileResult (*)(const Drawing &drawing, const std::filesystem::path &target, FileWriter &writer);

// The name that stands for standard input as a file to read, and for
// standard output after -o.
constexpr std::string_view kStandardStream = "-";

// A picture file to turn into glyphs for `columns` x `rows` cells (the
// whole field, or from the --at cell to its edges).
struct PictureOrder {
    std::filesystem::path file;
    // The picture's bytes when it comes from standard input (file is "-").
    std::optional<std::string> bytes;
    PictureSettings settings;
    MatchOptions options;
    int columns = kFieldColumns;
    int rows = kFieldRows;
};
// Text to draw in an installed font and turn into glyphs.
struct FontOrder {
    std::string text; // UTF-8
    std::string family;
    bool bold = false;
    bool italic = false;
    int rows = 4;
    ColourFamily colours = ColourFamily::Green;
};
// Glyph codes made from a picture or a font, columns x rows, row by row; or
// why not.
struct GlyphsMade {
    bool ok = false;
    int columns = 0;
    int rows = 0;
    std::vector<Code> codes;
    std::string error;
};
// Given by the program that links the pictures: `picture` and `text --font`
// fail without them.
struct Converters {
    GlyphsMade (*picture)(const PictureOrder &order) = nullptr;
    GlyphsMade (*text)(const FontOrder &order) = nullptr;
};

// Runs the command in argv[1] with its arguments. Results go to `out`, the
// one message of a failure to `err`. Touches no display; `painter` draws the
// pictures of `render` (without one, render fails).
int run_cli(int argc, char **argv, std::ostream &out, std::ostream &err, Painter painter = nullptr,
            Converters converters = {});

// The bash completion script for `glintmark`: the commands and the options
// each takes, from the same table the parser uses.
std::string bash_completion();

// Whether `show` colours its rows: only on a terminal, never with NO_COLOR
// set (to anything), never when TERM is dumb.
bool colours_wanted(bool is_terminal, const char *no_color, const char *term);

// A name or text as a message may show it: control characters (C0, DEL and
// C1) become \xNN, so a crafted file name cannot drive the terminal.
std::string printable(std::string_view text);

} // namespace glintmark::cli
