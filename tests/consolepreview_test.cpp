/*
 * Tests console_preview, which lays a field's four rows out as chat lines (name prefix, wrapping
 * at the console width, code 0 printing nothing, code 13 going back to the line start), and
 * console_fit, which gives how many columns of each row fit on its first screen line and which row
 * first breaks a glyph. The helpers turn preview lines back into strings and fill each row with
 * its own letter, so a wrapped piece shows which row it came from. The last test checks that the
 * two functions apply the same rule to a printed-nothing code.
 */
#include "script/consolepreview.h"

#include <gtest/gtest.h>

using namespace glintmark;

namespace {

// Each code becomes one char byte for byte, so a 0 or 13 in a line stays in the string as that
// character.
std::string text(const std::vector<Code> &codes) { return {codes.begin(), codes.end()}; }

std::vector<std::string> texts(const ConsolePreview &preview)
{
    std::vector<std::string> out;
    for (const auto &line : preview.lines)
        out.push_back(text(line));
    return out;
}

// A field whose row r is filled with the letter 'A' + r.
FieldCodes lettered()
{
    // Row 0 is all 'A' through row 3 all 'D', so each row matches one of the 40-letter strings a,
    // b, c and d in the cases below.
    FieldCodes codes{};
    for (int k = 0; k < kFieldCells; ++k)
        codes[k] = static_cast<Code>('A' + row_of(k));
    return codes;
}

} // namespace

