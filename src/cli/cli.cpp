/*
 * Runs Glintmark's commands without a window. route_of and needs_of look at argv to send it to the
 * window, to the program that can draw, or here. run_cli hands it to run_command, which finds the
 * command's row in kCommands, parses its options with CLI11 into Arguments and calls the row's run
 * function. Every refusal is thrown as a Stop and printed once in run_command, with kExitUsage or
 * kExitFailed. Scripts are built through a Composer and written by OutputWriter. The help texts
 * and bash_completion read the same kCommands table.
 */
#include "cli/cli.h"

#include "cli/terminaltext.h"
#include "core/version.h"
#include "core/cell.h"
#include "core/glyphplacement.h"
#include "document/composer.h"
#include "document/logo.h"
#include "predef/bigtext.h"
#include "predef/predeflibrary.h"
#include "predef/predefsearch.h"
#include "core/picturesize.h"
#include "script/consolepreview.h"
#include "script/script.h"
#include "script/scriptreader.h"
#include "script/scriptwriter.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace glintmark::cli {

namespace fs = std::filesystem;

namespace {

// help_text replaces %COMMANDS% with one line per row of kCommands, so this list always follows
// the table.
constexpr std::string_view kMainHelp =
    "Usage: glintmark [LOGO.cfg]\n"
    "       glintmark COMMAND [OPTIONS]\n"
    "\n"
    "Without a command Glintmark opens its window, with LOGO.cfg in the field\n"
    "when a file is given. A command works without a display:\n"
    "\n"
    "%COMMANDS%"
    "\n"
    "glintmark COMMAND --help tells more. --version prints the version.\n"
    "Exit status: 0 done, 1 the work could not be done, 2 wrong usage.\n";

// help_text replaces %NAMELIMIT% with kPlayerNameLimit.
constexpr std::string_view kRenderHelp =
    "Usage: glintmark render LOGO.cfg -o LOGO.png [--scale N | --size N]\n"
    "                        [--preview [--name NAME] [--width N]]\n"
    "\n"
    "Writes the logo as a PNG picture: 40 x 4 cells of 14 x 14 pixels (560 x 56),\n"
    "the glyph pictures on black.\n"
    "\n"
    "  -o, --output FILE  the PNG file to write (replaced safely; - for standard\n"
    "                     output)\n"
    "  --scale N          enlarge 1 to 8 times, repeating pixels (default 1)\n"
    "  --size N           at most N pixels on a side, 16 to 4096: enlarged as\n"
    "                     --scale while it fits, else made smaller (thumbnails)\n"
    "  --preview          picture the rows as the game's chat shows them\n"
    "  --name NAME        the player's name in front of the rows, at most %NAMELIMIT%\n"
    "                     characters (default player)\n"
    "  --width N          the console's width in characters, 20 to 200 (default 40)\n";

constexpr std::string_view kTextHelp =
    "Usage: glintmark text TEXT -o LOGO.cfg [--predefs DIR] [--gap N] [--space N]\n"
    "                      [--centre | --column N] [--row N] [--say | --team]\n"
    "                      [--name | --no-name] [--over BASE.cfg]\n"
    "\n"
    "Lays out TEXT with the predefined characters, one character of the text for\n"
    "each, from column 1 (the left edge) or centred, and writes the logo script.\n"
    "\n"
    "  -o, --output FILE  the logo script to write (replaced safely; - for standard\n"
    "                     output)\n"
    "  --predefs DIR      the folder of .pd characters (default: ./predefs, then\n"
    "                     the user's and the installed ones; see man glintmark)\n"
    "  --gap N            columns between two characters, 0 to 3 (default 1)\n"
    "  --space N          columns a blank advances, 1 to 10 (default 3)\n"
    "  --centre           centre the text in the 40 columns\n"
    "  --column N         start the text in column N, 1 to 40 (default 1)\n"
    "  --row N            the row the top of the text goes in, 1 to 4 (default 1)\n"
    "  --over BASE.cfg    lay the text over this logo instead of a blank field\n"
    "  --say, --team      the command of the script (default: BASE's, else say)\n"
    "  --name, --no-name  with or without the player's name (default: BASE's,\n"
    "                     else with name)\n"
    "\n"
    "A TEXT that starts with - follows --, as in: glintmark text -o A.cfg -- -1\n";

// Printed after the text command's help through its row's more_help, and in no other help.
constexpr std::string_view kFontHelp =
    "\n"
    "In a font instead (the predefined characters are not used then):\n"
    "\n"
    "  --font FAMILY      draw the text in this installed font family; one that is\n"
    "                     not installed is refused, never replaced by another\n"
    "  --bold, --italic   the font's bold or italic style\n"
    "  --rows N           the height of the text in rows, 2 to 4 (default 4)\n"
    "  --colours C        green (default), grey, gold or brown: the glyph colours the\n"
    "                     text is drawn in, or keep (white)\n";

constexpr std::string_view kPictureHelp =
    "Usage: glintmark picture IMAGE -o LOGO.cfg [--fit keep|stretch|fill-width]\n"
    "                         [--crop N] [--match colour|shape]\n"
    "                         [--colours keep|green|grey|gold|brown]\n"
    "                         [--glyphs all|letters|specials] [--no-position]\n"
    "                         [--brightness N] [--contrast N] [--invert]\n"
    "                         [--at COLUMN,ROW | --centre]\n"
    "                         [--over BASE.cfg] [--say | --team] [--name | --no-name]\n"
    "\n"
    "Turns a picture (PNG, JPEG, GIF, BMP, SVG, WebP where Qt reads it) into the\n"
    "40 x 4 glyphs closest to it and writes the logo script. A 560 x 56 picture\n"
    "converts pixel for pixel, so a picture made by glintmark render comes back\n"
    "as the same picture with --no-position. IMAGE - reads standard input.\n"
    "\n"
    "  -o, --output FILE  the logo script to write (replaced safely; - for standard\n"
    "                     output)\n"
    "  --fit F            keep: keep the proportions, centred on black (default);\n"
    "                     stretch: fill the 40 x 4 cells; fill-width: keep the\n"
    "                     proportions and fill the cells, cutting the rest away\n"
    "  --crop N           where fill-width cuts, -100 (top or left) to 100\n"
    "                     (bottom or right); 0, the middle, by default\n"
    "  --match M          colour: the colours as the eye sees them (default);\n"
    "                     shape: blurred lightness and hue, keeping outlines\n"
    "  --colours C        keep the colours (default), or map the picture's\n"
    "                     contrast onto green, grey, gold or brown glyphs\n"
    "  --glyphs G         the glyphs allowed: all (default), letters or specials\n"
    "  --no-position      do not try the picture moved by 0 to 13 pixels\n"
    "  --brightness N     -100 (all black) to 100 (all white), 0 leaves it (default)\n"
    "  --contrast N       -100 (a quarter) to 100 (four times), 0 leaves it (default)\n"
    "  --invert           invert the picture's colours first\n"
    "  --at COLUMN,ROW    the picture fills the cells from this one (1,1 is the top\n"
    "                     left) to the field's right and bottom edges (default 1,1)\n"
    "  --centre           the picture fills the whole field, centred\n"
    "  --over BASE.cfg    lay the picture over this logo: its blank cells keep\n"
    "                     BASE's glyphs\n"
    "  --say, --team      the command of the script (default: BASE's, else say)\n"
    "  --name, --no-name  with or without the player's name (default: BASE's,\n"
    "                     else with name)\n"
    "\n"
    "A picture of more than 16384 pixels on a side or 48 megapixels (24 at\n"
    "sixteen bits a channel) is refused before it is decoded; an SVG is drawn\n"
    "from its own file alone, at most 8 MB and 20000 elements.\n";

constexpr std::string_view kConvertHelp =
    "Usage: glintmark convert IN.cfg -o OUT.cfg [--say | --team] [--name | --no-name]\n"
    "\n"
    "Rewrites a logo script as another variant; what is not given stays as IN.cfg\n"
    "has it. IN.cfg - reads standard input.\n"
    "\n"
    "  -o, --output FILE  the logo script to write (replaced safely; not IN.cfg;\n"
    "                     - for standard output)\n"
    "  --say, --team      the command: say or say_team\n"
    "  --name, --no-name  with the player's name, or without it (a carriage return\n"
    "                     after each opening quote)\n";

constexpr std::string_view kShowHelp =
    "Usage: glintmark show LOGO.cfg\n"
    "\n"
    "Prints the logo, one line per row, with look-alike characters for the\n"
    "graphic glyphs and a white square for codes without a picture; in colour\n"
    "when the output is a terminal (unless NO_COLOR is set or TERM is dumb).\n"
    "LOGO.cfg - reads standard input.\n";

// Replaces every occurrence. The search resumes after the inserted text, so a replacement that
// contains the token is not expanded again: replacing "%A%" by "x%A%" in "%A%" gives "x%A%" and
// stops.
std::string replaced(std::string text, std::string_view token, std::string_view by)
{
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + by.size()))
        text.replace(at, token.size(), by);
    return text;
}

