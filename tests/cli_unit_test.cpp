// The command line in process: which arguments are commands, the terminal
// look of codes, and the streams run_cli writes to.
#include "cli/cli.h"
#include "cli/helperpath.h"
#include "cli/terminaltext.h"
#include "core/windowdisplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using namespace glintmark;
using namespace glintmark::cli;

namespace {

// Owns the words and lists a pointer into each, ending in nullptr as argv does. The pointers refer
// into this object's own strings, so they hold only while it lives in place.
struct Argv {
    std::vector<std::string> words;
    std::vector<char *> pointers;
    explicit Argv(std::vector<std::string> w) : words(std::move(w))
    {
        for (std::string &word : words)
            pointers.push_back(word.data());
        pointers.push_back(nullptr);
    }
    int argc() const { return static_cast<int>(words.size()); }
    char **argv() { return pointers.data(); }
};

} // namespace

// Any route other than Window counts as a command. Command words and --help or --version run
// without a window. The bare program, one file argument, -platform and --restore-logo open the
// window, and "./render" is a path, not the command. Misspelt commands, unknown options and a file
// with extra words leave the window route too, as usage errors.
TEST(CliDispatch, CommandsRunHeadlessEverythingElseOpensTheWindow)
{
    struct Case {
        std::vector<std::string> words;
        bool command;
    };
    const Case cases[] = {
        {{"glintmark"}, false},
        {{"glintmark", "Logo.cfg"}, false},
        {{"glintmark", "./render"}, false},
        {{"glintmark", "-platform", "offscreen"}, false},
        {{"glintmark", "render", "a.cfg"}, true},
        {{"glintmark", "text"}, true},
        {{"glintmark", "convert"}, true},
        {{"glintmark", "show", "a.cfg"}, true},
        {{"glintmark", "--help"}, true},
        {{"glintmark", "--version"}, true},
        {{"glintmark", "--restore-logo", "/tmp/x"}, false},
        // Mistakes are usage errors, never a window.
        {{"glintmark", "rendr", "a.cfg"}, true},
        {{"glintmark", "show-me"}, true},
        {{"glintmark", "--bogus"}, true},
        {{"glintmark", "Logo.cfg", "extra"}, true},
    };
    for (const Case &c : cases) {
        Argv args(c.words);
        EXPECT_EQ(route_of(args.argc(), args.argv()) != Route::Window, c.command) << c.words.back();
    }
}

// --version exits kExitOk, writing a line that starts "glintmark " on out and nothing on err. show
// without a script exits kExitUsage and writes one line to err only. out is cleared between the
// runs, while err is still empty from the first run.
TEST(CliDispatch, VersionAndUsageGoToTheirStreams)
{
    std::ostringstream out, err;
    Argv version({"glintmark", "--version"});
    EXPECT_EQ(run_cli(version.argc(), version.argv(), out, err), kExitOk);
    EXPECT_EQ(out.str().rfind("glintmark ", 0), 0u);
    EXPECT_TRUE(err.str().empty());

    out.str({});
    Argv wrong({"glintmark", "show"});
    EXPECT_EQ(run_cli(wrong.argc(), wrong.argv(), out, err), kExitUsage);
    EXPECT_TRUE(out.str().empty());
    EXPECT_EQ(err.str(), "glintmark show: no logo script given (see glintmark show --help)\n");
}

TEST(CliDispatch, OnlyRenderNeedsThePictures)
{
    struct Case {
        std::vector<std::string> words;
        Route route;
    };
    const Case cases[] = {
        {{"glintmark", "render", "a.cfg"}, Route::Drawing},
        {{"glintmark", "text", "HI"}, Route::Here},
        {{"glintmark", "show"}, Route::Here},
        {{"glintmark", "--version"}, Route::Here},
        {{"glintmark"}, Route::Window},
        {{"glintmark", "a.cfg"}, Route::Window},
    };
    for (const Case &c : cases) {
        Argv args(c.words);
        EXPECT_EQ(route_of(args.argc(), args.argv()), c.route) << c.words.back();
    }
}

