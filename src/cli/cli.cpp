#include "cli/cli.h"

#include "predef/bigtext.h"
#include "cli/logoimage.h"
#include "cli/terminaltext.h"
#include "core/atomicfile.h"
#include "predef/pdfile.h"
#include "predef/predeflibrary.h"
#include "script/consolepreview.h"
#include "script/script.h"
#include "script/scriptreader.h"
#include "script/scriptwriter.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#ifndef GLINTMARK_VERSION
#define GLINTMARK_VERSION "1.2"
#endif

namespace glintmark::cli {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kCommands[] = {"render", "text", "convert", "show"};

constexpr std::string_view kMainHelp =
    "Usage: glintmark [LOGO.cfg]\n"
    "       glintmark COMMAND [OPTIONS]\n"
    "\n"
    "Without a command Glintmark opens its window, with LOGO.cfg in the field\n"
    "when a file is given. A command works without a display:\n"
    "\n"
    "  render   write a logo script as a PNG picture\n"
    "  text     lay out words with the predefined characters into a logo script\n"
    "  convert  rewrite a logo script as another variant\n"
    "  show     print a logo script in the terminal\n"
    "\n"
    "glintmark COMMAND --help tells more. --version prints the version.\n"
    "Exit status: 0 done, 1 the work could not be done, 2 wrong usage.\n";

constexpr std::string_view kRenderHelp =
    "Usage: glintmark render LOGO.cfg -o LOGO.png [--scale N]\n"
    "                        [--preview [--name NAME] [--width N]]\n"
    "\n"
    "Writes the logo as a PNG picture: 40 x 4 cells of 14 x 14 pixels (560 x 56),\n"
    "the glyph pictures on black.\n"
    "\n"
    "  -o, --output FILE  the PNG file to write (replaced safely)\n"
    "  --scale N          enlarge 1 to 8 times, repeating pixels (default 1)\n"
    "  --preview          picture the rows as the game's chat shows them\n"
    "  --name NAME        the player's name in front of the rows (default player)\n"
    "  --width N          the console's width in characters, 20 to 200 (default 40)\n";

constexpr std::string_view kTextHelp =
    "Usage: glintmark text TEXT -o LOGO.cfg [--predefs DIR] [--gap N] [--space N]\n"
    "                      [--centre] [--say | --team] [--name | --no-name]\n"
    "                      [--over BASE.cfg]\n"
    "\n"
    "Lays out TEXT with the predefined characters, one character of the text for\n"
    "each, from column 0 or centred, and writes the logo script.\n"
    "\n"
    "  -o, --output FILE  the logo script to write (replaced safely)\n"
    "  --predefs DIR      the folder of .pd characters (default ./predefs)\n"
    "  --gap N            columns between two characters, 0 to 3 (default 1)\n"
    "  --space N          columns a blank advances, 1 to 10 (default 3)\n"
    "  --centre           centre the text in the 40 columns\n"
    "  --over BASE.cfg    lay the text over this logo instead of a blank field\n"
    "  --say, --team      the command of the script (default: BASE's, else say)\n"
    "  --name, --no-name  with or without the player's name (default: BASE's,\n"
    "                     else with name)\n"
    "\n"
    "A TEXT that starts with - follows --, as in: glintmark text -o A.cfg -- -1\n";

constexpr std::string_view kConvertHelp =
    "Usage: glintmark convert IN.cfg -o OUT.cfg [--say | --team] [--name | --no-name]\n"
    "\n"
    "Rewrites a logo script as another variant; what is not given stays as IN.cfg\n"
    "has it.\n"
    "\n"
    "  -o, --output FILE  the logo script to write (replaced safely; may be IN.cfg)\n"
    "  --say, --team      the command: say or say_team\n"
    "  --name, --no-name  with the player's name, or without it (a carriage return\n"
    "                     after each opening quote)\n";

constexpr std::string_view kShowHelp =
    "Usage: glintmark show LOGO.cfg\n"
    "\n"
    "Prints the logo, one line per row, with look-alike characters for the\n"
    "graphic glyphs and a white square for codes without a picture; in colour\n"
    "when the output is a terminal (unless NO_COLOR is set).\n";

// A usage error or a failure, carried to the one place that prints it.
struct Stop {
    int status;
    std::string message;
};

struct Syntax {
    std::string_view command;
    std::set<std::string, std::less<>> values; // options that take a value
    std::set<std::string, std::less<>> flags;
    std::string_view help;
};

struct Arguments {
    std::vector<std::string> positional;
    std::map<std::string, std::string, std::less<>> values;
    std::set<std::string, std::less<>> flags;
    bool help = false;