// A usage error or a failure, carried to the one place that prints it.
struct Stop {
    // kExitUsage or kExitFailed. run_command prints the message through printable() as one whole
    // line.
    int status;
    std::string message;
};

// The arguments of one command as CLI11 parsed them: each option's values
// and each flag, under the option's long name.
struct Arguments {
    std::string_view command;
    std::vector<std::string> positional;
    // Keyed by long name, such as "--output". Every value given is kept, so parse can refuse an
    // option given twice. std::less<> lets look-ups by string_view avoid building a string.
    std::map<std::string, std::vector<std::string>, std::less<>> values;
    std::map<std::string, bool, std::less<>> flags;
    // text() uses this to word the refusal of an empty TEXT when the empty word left no positional
    // argument.
    bool empty_argument = false; // an argument "" was given

    // The first value, or nullopt when the option was absent. parse has already refused a second
    // value. An empty value string still counts as given here.
    std::optional<std::string> value(std::string_view option) const
    {
        const auto found = values.find(option);
        return found == values.end() || found->second.empty() ? std::nullopt : std::optional(found->second.front());
    }
    bool given(std::string_view option) const { return value(option).has_value(); }
    bool flag(std::string_view option) const
    {
        const auto found = flags.find(option);
        return found != flags.end() && found->second;
    }
};

// What a command runs with: where its results go, and the pictures and
// fonts of the program that links them (none in the front).
struct Means {
    // The stream "-" output and help go to. Colour in show and the direct descriptor writes apply
    // only when it is std::cout.
    std::ostream &out;
    // Tested with ! before use. An empty painter makes render refuse with a message naming the
    // program that can draw.
    Painter painter;
    Converters converters;
};

// Ends every usage message with a pointer to the command's own --help.
Stop usage(std::string_view command, const std::string &why)
{
    return {kExitUsage, "glintmark " + std::string(command) + ": " + why + " (see glintmark "
                            + std::string(command) + " --help)"};
}

Stop failure(const std::string &subject, const std::string &why)
{
    return {kExitFailed, "glintmark: " + subject + ": " + why};
}

// The whole text must parse: from_chars must consume every character, so "3x", " 3" and "+3" are
// refused, as are values out of range or overflowing. An absent option returns fallback without
// checking it against low and high, so render can use 0 as a sentinel for --size.
int number(const Arguments &args, std::string_view name, int fallback, int low, int high)
{
    const auto text = args.value(name);
    if (!text)
        return fallback;
    int value = 0;
    const char *end = text->data() + text->size();
    const auto [stop, ec] = std::from_chars(text->data(), end, value);
    if (ec != std::errc() || stop != end || value < low || value > high)
        throw usage(args.command, std::string(name) + " takes a whole number from " + std::to_string(low)
                                      + " to " + std::to_string(high) + ", not \"" + *text + "\"");
    return value;
}

// Exactly one positional argument. When there are more, the second is quoted in the refusal.
std::string one_file(const Arguments &args, std::string_view what)
{
    if (args.positional.empty())
        throw usage(args.command, "no " + std::string(what) + " given");
    if (args.positional.size() > 1)
        throw usage(args.command, "one " + std::string(what) + " only, not also \"" + args.positional[1] + "\"");
    return args.positional.front();
}

// The file to write: never a folder, never one of the files read.
std::string output(const Arguments &args, const std::vector<std::string> &inputs = {})
{
    // An empty -o "" counts as no output given.
    const auto path = args.value("--output");
    if (!path || path->empty())
        throw usage(args.command, "no output file given (-o FILE)");
    if (*path == kStandardStream)
        return *path;
    std::error_code ec;
    // An empty filename() catches paths ending in a slash, even when that folder does not exist.
    // Passing ec keeps is_directory and equivalent from throwing.
    if (fs::path(*path).filename().empty() || fs::is_directory(*path, ec))
        throw failure(*path, "A folder, not a file to write: give a file name after -o.");
    for (const std::string &input : inputs) {
        // equivalent compares the files themselves, so a different spelling of the input, or a
        // link to it, is still caught. It is false while the output does not exist yet.
        if (input != kStandardStream && fs::equivalent(*path, input, ec))
            throw usage(args.command, "the output " + *path + " is the input " + input
                                          + "; write to another file");
    }
    return *path;
}

// Whether a file to read names standard input: "-", or /dev/stdin, which
// the file reader would turn away as a pipe or a terminal.
bool is_standard_input(std::string_view path)
{
    return path == kStandardStream || path == "/dev/stdin";
}