TEST(ConsolePreview, LaysOutRowsAsTheChatShowsThem)
{
    const std::string a(40, 'A'), b(40, 'B'), c(40, 'C'), d(40, 'D');
    struct Case {
        const char *what;
        Command command;
        NameChoice name;
        const char *player;
        int width;
        std::vector<std::string> lines;
        const char *message;
    };
    // "player: " is 8 characters, so a row said with that name is 48 and splits into the name plus
    // 32 letters and then 8 letters; "(Bo): " plus 40 is 46, which fits in 60. In the long-name
    // case the 42-character name and ": " make 44 characters, and the row's 40 codes cover all but
    // the last four, "XY: ".
    const Case cases[] = {
        {"without name: rows at the left edge", Command::Say, NameChoice::WithoutName, "player", 40,
         {a, b, c, d}, ""},
        {"without name, team: the same", Command::SayTeam, NameChoice::WithoutName, "player", 40,
         {a, b, c, d}, ""},
        {"with name: the name and colon first, wrapped at 40", Command::Say, NameChoice::WithName,
         "player", 40,
         {"player: " + a.substr(0, 32), a.substr(0, 8), "player: " + b.substr(0, 32), b.substr(0, 8),
          "player: " + c.substr(0, 32), c.substr(0, 8), "player: " + d.substr(0, 32), d.substr(0, 8)},
         "with this name each row is 48 characters and wraps at 40"},
        {"team: the name in parentheses", Command::SayTeam, NameChoice::WithName, "Bo", 60,
         {"(Bo): " + a, "(Bo): " + b, "(Bo): " + c, "(Bo): " + d}, ""},
        {"a wide console holds the whole line", Command::Say, NameChoice::WithName, "player", 48,
         {"player: " + a, "player: " + b, "player: " + c, "player: " + d}, ""},
        {"without name wraps only below 40", Command::Say, NameChoice::WithoutName, "x", 20,
         {a.substr(0, 20), a.substr(0, 20), b.substr(0, 20), b.substr(0, 20), c.substr(0, 20),
          c.substr(0, 20), d.substr(0, 20), d.substr(0, 20)},
         "each row is 40 characters and wraps at 20"},
        {"a name longer than the row shows its end after the row", Command::Say,
         NameChoice::WithoutName, "0123456789012345678901234567890123456789XY", 200,
         {a + "XY: ", b + "XY: ", c + "XY: ", d + "XY: "}, ""},
        {"widths below 20 count as 20", Command::Say, NameChoice::WithoutName, "p", 5,
         {a.substr(0, 20), a.substr(0, 20), b.substr(0, 20), b.substr(0, 20), c.substr(0, 20),
          c.substr(0, 20), d.substr(0, 20), d.substr(0, 20)},
         "each row is 40 characters and wraps at 20"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        const ConsolePreview preview = console_preview(lettered(), k.command, k.name, k.player, k.width);
        EXPECT_EQ(texts(preview), k.lines);
        EXPECT_EQ(preview.message, k.message);
        // In these cases wraps is true exactly when a message is given.
        EXPECT_EQ(preview.wraps, !std::string(k.message).empty());
        // The width-5 case makes 20-character lines, so preview.width must report the width as
        // counted, at least 20, not the 5 that was asked for.
        for (const auto &line : preview.lines)
            EXPECT_LE(static_cast<int>(line.size()), preview.width);
    }
}

TEST(ConsolePreview, CodeZeroShowsNothingAndThirteenReturnsToTheStart)
{
    FieldCodes codes = blank_field_codes();
    codes[cell_index(0, 0)] = 0;          // row 0 is one character shorter
    codes[cell_index(1, 5)] = 13;         // row 1 returns after five blanks
    codes[cell_index(1, 6)] = 'Z';
    const ConsolePreview preview = console_preview(codes, Command::Say, NameChoice::WithName, "ab", 200);
    ASSERT_EQ(preview.lines.size(), 4u);
    // The code-0 cell prints nothing, so row 0 is "ab: " and 39 blanks, 43 characters.
    EXPECT_EQ(text(preview.lines[0]), "ab: " + std::string(39, ' '));
    // "ab: " then five blanks, back to 0, 'Z' over 'a', then 33 more blanks.
    EXPECT_EQ(text(preview.lines[1]), "Z" + std::string(33, ' '));
    // Rows 2 and 3 are "ab: " and 40 blanks, 44 characters, longer than row 0's 43.
    EXPECT_EQ(preview.longest_row, 44);
}

TEST(ConsolePreview, RowsOfDifferentLengthNameTheLongest)
{
    FieldCodes codes = blank_field_codes();
    codes[0] = 0;
    const ConsolePreview preview = console_preview(codes, Command::Say, NameChoice::WithName, "ab", 40);
    // Because one row is shorter, the message names the longest row instead of saying that each
    // row is 44.
    EXPECT_EQ(preview.message, "with this name the longest row is 44 characters and wraps at 40");
}

TEST(ConsolePreview, NameCharactersBecomeLetterCodes)
{
    struct Case {
        const char *name;
        std::vector<Code> codes;
    };
    // Names are read as UTF-8: a code point up to 0xFF is its own code (U+00E9 is 0xe9), and a
    // code point above that, a control character, a stray byte or a cut sequence each become one
    // '?'.
    const Case cases[] = {
        {"Ab9", {'A', 'b', '9'}},
        {"\xc3\xa9", {0xe9}},            // e acute, one code
        {"\xe2\x82\xac", {'?'}},         // the euro sign has no code
        {"a\tb", {'a', '?', 'b'}},       // control characters are unknown
        {"\xff", {'?'}},                 // a stray byte
        {"\xc3", {'?'}},                 // a cut sequence
        {"", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(name_codes(c.name), c.codes);
    }
}

TEST(ConsoleFit, SaysWhereEachRowWrapsAndWhichRowBreaksAGlyph)
{
    // Row 1 (0-based) holds a signature that ends at column 35 (1-based);
    // the other rows are blank past column 10.
    FieldCodes signature = blank_field_codes();
    for (int column = 0; column < 10; ++column)
        signature[cell_index(0, column)] = 'L';
    for (int column = 20; column < 35; ++column)
        signature[cell_index(1, column)] = 'S';
    struct Case {
        const char *what;
        Command command;
        NameChoice name;
        const char *player;
        int width;
        std::array<int, kFieldRows> columns;
        int wrapping_row;
    };
    // The name and ": " (or "(" name "): " in team chat) take their width from the 40: 8 leaves
    // 32, "Sharpshooter: " 14 leaves 26, "(player): " 10 leaves 30, "Bo: " 4 leaves 36. The
    // signature needs 35 columns, so it wraps at 32, 26, 30 or 30 and fits at 36 or 40; row 0
    // needs only 10 and always fits, and -1 means that no row wraps.
    const Case cases[] = {
        {"the default name leaves 32 columns", Command::Say, NameChoice::WithName, "player", 40,
         {32, 32, 32, 32}, 1},
        {"a longer name leaves fewer", Command::Say, NameChoice::WithName, "Sharpshooter", 40,
         {26, 26, 26, 26}, 1},
        {"team chat adds the parentheses", Command::SayTeam, NameChoice::WithName, "player", 40,
         {30, 30, 30, 30}, 1},
        {"a short name lets the signature fit", Command::Say, NameChoice::WithName, "Bo", 40,
         {36, 36, 36, 36}, -1},
        {"a wide console holds every row", Command::Say, NameChoice::WithName, "player", 48,
         {40, 40, 40, 40}, -1},
        {"without name the row starts at the edge", Command::Say, NameChoice::WithoutName, "player",
         40, {40, 40, 40, 40}, -1},
        {"without name a narrow console still wraps", Command::Say, NameChoice::WithoutName, "player",
         30, {30, 30, 30, 30}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const ConsoleFit fit = console_fit(signature, c.command, c.name, c.player, c.width);
        EXPECT_EQ(fit.columns, c.columns);
        EXPECT_EQ(fit.wrapping_row, c.wrapping_row);
    }
}

// Every row is full, so row 0 already breaks at column 33 and wrapping_row is 0. Row 2's code 0
// frees one place, giving it 33 columns. Its first screen line is "player: " and 32 printed
// letters, 40 characters, and the rest of the row is the remaining 7 letters.
TEST(ConsoleFit, AgreesWithThePreviewOnTheFirstWrappedCharacter)
{
    // Code 0 prints nothing, so the columns after it move one place left and
    // one more column fits: the fit must follow the preview's own rule.
    FieldCodes codes = lettered();
    codes[cell_index(2, 5)] = 0;
    const ConsoleFit fit = console_fit(codes, Command::Say, NameChoice::WithName, "player", 40);
    const ConsolePreview preview = console_preview(codes, Command::Say, NameChoice::WithName, "player", 40);
    EXPECT_EQ(fit.columns[1], 32);
    EXPECT_EQ(fit.columns[2], 33);
    // Row 2 is the fifth and sixth screen lines: the first holds the name and
    // the fitting columns less the one that printed nothing.
    EXPECT_EQ(preview.lines[4].size(), 40U);
    EXPECT_EQ(text(preview.lines[5]), std::string(7, 'C'));
    EXPECT_EQ(fit.wrapping_row, 0);
}