    bool has(std::string_view flag) const { return flags.contains(flag); }
    std::optional<std::string> value(std::string_view option) const
    {
        const auto found = values.find(option);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }
};

Stop usage(const Syntax &syntax, const std::string &why)
{
    return {kExitUsage, "glintmark " + std::string(syntax.command) + ": " + why
                            + " (see glintmark " + std::string(syntax.command) + " --help)"};
}

Stop failure(const std::string &subject, const std::string &why)
{
    return {kExitFailed, "glintmark: " + subject + ": " + why};
}

Arguments parse(const Syntax &syntax, int argc, char **argv)
{
    Arguments args;
    bool options_done = false;
    for (int i = 2; i < argc; ++i) {
        std::string arg = argv[i];
        if (options_done || arg.size() < 2 || arg[0] != '-') {
            args.positional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            options_done = true;
            continue;
        }
        if (arg == "-h" || arg == "--help") {
            args.help = true;
            continue;
        }
        std::optional<std::string> attached;
        if (const std::size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
            attached = arg.substr(eq + 1);
            arg.resize(eq);
        }
        if (arg == "-o")
            arg = "--output";
        if (syntax.values.contains(arg)) {
            if (args.values.contains(arg))
                throw usage(syntax, arg + " is given twice");
            if (attached) {
                args.values[arg] = *attached;
            } else {
                if (i + 1 >= argc)
                    throw usage(syntax, arg + " needs a value");
                args.values[arg] = argv[++i];
            }
        } else if (syntax.flags.contains(arg) && !attached) {
            args.flags.insert(arg);
        } else {
            throw usage(syntax, "unknown option " + std::string(argv[i]));
        }
    }
    return args;
}

int number(const Syntax &syntax, const Arguments &args, std::string_view option, int fallback, int low,
           int high)
{
    const auto text = args.value(option);
    if (!text)
        return fallback;
    int value = 0;
    const char *end = text->data() + text->size();
    const auto [stop, ec] = std::from_chars(text->data(), end, value);
    if (ec != std::errc() || stop != end || value < low || value > high)
        throw usage(syntax, std::string(option) + " takes a whole number from " + std::to_string(low)
                              + " to " + std::to_string(high) + ", not \"" + *text + "\"");
    return value;
}

std::string one_file(const Syntax &syntax, const Arguments &args, std::string_view what)
{
    if (args.positional.empty())
        throw usage(syntax, "no " + std::string(what) + " given");
    if (args.positional.size() > 1)
        throw usage(syntax, "one " + std::string(what) + " only, not also \"" + args.positional[1] + "\"");
    return args.positional.front();
}

std::string output(const Syntax &syntax, const Arguments &args)
{
    const auto path = args.value("--output");
    if (!path || path->empty())
        throw usage(syntax, "no output file given (-o FILE)");
    return *path;
}

ScriptRead read_logo(const std::string &path)
{
    ScriptRead read = read_script_file(path);
    if (!read.ok)
        throw failure(path, read.error);
    return read;
}

// --say/--team and --name/--no-name over the options a script had.
void choose_options(const Syntax &syntax, const Arguments &args, Command &command, NameChoice &name)
{
    if (args.has("--say") && args.has("--team"))
        throw usage(syntax, "--say and --team exclude each other");
    if (args.has("--name") && args.has("--no-name"))
        throw usage(syntax, "--name and --no-name exclude each other");
    if (args.has("--say"))
        command = Command::Say;
    if (args.has("--team"))
        command = Command::SayTeam;
    if (args.has("--name"))
        name = NameChoice::WithName;
    if (args.has("--no-name"))
        name = NameChoice::WithoutName;
}

void write_script(const std::string &path, const FieldCodes &codes, Command command, NameChoice name)
{
    const FileResult written = write_logo_script(path, codes, command, name);
    if (!written)
        throw failure(path, written.error);
}

// The predefined characters of a folder as values, loaded as at start-up.
std::vector<Predef> load_library(const fs::path &requested)
{
    fs::path folder = requested.lexically_normal();
    if (!folder.has_filename() && folder.has_parent_path())
        folder = folder.parent_path();
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        throw failure(requested.string(), "there is no folder of predefined characters here");

    PredefLibrary found;
    found.loadFolder(folder);
    std::vector<Predef> library;
    for (int i = 0; i < found.size(); ++i)
        library.push_back(found.entry(i).predef);
    return library;
}

int render(const Syntax &syntax, const Arguments &args, std::ostream &)
{
    const std::string input = one_file(syntax, args, "logo script");
    const std::string target = output(syntax, args);
    const int scale = number(syntax, args, "--scale", 1, render::kScaleMin, render::kScaleMax);
    const bool preview = args.has("--preview");
    if (!preview && (args.value("--name") || args.value("--width")))
        throw usage(syntax, "--name and --width belong to --preview");
    const int width = number(syntax, args, "--width", kConsoleWidthDefault, kConsoleWidthMin, kConsoleWidthMax);
    const std::string player = args.value("--name").value_or(std::string(kDefaultPlayerName));

    const ScriptRead logo = read_logo(input);
    const QImage image = preview
        ? render::preview_image(console_preview(logo.codes, logo.command, logo.name, player, width), scale)
        : render::logo_image(logo.codes, scale);
    const FileResult written = render::write_png(image, target);
    if (!written)
        throw failure(target, written.error);
    return kExitOk;
}

int text(const Syntax &syntax, const Arguments &args, std::ostream &)
{
    const std::string words = one_file(syntax, args, "text");
    const std::string target = output(syntax, args);
    BigTextOptions options;
    // The same ranges as the Big Text window's.
    options.gap = number(syntax, args, "--gap", options.gap, 0, 3);
    options.space = number(syntax, args, "--space", options.space, 1, 10);
    options.centre = args.has("--centre") || args.has("--center");
    Command command = Command::Say;
    NameChoice name = NameChoice::WithName;
    choose_options(syntax, args, command, name); // checked before any file is read

    FieldCodes base = blank_field_codes();
    if (const auto over = args.value("--over")) {
        const ScriptRead read = read_logo(*over);
        base = read.codes;
        command = read.command;
        name = read.name;
        choose_options(syntax, args, command, name);
    }
    const std::string folder = args.value("--predefs").value_or("predefs");
    const std::vector<Predef> library = load_library(folder);
    const BigTextResult laid = lay_out_big_text(words, library, cells_for_codes(base), options);
    if (!laid.ok)
        throw failure(folder, laid.error);
    write_script(target, codes_of(laid.cells), command, name);
    return kExitOk;
}

int convert(const Syntax &syntax, const Arguments &args, std::ostream &)
{
    const std::string input = one_file(syntax, args, "logo script");
    const std::string target = output(syntax, args);
    Command command = Command::Say;
    NameChoice name = NameChoice::WithName;
    choose_options(syntax, args, command, name);
    const ScriptRead read = read_logo(input);
    command = read.command;
    name = read.name;
    choose_options(syntax, args, command, name);
    write_script(target, read.codes, command, name);
    return kExitOk;
}

bool colours_wanted(std::ostream &out)
{
    const char *no_colour = std::getenv("NO_COLOR");
    if (no_colour && *no_colour)
        return false;
    return &out == &std::cout && ::isatty(STDOUT_FILENO);
}

int show(const Syntax &syntax, const Arguments &args, std::ostream &out)
{
    const std::string input = one_file(syntax, args, "logo script");
    const ScriptRead read = read_logo(input);
    out << terminal_rows(read.codes, colours_wanted(out));
    out.flush();
    if (!out)
        throw failure("standard output", "cannot be written");
    return kExitOk;
}

const Syntax *syntax_of(std::string_view command)
{
    static const Syntax syntaxes[] = {
        {"render", {"--output", "--scale", "--name", "--width"}, {"--preview"}, kRenderHelp},
        {"text",
         {"--output", "--predefs", "--gap", "--space", "--over"},
         {"--centre", "--center", "--say", "--team", "--name", "--no-name"},
         kTextHelp},
        {"convert", {"--output"}, {"--say", "--team", "--name", "--no-name"}, kConvertHelp},
        {"show", {}, {}, kShowHelp},
    };
    for (const Syntax &syntax : syntaxes)
        if (syntax.command == command)
            return &syntax;
    return nullptr;
}

} // namespace