constexpr std::string_view kStandardInputName = "standard input";

// Standard input to its end; refused when it holds more than `limit` bytes.
std::string read_standard_input(std::size_t limit, std::string_view too_large)
{
    // Reads with read(2) in 64 KiB chunks and retries on EINTR. It refuses before appending a
    // chunk that would cross limit, so bytes never holds more than limit.
    std::string bytes;
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw failure(std::string(kStandardInputName), std::string(std::strerror(errno)) + ".");
        if (got == 0)
            return bytes;
        if (bytes.size() + static_cast<std::size_t>(got) > limit)
            throw failure(std::string(kStandardInputName), std::string(too_large));
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
}

// Standard input may be read once: by one of the files a command reads.
void read_standard_input_once(const Arguments &args, const std::vector<std::string> &inputs)
{
    // "-" and /dev/stdin both count, so one of each is still two reads of the same stream.
    if (std::count_if(inputs.begin(), inputs.end(), [](const std::string &in) { return is_standard_input(in); }) > 1)
        throw usage(args.command, "standard input can be read once only; give the other as a file");
}

ScriptRead read_logo(const std::string &path)
{
    const bool piped = is_standard_input(path);
    // Input from a pipe is capped at kScriptFileLimit and then parsed as if it had come from a
    // file.
    ScriptRead read = piped ? read_script(read_standard_input(kScriptFileLimit, "The file is larger than 64 KiB."))
                            : read_script_file(path);
    if (read.ok)
        return read;
    // A refusal of the contents (a line named) means the file is something
    // else than a logo script; a refusal of the file itself says why.
    std::string why = read.error;
    // line > 0 marks a refusal of the contents. The trailing full stop is dropped so the added
    // clause ends the sentence: "Bad quote." becomes "Bad quote; not a logo script Glintmark can
    // read."
    if (read.line > 0) {
        if (why.ends_with('.'))
            why.pop_back();
        why += "; not a logo script Glintmark can read.";
    }
    throw failure(piped ? std::string(kStandardInputName) : path, why);
}

// --say/--team and --name/--no-name over the options a script had.
void choose_options(const Arguments &args, Command &command, NameChoice &name)
{
    // Both exclusions are checked before anything is assigned. Each flag then overwrites only its
    // own setting, leaving the caller's value for whatever was not given.
    if (args.flag("--say") && args.flag("--team"))
        throw usage(args.command, "--say and --team exclude each other");
    if (args.flag("--name") && args.flag("--no-name"))
        throw usage(args.command, "--name and --no-name exclude each other");
    if (args.flag("--say"))
        command = Command::Say;
    if (args.flag("--team"))
        command = Command::SayTeam;
    if (args.flag("--name"))
        name = NameChoice::WithName;
    if (args.flag("--no-name"))
        name = NameChoice::WithoutName;
}

// What a command lays its glyphs on: the logo --over names (its codes and
// options), or a blank field said with the player's name; --say, --team,
// --name and --no-name over either, checked before any file is read.
struct Base {
    FieldCodes codes = blank_field_codes();
    Command command = Command::Say;
    NameChoice name = NameChoice::WithName;
};
// The first choose_options refuses conflicting flags before any file is opened. The second is
// needed because taking the read script's command and name overwrote what the flags had set.
Base base_logo(const Arguments &args)
{
    Base base;
    choose_options(args, base.command, base.name);
    if (const auto over = args.value("--over")) {
        const ScriptRead read = read_logo(*over);
        base = {read.codes, read.command, read.name};
        choose_options(args, base.command, base.name);
    }
    return base;
}

// Writes the bytes of every command where -o points: "-" is standard
// output, a pipe or a terminal (/dev/stdout into a pipe, /dev/null) is
// written as it is, a file is replaced safely.
class OutputWriter final : public FileWriter {
public:
    // out_ receives "-" output only when it is a stream other than std::cout, such as one a caller
    // captures.
    explicit OutputWriter(std::ostream &out) : out_(out) {}

    FileResult write(const fs::path &path, std::string_view bytes) override
    {
        if (path == kStandardStream) {
            // For the real standard output, cout is flushed first and the bytes then go straight
            // to descriptor 1. This keeps earlier text and the script in order and leaves errno
            // set on a failed write.
            if (&out_ != &std::cout) {
                out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
                out_.flush();
                return out_ ? FileResult::success() : FileResult::failure("Standard output cannot be written.");
            }
            std::cout.flush();
            return write_all(STDOUT_FILENO, bytes);
        }
        struct stat info {};
        // stat follows links, so /dev/stdout pointing at a pipe counts. Pipes and character
        // devices are opened and written in place, not replaced. O_NOCTTY stops a terminal from
        // becoming the controlling terminal.
        if (::stat(path.c_str(), &info) == 0 && (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode))) {
            const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
            if (fd < 0)
                return FileResult::failure(std::string(std::strerror(errno)) + ".");
            FileResult written = write_all(fd, bytes);
            // A close failure is reported only when the write itself succeeded, so the first error
            // is the one kept.
            if (::close(fd) != 0 && written)
                written = FileResult::failure(std::string(std::strerror(errno)) + ".");
            return written;
        }
        // Regular files and paths that do not exist yet go to AtomicFileWriter.
        return AtomicFileWriter().write(path, bytes);
    }

private:
    // write(2) may take fewer bytes than asked, so this loops until the view is empty and retries
    // on EINTR.
    static FileResult write_all(int fd, std::string_view bytes)
    {
        while (!bytes.empty()) {
            const ssize_t put = ::write(fd, bytes.data(), bytes.size());
            if (put < 0 && errno == EINTR)
                continue;
            if (put < 0)
                return FileResult::failure(std::string(std::strerror(errno)) + ".");
            bytes.remove_prefix(static_cast<std::size_t>(put));
        }
        return FileResult::success();
    }

    std::ostream &out_;
};

// The name a message gives the output: "standard output" for -.
std::string output_name(const std::string &path)
{
    return path == kStandardStream ? std::string("standard output") : path;
}

// The command line takes the window's road to the bytes: the base logo is
// opened into a Composer's Logo, what the command lays on it is placed by
// the Composer as the Big Text and Picture to Logo windows place it (one
// step, scripts rebuilt), and the Logo's own scripts are written.
using Placing = Changes (Composer::*)(const FieldCells &);
// convert passes nothing placed, so only the command and name options change. picture passes
// placePicture, and text keeps the default placeBigText.
void write_script(std::ostream &out, const std::string &path, const FieldCodes &base, Command command,
                  NameChoice name, const std::optional<FieldCells> &placed = std::nullopt,
                  Placing place = &Composer::placeBigText)
{
    Composer composer;
    composer.logo().open(base, LogoOptions{command, name}, {});
    if (placed)
        (composer.*place)(*placed);
    OutputWriter writer(out);
    const FileResult written = write_logo_script(path, composer.logo().scripts(), command, name, writer);
    // A failure names "standard output" rather than "-".
    if (!written)
        throw failure(output_name(path), written.error);
}