// The three variables are cleared first so the host's own display does not decide. A -platform
// option with a value counts as a display; one without a value does not. QT_QPA_PLATFORM counts
// even with no arguments and is unset again afterwards.
TEST(CliDispatch, ADisplayIsNamedByTheEnvironmentOrOnTheCommandLine)
{
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        ::unsetenv(name);
    struct Case {
        std::vector<std::string> words;
        bool display;
    };
    const Case cases[] = {
        {{"glintmark"}, false},
        {{"glintmark", "Logo.cfg"}, false},
        {{"glintmark", "-platform", "offscreen"}, true},
        {{"glintmark", "-platform"}, false},
    };
    for (const Case &c : cases) {
        Argv args(c.words);
        EXPECT_EQ(display_available(args.argc(), args.argv()), c.display) << c.words.back();
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    Argv bare({"glintmark"});
    EXPECT_TRUE(display_available(bare.argc(), bare.argv()));
    ::unsetenv("QT_QPA_PLATFORM");
}

// Control characters, DEL and C1 controls such as the two bytes of U+009B become \x and two
// lower-case hex digits. Other UTF-8 characters, the no-break space included, pass unchanged.
TEST(CliMessages, ControlCharactersAreShownEscaped)
{
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"Logo.cfg", "Logo.cfg"},
        {"a\x1b[2Jb", "a\\x1b[2Jb"},
        {"new\nline\rtab\t", "new\\x0aline\\x0dtab\\x09"},
        {"del\x7f", "del\\x7f"},
        {"c1 \xc2\x9b end", "c1 \\x9b end"},          // U+009B, the one-byte CSI
        {"L\xc3\xb6we \xc2\xa0", "L\xc3\xb6we \xc2\xa0"}, // letters and a no-break space stay
    };
    for (const Case &c : cases)
        EXPECT_EQ(printable(c.text), c.shown) << c.shown;
}

// In this process render exits kExitFailed, and its error must contain "draws no pictures".
TEST(CliDispatch, RenderWithoutPicturesFailsAndDrawsNothing)
{
    std::ostringstream out, err;
    Argv args({"glintmark", "render", GLINTMARK_SOURCE_DIR "/tests/cli/logo.cfg", "-o", "/nonexistent/a.png"});
    EXPECT_EQ(run_cli(args.argc(), args.argv(), out, err), kExitFailed);
    EXPECT_NE(err.str().find("draws no pictures"), std::string::npos) << err.str();
}