bool is_cli_command(int argc, char **argv)
{
    if (argc < 2 || !argv[1])
        return false;
    const std::string_view first = argv[1];
    if (first == "--help" || first == "-h" || first == "--version")
        return true;
    return std::find(std::begin(kCommands), std::end(kCommands), first) != std::end(kCommands);
}

int run_cli(int argc, char **argv, std::ostream &out, std::ostream &err)
{
    if (argc < 2) {
        err << "glintmark: no command given (see glintmark --help)\n";
        return kExitUsage;
    }
    const std::string_view first = argv[1];
    if (first == "--help" || first == "-h") {
        out << kMainHelp;
        return kExitOk;
    }
    if (first == "--version") {
        out << "glintmark " << GLINTMARK_VERSION << "\n";
        return kExitOk;
    }
    const Syntax *syntax = syntax_of(first);
    if (!syntax) {
        err << "glintmark: unknown command \"" << first << "\" (see glintmark --help)\n";
        return kExitUsage;
    }
    try {
        const Arguments args = parse(*syntax, argc, argv);
        if (args.help) {
            out << syntax->help;
            return kExitOk;
        }
        if (first == "render")
            return render(*syntax, args, out);
        if (first == "text")
            return text(*syntax, args, out);
        if (first == "convert")
            return convert(*syntax, args, out);
        return show(*syntax, args, out);
    } catch (const Stop &stop) {
        err << stop.message << "\n";
        return stop.status;
    } catch (const std::exception &e) {
        err << "glintmark: " << e.what() << "\n";
        return kExitFailed;
    }
}

} // namespace glintmark::cli