// The predefined characters as values, found as the window finds them:
// ./predefs, the user's data folder, the installed starter set; or only
// the folder --predefs names; and the files that were skipped. `where`
// becomes the folder a message names.
struct Library {
    std::vector<Predef> predefs;
    LoadReport report;
};
// With --predefs, only that folder is searched and it must exist. Otherwise predef_search starts
// from the current directory and the environment's data folders, and where names the first folder
// it finds. The loader's report of skipped files is kept so text can explain a missing character.
Library load_library(const std::optional<std::string> &requested, std::string &where)
{
    PredefSearch search;
    if (requested) {
        where = *requested;
        std::error_code ec;
        if (!fs::is_directory(fs::path(*requested), ec))
            throw failure(*requested, "there is no folder of predefined characters here");
        search = single_folder(*requested);
    } else {
        std::error_code ec;
        const fs::path here = fs::current_path(ec);
        const DataEnvironment environment = DataEnvironment::current();
        search = predef_search(here, environment);
        if (search.folders.empty())
            throw failure("predefs", "no folder of predefined characters: none here, in "
                                         + (user_data_folder(environment) / predefs_below_data_folder()).string()
                                         + " or under the data folders of XDG_DATA_DIRS");
        where = search.folders.front().string();
    }
    // The window's own loader: the same folders, the same list.
    PredefLibrary found;
    Library library;
    library.report = found.load(search);
    library.predefs = found.predefs();
    return library;
}

// For each missing character whose file was skipped, which file and why, as
// the window tells it.
std::string skipped_for(const std::vector<std::string> &missing, const LoadReport &report)
{
    std::string said;
    for (const SkippedFile &file : report.skipped) {
        const std::string stem = fs::path(file.file_name).stem().string();
        if (std::find(missing.begin(), missing.end(), stem) == missing.end())
            continue;
        LoadReport one;
        one.skipped = {file};
        one.skipped_count = 1;
        said += "; " + skipped_files_details(one);
    }
    return said;
}

// Checks every option before the input is read, then slices the field or builds the console
// preview as the lines to draw, fixes the scale, refuses oversized pictures and hands the drawing
// to the painter.
int render(const Arguments &args, const Means &means)
{
    const std::string input = one_file(args, "logo script");
    const std::string target = output(args, {input});
    int scale = number(args, "--scale", 1, kScaleMin, kScaleMax);
    // --size defaults to 0, which lies outside its range, so fit > 0 below means it was given.
    const int fit = number(args, "--size", 0, kThumbnailSizeMin, kThumbnailSizeMax);
    // Tests whether --scale was given, not its number, so --scale 1 together with --size is still
    // refused.
    if (fit > 0 && args.value("--scale"))
        throw usage(args.command, "--size and --scale exclude each other");
    if (!args.flag("--preview") && (args.value("--name") || args.value("--width")))
        throw usage(args.command, "--name and --width belong to --preview");
    const int width = number(args, "--width", kConsoleWidthDefault, kConsoleWidthMin,
                             kConsoleWidthMax);
    const std::string player = args.value("--name").value_or(std::string(kDefaultPlayerName));
    // The length is counted in the codes name_codes gives, not in bytes.
    if (static_cast<int>(name_codes(player).size()) > kPlayerNameLimit)
        throw usage(args.command, "--name takes at most " + std::to_string(kPlayerNameLimit)
                                      + " characters, as many as the console shows");

    const ScriptRead logo = read_logo(input);
    Drawing drawing;
    drawing.scale = scale;
    if (args.flag("--preview")) {
        const ConsolePreview preview = console_preview(logo.codes, logo.command, logo.name, player, width);
        drawing.lines = preview.lines;
        drawing.columns = preview.width;
    } else {
        // Without --preview the picture is the field itself: kFieldRows lines of kFieldColumns
        // codes, each sliced from the flat array.
        for (int row = 0; row < kFieldRows; ++row)
            drawing.lines.emplace_back(logo.codes.begin() + row * kFieldColumns,
                                       logo.codes.begin() + (row + 1) * kFieldColumns);
        drawing.columns = kFieldColumns;
    }
    if (fit > 0) {
        // The largest whole enlargement that fits; a picture wider than the
        // size even at 1x is made smaller when it is drawn.
        const std::int64_t wide = grid_pixels(drawing.columns, static_cast<int>(drawing.lines.size()), 1).width;
        scale = std::clamp(static_cast<int>(fit / std::max<std::int64_t>(wide, 1)), kScaleMin,
                           kScaleMax);
        drawing.scale = scale;
        drawing.fit = fit;
    }
    const PicturePixels size =
        grid_pixels(drawing.columns, static_cast<int>(drawing.lines.size()), scale);
    // The size is checked before anything is drawn, so a wide preview at a large scale is refused
    // with its dimensions.
    if (!size.fits())
        throw failure(target, "the picture would be " + std::to_string(size.width) + " x "
                                  + std::to_string(size.height) + " pixels; at most "
                                  + std::to_string(kMaxPicturePixels / (1024 * 1024))
                                  + " megapixels are drawn");
    if (!means.painter)
        throw failure(target, "this program draws no pictures; run glintmark render");
    OutputWriter writer(means.out);
    const FileResult written = means.painter(drawing, target, writer);
    if (!written)
        throw failure(output_name(target), written.error);
    return kExitOk;
}

// One of a few words for an option, or the fallback when it is not given.
template <typename T>
T choice(const Arguments &args, std::string_view name, std::initializer_list<std::pair<std::string_view, T>> choices,
         T fallback)
{
    // The match is exact and case-sensitive. On a miss, every listed word goes into the usage
    // message in table order.
    const auto text = args.value(name);
    if (!text)
        return fallback;
    std::string words;
    for (const auto &[word, value] : choices) {
        if (*text == word)
            return value;
        words += (words.empty() ? "" : ", ") + std::string(word);
    }
    throw usage(args.command, std::string(name) + " takes one of " + words + ", not \"" + *text + "\"");
}

// grey and gray lead to the same family. The fallback is the caller's: Keep for picture,
// FontOrder's own default for text.
ColourFamily colour_family(const Arguments &args, ColourFamily fallback)
{
    return choice<ColourFamily>(args, "--colours",
                                {{"keep", ColourFamily::Keep},
                                 {"green", ColourFamily::Green},
                                 {"grey", ColourFamily::Grey},
                                 {"gray", ColourFamily::Grey},
                                 {"gold", ColourFamily::Gold},
                                 {"brown", ColourFamily::Brown}},
                                fallback);
}