// Letters and the space show as themselves with no colour, and both 96 and 39 show as an
// apostrophe. Codes with no picture, 0, 1, 126 and 200 here, show U+25A1 with colour "2". The
// colour is the parameter placed between ESC[ and m.
TEST(TerminalText, CodesLookAlike)
{
    struct Case {
        Code code;
        std::string_view look;
        std::string_view colour;
    };
    const Case cases[] = {
        {'A', "A", ""},      {'~', "\u25a1", "2"}, // 126 has no picture
        {32, " ", ""},       {39, "'", ""},
        {96, "'", ""},       {146, "\U0001d7ce", "33"},
        {139, "\u25a0", "32"}, {158, "\u2501", "36"},
        {1, "\u25a1", "2"},  {200, "\u25a1", "2"},
        {0, "\u25a1", "2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.code));
        EXPECT_EQ(look_alike(c.code), c.look);
        EXPECT_EQ(colour_of(c.code), c.colour);
    }
}

// Plain output gives one line per row of 40 look-alikes, with blanks as spaces. Coloured output
// wraps only a coloured code in ESC[..m and ESC[0m, leaving 'B' bare, and still ends each of the
// four rows with a newline.
TEST(TerminalText, ColoursOnlyWhenAsked)
{
    FieldCodes codes = blank_field_codes();
    codes[0] = 146;
    codes[1] = 'B';
    const std::string plain = terminal_rows(codes, false);
    EXPECT_EQ(plain.substr(0, plain.find('\n')), "\U0001d7ceB" + std::string(38, ' '));
    const std::string coloured = terminal_rows(codes, true);
    EXPECT_EQ(coloured.rfind("\x1b[33m\U0001d7ce\x1b[0mB", 0), 0u);
    EXPECT_EQ(std::count(coloured.begin(), coloured.end(), '\n'), 4);
}

// picture, and text with --font in either spelling, go to Route::Drawing, while text without a
// font is handled here. After "--" a word such as "--font" is text, so it does not count as an
// option.
TEST(CliDispatch, PicturesAndFontsGoToTheProgramThatDraws)
{
    struct Case {
        std::vector<std::string> words;
        Route route;
    };
    const Case cases[] = {
        {{"glintmark", "picture", "a.png", "-o", "a.cfg"}, Route::Drawing},
        {{"glintmark", "text", "Hi", "--font", "DejaVu Sans", "-o", "a.cfg"}, Route::Drawing},
        {{"glintmark", "text", "Hi", "--font=DejaVu Sans", "-o", "a.cfg"}, Route::Drawing},
        {{"glintmark", "text", "Hi", "-o", "a.cfg"}, Route::Here},
        // After -- a word is text, not an option.
        {{"glintmark", "text", "-o", "a.cfg", "--", "--font"}, Route::Here},
    };
    for (const Case &c : cases) {
        Argv args(c.words);
        EXPECT_EQ(route_of(args.argc(), args.argv()), c.route) << c.words[1] << " " << c.words[3];
    }
}

TEST(CliPicture, WithoutTheConvertersThePictureCommandsFailAndWriteNothing)
{
    for (const std::vector<std::string> &words :
         {std::vector<std::string>{"glintmark", "picture", "a.png", "-o", "never.cfg"},
          std::vector<std::string>{"glintmark", "text", "Hi", "--font", "DejaVu Sans", "-o", "never.cfg"}}) {
        Argv args(words);
        std::ostringstream out, err;
        EXPECT_EQ(run_cli(args.argc(), args.argv(), out, err), kExitFailed) << words[1];
        EXPECT_NE(err.str().find("this program"), std::string::npos) << err.str();
        EXPECT_FALSE(std::filesystem::exists("never.cfg"));
    }
}

namespace {

// A folder of the test's own, made the current folder while it lives.
struct PlantedFolder {
    std::filesystem::path root;
    // Default member initialisers run before the constructor body, so before holds the folder that
    // was current before the mkdtemp folder replaced it.
    std::filesystem::path before = std::filesystem::current_path();
    PlantedFolder()
    {
        char name[] = "/tmp/glintmark-front-XXXXXX";
        root = ::mkdtemp(name);
        std::filesystem::current_path(root);
    }
    // The old folder is restored first so the process is not left inside the folder being removed.
    ~PlantedFolder()
    {
        std::filesystem::current_path(before);
        std::filesystem::remove_all(root);
    }
    // Writes a bare shell script at root / path, creating its parent folders, marks it 0755 and
    // returns its full path.
    std::filesystem::path program(const std::filesystem::path &path) const
    {
        const std::filesystem::path full = root / path;
        std::filesystem::create_directories(full.parent_path());
        std::FILE *file = std::fopen(full.c_str(), "w");
        std::fputs("#!/bin/sh\n", file);
        std::fclose(file);
        ::chmod(full.c_str(), 0755);
        return full;
    }
};

} // namespace

// With /proc hidden (a sandbox), a program planted in the current folder
// under a helper's name is never the one started: only absolute paths are
// tried, and without them the front refuses.
TEST(CliFront, HelpersAreFoundOnlyByAnAbsolutePath)
{
    PlantedFolder folder;
    folder.program("glintmark-render");
    // A link that does not exist gives no own program. With no own program, with a relative
    // installed folder, or with a relative own path, helper_path finds nothing, even though
    // glintmark-render sits in the current folder.
    const std::filesystem::path hidden = folder.root / "proc" / "self" / "exe";
    EXPECT_EQ(own_program(hidden), std::nullopt);
    EXPECT_EQ(helper_path("glintmark-render", own_program(hidden), folder.root / "installed"), std::nullopt);
    EXPECT_EQ(helper_path("glintmark-render", std::nullopt, "relative/installed"), std::nullopt);
    EXPECT_EQ(helper_path("glintmark-render", std::filesystem::path("glintmark"), "installed"), std::nullopt);

    // With the own program unknown, a helper in an absolute installed folder is found.
    const std::filesystem::path installed = folder.program("usr/libexec/glintmark/glintmark-render");
    EXPECT_EQ(helper_path("glintmark-render", std::nullopt, installed.parent_path()), installed);

    // Beside the program, then in its libexec folder, before the installed one.
    const std::filesystem::path self = folder.program("build/bin/glintmark");
    const std::filesystem::path libexec = folder.program("build/libexec/glintmark/glintmark-render");
    // With the program in build/bin, build/libexec/glintmark wins over the installed folder. The
    // result is compared by file identity, since only the file it names matters.
    const auto found = helper_path("glintmark-render", self, installed.parent_path());
    ASSERT_TRUE(found.has_value());
    EXPECT_TRUE(found->is_absolute());
    EXPECT_TRUE(std::filesystem::equivalent(*found, libexec)) << *found;
    // Once a helper sits in build/bin beside the program, it wins over both other places.
    const std::filesystem::path beside = folder.program("build/bin/glintmark-render");
    EXPECT_EQ(helper_path("glintmark-render", self, installed.parent_path()), beside);

    std::error_code ec;
    // own_program follows the link to its target, and the installed folder must be an absolute
    // path.
    std::filesystem::create_symlink(beside, folder.root / "exe", ec);
    ASSERT_FALSE(ec);
    EXPECT_EQ(own_program(folder.root / "exe"), beside);
    EXPECT_TRUE(installed_helper_folder().is_absolute());
}

namespace glintmark::cli {
namespace {

// Colour needs a terminal, a NO_COLOR that is unset or empty, and a TERM other than "dumb". An
// unset TERM still allows colour.
TEST(ShowColours, OnlyOnATerminalThatWantsThem)
{
    struct Case {
        bool terminal;
        const char *no_color;
        const char *term;
        bool coloured;
    };
    const Case cases[] = {
        {true, nullptr, "xterm-256color", true},
        {true, nullptr, nullptr, true},
        {false, nullptr, "xterm", false},
        {true, "1", "xterm", false},
        {true, "", "xterm", true}, // an empty NO_COLOR counts as unset
        {true, nullptr, "dumb", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.no_color ? c.no_color : "(unset)") + " " + (c.term ? c.term : "(unset)"));
        EXPECT_EQ(colours_wanted(c.terminal, c.no_color, c.term), c.coloured);
    }
}

} // namespace
} // namespace glintmark::cli