// The glyphs a picture or a font made, or the one message why not.
GlyphsMade made_or_stop(GlyphsMade made)
{
    // The converter's message is printed after "glintmark: " with kExitFailed.
    if (!made.ok)
        throw Stop{kExitFailed, "glintmark: " + made.error};
    return made;
}

// --at COLUMN,ROW, counted from 1 as the window's status line counts; the
// top left cell when it is not given.
Cursor corner_at(const Arguments &args)
{
    // Accepts exactly COLUMN,ROW with no spaces. Both count from 1 and become a zero-based Cursor,
    // row first: "3,2" gives {1, 2}.
    const auto text = args.value("--at");
    if (!text)
        return {0, 0};
    int column = 0;
    int row = 0;
    const char *end = text->data() + text->size();
    const auto [comma, ec] = std::from_chars(text->data(), end, column);
    bool ok = ec == std::errc() && comma != end && *comma == ',';
    if (ok) {
        const auto [stop, ec2] = std::from_chars(comma + 1, end, row);
        ok = ec2 == std::errc() && stop == end;
    }
    if (!ok || column < 1 || column > kFieldColumns || row < 1 || row > kFieldRows)
        throw usage(args.command, "--at takes COLUMN,ROW, a column from 1 to " + std::to_string(kFieldColumns)
                                      + " and a row from 1 to " + std::to_string(kFieldRows) + ", not \"" + *text
                                      + "\"");
    return {row - 1, column - 1};
}

// Usage is checked in full, and --over is read, before the converter is asked for. A bad option is
// therefore reported even where this program cannot read pictures.
int picture(const Arguments &args, const Means &means)
{
    const std::string input = one_file(args, "picture");
    // The output is checked against both the picture and --over, and standard input may supply
    // only one of them.
    std::vector<std::string> inputs{input};
    if (const auto over = args.value("--over"))
        inputs.push_back(*over);
    const std::string target = output(args, inputs);
    read_standard_input_once(args, inputs);
    PictureOrder order;
    order.file = input;
    order.settings.fit = choice<Fit>(
        args, "--fit", {{"keep", Fit::Keep}, {"stretch", Fit::Stretch}, {"fill-width", Fit::FillWidth}},
        Fit::Keep);
    if (args.given("--crop") && order.settings.fit != Fit::FillWidth)
        throw usage(args.command, "--crop belongs to --fit fill-width");
    order.settings.crop = number(args, "--crop", 0, -100, 100);
    order.options.mode = choice<MatchMode>(args, "--match",
                                           {{"colour", MatchMode::Colour},
                                            {"color", MatchMode::Colour},
                                            {"shape", MatchMode::Shape}},
                                           MatchMode::Colour);
    order.settings.colours = colour_family(args, ColourFamily::Keep);
    order.options.glyphs = choice<GlyphChoice>(
        args, "--glyphs",
        {{"all", GlyphChoice::All}, {"letters", GlyphChoice::Letters}, {"specials", GlyphChoice::Specials}},
        GlyphChoice::All);
    order.options.findPosition = !args.flag("--no-position");
    // The same ranges as the Picture to Logo window's sliders.
    order.settings.brightness = number(args, "--brightness", 0, -100, 100);
    order.settings.contrast = number(args, "--contrast", 0, -100, 100);
    order.settings.invert = args.flag("--invert");
    if (args.flag("--centre") && args.value("--at"))
        throw usage(args.command, "--at and --centre exclude each other");
    // picture_area turns the corner or the centring into the cells the picture fills. Their width
    // and height become the converter's grid.
    const Selection area = picture_area(std::nullopt, corner_at(args), args.flag("--centre") ? PlaceAt::Centre : PlaceAt::Corner);
    order.columns = area.width();
    order.rows = area.height();
    const Base base = base_logo(args);
    const FieldCodes &codes = base.codes;
    const Command command = base.command;
    const NameChoice name = base.name;
    if (!means.converters.picture)
        throw failure(input, "this program reads no pictures; run glintmark picture");
    // A picture from a pipe is read whole first, no larger than the reader
    // allows; the decoder then applies the same checks as to a file.
    if (is_standard_input(input))
        order.bytes = read_standard_input(static_cast<std::size_t>(kMaxPictureFileBytes),
                                          "more than " + std::to_string(kMaxPictureFileBytes / (1024 * 1024))
                                              + " MiB; a picture read from a pipe may take at most that.");
    const GlyphsMade made = made_or_stop(means.converters.picture(order));
    // Over a base, the picture's blank cells let the base show, as "Keep
    // the logo under blank cells" does in the window.
    const StampBlanks blanks = args.value("--over") ? StampBlanks::Skip : StampBlanks::Write;
    write_script(means.out, target, codes, command, name, lay_glyphs(cells_for_codes(codes), made.codes, area, blanks),
                 &Composer::placePicture);
    return kExitOk;
}

int text(const Arguments &args, const Means &means)
{
    // --font switches between two layouts. Each refuses the other's options, so none is given and
    // then left unused.
    const bool font = args.value("--font").has_value();
    if (!font) {
        for (const auto &[given, option] : {std::pair{args.flag("--bold"), "--bold"}, std::pair{args.flag("--italic"), "--italic"},
                                            std::pair{args.given("--rows"), "--rows"},
                                            std::pair{args.given("--colours"), "--colours"}})
            if (given)
                throw usage(args.command, std::string(option) + " belongs to --font");
    } else {
        for (const auto &[given, option] : {std::pair{args.given("--predefs"), "--predefs"},
                                            std::pair{args.given("--gap"), "--gap"},
                                            std::pair{args.given("--space"), "--space"}})
            if (given)
                throw usage(args.command, std::string(option) + " belongs to the predefined characters, not --font");
    }
    // An empty TEXT may leave no positional argument at all. empty_argument tells that case from a
    // TEXT that is missing.
    if (args.positional.empty() && args.empty_argument)
        throw usage(args.command, "the text is empty");
    const std::string words = one_file(args, "text");
    if (words.empty())
        throw usage(args.command, "the text is empty");
    std::vector<std::string> inputs;
    if (const auto over = args.value("--over"))
        inputs.push_back(*over);
    // TEXT is not a file, so only --over is checked against the output.
    const std::string target = output(args, inputs);
    BigTextOptions options;
    // The same ranges as the Big Text window's.
    options.gap = number(args, "--gap", options.gap, 0, 3);
    options.space = number(args, "--space", options.space, 1, 10);
    options.centre = args.flag("--centre");
    if (args.flag("--centre") && args.value("--column"))
        throw usage(args.command, "--column and --centre exclude each other");
    // Users count columns and rows from 1, but the layout counts from 0.
    options.start_column = number(args, "--column", 1, 1, kFieldColumns) - 1;
    options.start_row = number(args, "--row", 1, 1, kFieldRows) - 1;
    const Base laid_over = base_logo(args);
    const FieldCodes &base = laid_over.codes;
    const Command command = laid_over.command;
    const NameChoice name = laid_over.name;
    if (font) {
        FontOrder order;
        order.text = words;
        order.family = *args.value("--font");
        order.bold = args.flag("--bold");
        order.italic = args.flag("--italic");
        // order.rows and order.colours start with FontOrder's defaults, which stay in place when
        // the option is absent.
        order.rows = number(args, "--rows", order.rows, 2, 4);
        order.colours = colour_family(args, order.colours);
        if (!means.converters.text)
            throw failure(order.family, "this program draws no fonts; run glintmark text");
        const GlyphsMade made = made_or_stop(means.converters.text(order));
        const BigTextResult laid =
            lay_out_glyph_block(made.codes, made.columns, made.rows, cells_for_codes(base), options);
        if (!laid.ok) {
            std::string why = laid.error;
            // The hint is given only when the block is too wide and it still has more than 2 rows,
            // so fewer rows could help.
            if (laid.too_wide_by > 0 && order.rows > 2)
                why += "; fewer --rows may make it fit";
            throw failure(order.family, why);
        }
        write_script(means.out, target, base, command, name, laid.cells);
        return kExitOk;
    }
    std::string folder;
    const Library library = load_library(args.value("--predefs"), folder);
    const BigTextResult laid = lay_out_big_text(words, library.predefs, cells_for_codes(base), options);
    if (!laid.ok) {
        // A missing character is explained by the file the loader skipped for it, when there is
        // one.
        std::string why = laid.error + skipped_for(laid.missing, library.report);
        if (laid.too_wide_by > 0) {
            // The final full stop is dropped so the hint continues the same sentence.
            if (!why.empty() && why.back() == '.')
                why.pop_back();
            why += "; a smaller --gap or --space may make it fit";
        }
        throw failure(folder, why);
    }
    write_script(means.out, target, base, command, name, laid.cells);
    return kExitOk;
}

int convert(const Arguments &args, const Means &means)
{
    const std::string input = one_file(args, "logo script");
    const std::string target = output(args, {input});
    // The first choose_options refuses conflicting flags before the input is read. The second puts
    // the given flags over the script's own options: a say_team script with --say is written as
    // say.
    Command command = Command::Say;
    NameChoice name = NameChoice::WithName;
    choose_options(args, command, name);
    const ScriptRead read = read_logo(input);
    command = read.command;
    name = read.name;
    choose_options(args, command, name);
    write_script(means.out, target, read.codes, command, name);
    return kExitOk;
}


int show(const Arguments &args, const Means &means)
{
    const std::string input = one_file(args, "logo script");
    const ScriptRead read = read_logo(input);
    // Colour is used only on the real standard output when it is a terminal. A captured stream
    // never gets escape codes.
    const bool terminal = &means.out == &std::cout && ::isatty(STDOUT_FILENO);
    means.out << terminal_rows(read.codes, colours_wanted(terminal, std::getenv("NO_COLOR"), std::getenv("TERM")));
    return kExitOk;
}

// One option of a command: its names as the parser takes them (the long
// one names it in messages), and whether it takes a value or is a flag.
enum class Takes { Value, Flag };
struct OptionRow {
    // CLI11's comma form, such as "-o,--output". long_name picks the key the value or flag is kept
    // under.
    std::string_view names;
    Takes takes;
};

// Here --name takes a value, the player's name, unlike the --name flag of text, picture and
// convert.
constexpr OptionRow kRenderOptions[] = {
    {"-o,--output", Takes::Value}, {"--scale", Takes::Value}, {"--size", Takes::Value},
    {"--name", Takes::Value},      {"--width", Takes::Value}, {"--preview", Takes::Flag},
};
// --center and --colors are accepted as well, kept under the first long name --centre or
// --colours.
constexpr OptionRow kTextOptions[] = {
    {"-o,--output", Takes::Value},        {"--predefs", Takes::Value}, {"--gap", Takes::Value},
    {"--space", Takes::Value},            {"--over", Takes::Value},    {"--centre,--center", Takes::Flag},
    {"--font", Takes::Value},             {"--rows", Takes::Value},    {"--colours,--colors", Takes::Value},
    {"--bold", Takes::Flag},              {"--italic", Takes::Flag},   {"--row", Takes::Value},
    {"--column", Takes::Value},           {"--say", Takes::Flag},      {"--team", Takes::Flag},
    {"--name", Takes::Flag},              {"--no-name", Takes::Flag},
};
constexpr OptionRow kPictureOptions[] = {
    {"-o,--output", Takes::Value},  {"--fit", Takes::Value},         {"--crop", Takes::Value},
    {"--match", Takes::Value},      {"--colours,--colors", Takes::Value}, {"--glyphs", Takes::Value},
    {"--over", Takes::Value},       {"--no-position", Takes::Flag},  {"--brightness", Takes::Value},
    {"--contrast", Takes::Value},   {"--invert", Takes::Flag},       {"--at", Takes::Value},
    {"--centre,--center", Takes::Flag}, {"--say", Takes::Flag},      {"--team", Takes::Flag},
    {"--name", Takes::Flag},        {"--no-name", Takes::Flag},
};
constexpr OptionRow kConvertOptions[] = {
    {"-o,--output", Takes::Value}, {"--say", Takes::Flag},     {"--team", Takes::Flag},
    {"--name", Takes::Flag},       {"--no-name", Takes::Flag},
};

// One command: its name, its line in the overview, its help, the options it
// takes (the parser refuses any other), what it needs beyond the model (for
// a command that needs more only with one option, that option), and what
// runs it. The overview, --help, the parser, the routing to the program
// that draws and the shell completion are all read from this table.
struct CommandRow {
    std::string_view name;
    std::string_view summary;
    std::string_view help;
    std::span<const OptionRow> options;
    Needs needs;
    // When not empty, needs applies only if this option appears in argv. text needs fonts only
    // with --font.
    std::string_view needs_only_with;
    int (*run)(const Arguments &, const Means &);
    std::string_view more_help = {};
};

// In the order the overview lists them.
constexpr CommandRow kCommands[] = {
    {"render", "write a logo script as a PNG picture", kRenderHelp, kRenderOptions, Needs::Pictures, {}, render},
    {"text", "lay out words with the predefined characters or a font into a logo script", kTextHelp, kTextOptions,
     Needs::Fonts, "--font", text, kFontHelp},
    {"picture", "turn a picture into the glyphs of a logo script", kPictureHelp, kPictureOptions, Needs::Fonts, {},
     picture},
    {"convert", "rewrite a logo script as another variant", kConvertHelp, kConvertOptions, Needs::Nothing, {},
     convert},
    {"show", "print a logo script in the terminal", kShowHelp, {}, Needs::Nothing, {}, show},
};

// A linear search, returning null for an unknown word.
const CommandRow *command_named(std::string_view word)
{
    for (const CommandRow &command : kCommands)
        if (command.name == word)
            return &command;
    return nullptr;
}

std::string help_text(std::string_view help)
{
    std::string commands;
    for (const CommandRow &command : kCommands) {
        commands += "  " + std::string(command.name);
        // Pads each name to 9 characters so the summaries line up. A name of 8 characters or more
        // still gets one space.
        commands.append(9 - std::min<std::size_t>(command.name.size(), 8), ' ');
        commands += std::string(command.summary) + "\n";
    }
    return replaced(replaced(std::string(help), "%COMMANDS%", commands), "%NAMELIMIT%",
                    std::to_string(kPlayerNameLimit));
}

// The separator is ", " for messages and " " for the bash word list.
std::string command_list(std::string_view separator)
{
    std::string list;
    for (const CommandRow &command : kCommands)
        list += (list.empty() ? "" : std::string(separator)) + std::string(command.name);
    return list;
}

// The long name of an option, the one its values are kept under.
std::string long_name(std::string_view names)
{
    // Drops any short names before the first "--" and everything after the next comma:
    // "-o,--output" gives "--output" and "--centre,--center" gives "--centre".
    names.remove_prefix(names.find("--"));
    return std::string(names.substr(0, names.find(',')));
}

// The parser for one command, its options bound to `args`.
void declare(CLI::App &app, const CommandRow &command, Arguments &args)
{
    // CLI11's own help flag is removed and -h/--help is bound as an ordinary flag, so run_command
    // prints Glintmark's help. allow_extras keeps unknown words for parse to judge.
    app.set_help_flag();
    app.allow_extras();
    app.add_flag("-h,--help", args.flags["--help"]);
    for (const OptionRow &option : command.options) {
        const std::string names(option.names);
        if (option.takes == Takes::Value)
            // Every value is kept, so that one given twice is told as such.
            app.add_option(names, args.values[long_name(option.names)])
                ->allow_extra_args(false)
                ->expected(1)
                ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
        else
            app.add_flag(names, args.flags[long_name(option.names)])->disable_flag_override();
    }
    app.add_option("arguments", args.positional)->allow_extra_args(true);
}

Arguments parse(const CommandRow &command, int argc, char **argv)
{
    Arguments args;
    args.command = command.name;
    // Looks only at the words after the command, as the parser does.
    for (int i = 2; i < argc; ++i)
        args.empty_argument = args.empty_argument || !*argv[i];
    CLI::App app;
    declare(app, command, args);
    std::vector<std::string> words(argv + 2, argv + argc);
    std::reverse(words.begin(), words.end()); // CLI11 takes them last first
    try {
        app.parse(words);
    } catch (const CLI::ParseError &error) {
        // CLI11 words its own refusals.
        std::string why = CLI::FailureMessage::simple(&app, error);
        while (!why.empty() && why.back() == '\n')
            why.pop_back();
        throw usage(command.name, why);
    }
    // TakeAll collected every value, so a second value is refused here with wording of Glintmark's
    // own.
    for (const auto &[name, values] : args.values)
        if (values.size() > 1)
            throw usage(command.name, name + " is given twice");
    // app.remaining() holds the words no option took. A lone "-" is kept as a file name for
    // standard input, while any other word starting with - is an unknown option.
    for (const std::string &extra : app.remaining()) {
        if (extra == "--")
            continue;
        if (extra.starts_with('-') && extra.size() > 1)
            throw usage(command.name, "unknown option " + extra);
        args.positional.push_back(extra);
    }
    return args;
}

bool asks_help_or_version(std::string_view word)
{
    return word == "--help" || word == "-h" || word == "--version";
}

// The options the window takes: Qt's own, and the hand-over of a restart.
bool is_window_option(std::string_view word)
{
    // Qt's options start with a single dash. When the first word is one of these, the arguments go
    // to the window.
    constexpr std::string_view kWindowOptions[] = {
        "--restore-logo", "-platform", "-platformtheme", "-platformpluginpath", "-plugin", "-style",
        "-stylesheet", "-geometry", "-qwindowgeometry", "-qwindowtitle", "-qwindowicon", "-display",
        "-reverse", "-session", "-title", "-widgetcount", "-nograb", "-dograb", "-sync"};
    return std::find(std::begin(kWindowOptions), std::end(kWindowOptions), word) != std::end(kWindowOptions);
}

// A single argument the window opens as a logo file: a path, not a word
// that looks like a mistyped command.
bool names_a_file(std::string_view word)
{
    // A slash, a dot or an existing path counts as a file. A word such as "rendr" is none of
    // these, so route_of keeps it here and refuses it as an unknown command.
    std::error_code ec;
    return word.find('/') != std::string_view::npos || word.find('.') != std::string_view::npos
           || fs::exists(fs::path(word), ec);
}

} // namespace

// Shows control bytes (below 0x20, and 0x7f) and UTF-8 C1 controls (0xc2 followed by 0x80 to 0x9f)
// as \xNN, and passes every other byte unchanged. For a C1 control only its second byte is shown:
// 0xc2 0x9b becomes \x9b.
std::string printable(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool c1 = byte == 0xc2 && i + 1 < text.size()
                        && static_cast<unsigned char>(text[i + 1]) >= 0x80
                        && static_cast<unsigned char>(text[i + 1]) < 0xa0;
        if (byte < 0x20 || byte == 0x7f || c1) {
            const unsigned value = c1 ? static_cast<unsigned char>(text[++i]) : byte;
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", value);
            shown += escaped;
        } else {
            shown.push_back(text[i]);
        }
    }
    return shown;
}

Needs needs_of(int argc, char **argv)
{
    // Only a known command in argv[1] can need anything. No command, or an unknown one, needs
    // Nothing.
    const CommandRow *command = argc < 2 || !argv[1] ? nullptr : command_named(argv[1]);
    if (!command)
        return Needs::Nothing;
    if (command->needs_only_with.empty())
        return command->needs;
    // Finds the option as a word of its own or in --opt=value form. Scanning stops at "--", after
    // which words are text: "text -- --font" needs nothing.
    const std::string with = std::string(command->needs_only_with) + "=";
    for (int i = 2; i < argc && argv[i]; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--")
            break;
        if (arg == command->needs_only_with || arg.starts_with(with))
            return command->needs;
    }
    return Needs::Nothing;
}

Route route_of(int argc, char **argv)
{
    if (argc < 2 || !argv[1])
        return Route::Window;
    const std::string_view first = argv[1];
    // Drawing is tested first, because a command that needs it would otherwise stay here. After
    // that come known commands and help, then window options or a single argument naming a file.
    // Anything else is reported here as a usage error.
    if (needs_of(argc, argv) != Needs::Nothing)
        return Route::Drawing;
    if (command_named(first) || asks_help_or_version(first))
        return Route::Here;
    if (is_window_option(first) || (argc == 2 && !first.starts_with('-') && names_a_file(first)))
        return Route::Window;
    return Route::Here; // an unknown command or option: a usage error
}

namespace {

int run_command(int argc, char **argv, const Means &means, std::ostream &err)
{
    // With no command, the message lists every command from kCommands.
    if (argc < 2) {
        err << "glintmark: no command given; the commands are " << command_list(", ")
            << " (see glintmark --help)\n";
        return kExitUsage;
    }
    const std::string_view first = argv[1];
    if (first == "--help" || first == "-h") {
        means.out << help_text(kMainHelp);
        return kExitOk;
    }
    if (first == "--version") {
        means.out << "glintmark " << kVersion << "\n";
        return kExitOk;
    }
    const CommandRow *command = command_named(first);
    if (!command) {
        // printable keeps control bytes in the word from reaching the terminal raw.
        err << "glintmark: " << (first.starts_with('-') ? "unknown option \"" : "unknown command \"")
            << printable(first) << "\"; the commands are " << command_list(", ") << " (see glintmark --help)\n";
        return kExitUsage;
    }
    try {
        // parse throws a Stop on a usage error before --help is looked at, so a bad option beside
        // --help is still refused.
        const Arguments args = parse(*command, argc, argv);
        if (args.flag("--help")) {
            means.out << help_text(command->help) << command->more_help;
            return kExitOk;
        }
        return command->run(args, means);
    } catch (const Stop &stop) {
        err << printable(stop.message) << "\n";
        return stop.status;
    } catch (const std::exception &e) {
        err << "glintmark: " << printable(e.what()) << "\n";
        return kExitFailed;
    }
}

} // namespace

int run_cli(int argc, char **argv, std::ostream &out, std::ostream &err, Painter painter, Converters converters)
{
    const int status = run_command(argc, argv, Means{out, painter, converters}, err);
    // What went to standard output (a help, a logo shown, a script after
    // -o -) counts only once it is written: a full disk or a closed pipe
    // is a failure, never a silent success.
    errno = 0;
    out.flush();
    if (out)
        return status;
    const int error = errno;
    err << "glintmark: standard output cannot be written" << (error ? ": " + std::string(std::strerror(error)) : "")
        << "\n";
    // A failed flush turns any status, even a usage error's, into kExitFailed.
    return kExitFailed;
}

std::string bash_completion()
{
    // Options whose value is a file or a folder; the other values are
    // numbers, names and words, left to the user.
    constexpr std::string_view kFileOptions = "-o|--output|--over";
    constexpr std::string_view kFolderOptions = "--predefs";

    std::string cases;
    for (const CommandRow &command : kCommands) {
        Arguments args;
        CLI::App app;
        declare(app, command, args);
        std::string options;
        std::string values;
        // The options are read back from a parser declared the way parse declares it, so the
        // completion lists exactly the short and long names parse accepts. Those expecting a value
        // also go into values.
        for (const CLI::Option *option : app.get_options()) {
            if (option->get_positional())
                continue;
            std::string names;
            for (const std::string &name : option->get_snames())
                names += " -" + name;
            for (const std::string &name : option->get_lnames())
                names += " --" + name;
            options += names;
            if (option->get_expected_max() > 0)
                values += names;
        }
        // values.substr(1) would throw on an empty string, hence the check. options is never
        // empty, because every command gets -h and --help.
        cases += "        " + std::string(command.name) + ") options='" + options.substr(1) + "'; values='"
                 + (values.empty() ? values : values.substr(1)) + "' ;;\n";
    }
    const std::string commands = command_list(" ");

    // The generated script completes --help, --version, the commands and files at the first word.
    // After a value option it offers files for -o, --output and --over, folders for --predefs, and
    // nothing for the rest. Otherwise it offers options or files, falling back to compgen when
    // bash-completion's helpers are absent.
    return "# bash completion for glintmark                            -*- shell-script -*-\n"
           "# Made by the build from glintmark's own table of commands and options.\n"
           "\n"
           "_glintmark_files()\n"
           "{\n"
           "    if declare -F _filedir >/dev/null; then\n"
           "        _filedir \"$@\"\n"
           "    elif [[ ${1-} == -d ]]; then\n"
           "        COMPREPLY+=($(compgen -d -- \"$cur\"))\n"
           "    else\n"
           "        COMPREPLY+=($(compgen -f -- \"$cur\"))\n"
           "    fi\n"
           "}\n"
           "\n"
           "_glintmark()\n"
           "{\n"
           "    local cur prev words cword\n"
           "    if declare -F _init_completion >/dev/null; then\n"
           "        _init_completion || return\n"
           "    else\n"
           "        words=(\"${COMP_WORDS[@]}\") cword=$COMP_CWORD\n"
           "        cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}\n"
           "    fi\n"
           "    COMPREPLY=()\n"
           "    if ((cword == 1)); then\n"
           "        if [[ $cur == -* ]]; then\n"
           "            COMPREPLY=($(compgen -W '--help --version' -- \"$cur\"))\n"
           "        else\n"
           "            COMPREPLY=($(compgen -W '" + commands + "' -- \"$cur\"))\n"
           "            _glintmark_files\n"
           "        fi\n"
           "        return\n"
           "    fi\n"
           "    local options values\n"
           "    case ${words[1]} in\n"
           + cases +
           "        *) return ;;\n"
           "    esac\n"
           "    if [[ \" $values \" == *\" $prev \"* ]]; then\n"
           "        case $prev in\n"
           "            " + std::string(kFileOptions) + ") _glintmark_files ;;\n"
           "            " + std::string(kFolderOptions) + ") _glintmark_files -d ;;\n"
           "        esac\n"
           "        return\n"
           "    fi\n"
           "    if [[ $cur == -* ]]; then\n"
           "        COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
           "    else\n"
           "        _glintmark_files\n"
           "    fi\n"
           "} &&\n"
           "    complete -F _glintmark glintmark\n";
}

// NO_COLOR counts only when it is set and not empty, and TERM=dumb also turns colour off.
// Otherwise only a terminal gets colour.
bool colours_wanted(bool is_terminal, const char *no_color, const char *term)
{
    if (no_color && *no_color)
        return false;
    if (term && std::string_view(term) == "dumb")
        return false;
    return is_terminal;
}

} // namespace glintmark::cli
