/*
 * Checks the texts built from a field of codes for say and say_team, each with or without the
 * player's name. Every row of 40 cells becomes a line made of the command word, a space and the
 * quoted row, ended by CR LF, and the without-name texts put a CR right after the opening quote.
 * Patching one cell in place must give exactly what a full rebuild gives.
 */
#include "script/script.h"

#include <gtest/gtest.h>

using namespace glintmark;

namespace {

FieldCodes blankCells()
{
    return blank_field_codes();
}

// Builds one expected line. Say with name and 40 blanks is 4 + 1 + 40 + 1 + 2 = 48 bytes, so four
// rows make 192, and say_team makes 212. The extra CR adds 4 bytes to each of these.
std::string line(const std::string &word, bool withoutName, const std::string &body)
{
    return word + " \"" + (withoutName ? "\r" : "") + body + "\"\r\n";
}

struct Variant {
    Command command;
    NameChoice name;
    const char *word;
    std::size_t blankSize;
};
const Variant kVariants[] = {
    {Command::Say, NameChoice::WithName, "say", 192},
    {Command::SayTeam, NameChoice::WithName, "say_team", 212},
    {Command::Say, NameChoice::WithoutName, "say", 196},
    {Command::SayTeam, NameChoice::WithoutName, "say_team", 216},
};

} // namespace

TEST(Script, BlankFieldGivesFourLinesOfFortyBlanksInEveryVariant)
{
    for (const Variant &v : kVariants) {
        const bool without = v.name == NameChoice::WithoutName;
        const std::string row = line(v.word, without, std::string(40, ' '));
        const std::string script = build_script(blankCells(), v.command, v.name);
        EXPECT_EQ(script.size(), v.blankSize) << v.word;
        EXPECT_EQ(script, row + row + row + row) << v.word;
    }
    const Scripts blank = blank_scripts();
    EXPECT_EQ(blank.saysave.size(), 192u);
    EXPECT_EQ(blank.sayteamsave.size(), 212u);
    EXPECT_EQ(blank.say_noname_save.size(), 196u);
    EXPECT_EQ(blank.sayteam_noname_save.size(), 216u);
}

TEST(Script, CodeInRowOneStartsTheSecondLineInAllVariants)
{
    FieldCodes cells = blankCells();
    // Index 40 is column 0 of row 1, since each row holds 40 cells.
    cells[40] = 65;
    for (const Variant &v : kVariants) {
        const bool without = v.name == NameChoice::WithoutName;
        const std::string blankRow = line(v.word, without, std::string(40, ' '));
        const std::string rowA = line(v.word, without, "A" + std::string(39, ' '));
        EXPECT_EQ(build_script(cells, v.command, v.name), blankRow + rowA + blankRow + blankRow);
    }
}

TEST(Script, HighBytesStaySingleBytesBeforeTheClosingQuote)
{
    FieldCodes cells = blankCells();
    cells[39] = 145;
    const std::string script = build_script(cells, Command::Say, NameChoice::WithName);
    ASSERT_EQ(script.size(), 192u);
    // The 5 skips the word say, its space and the opening quote, so cell 39 is byte 44 and the
    // closing quote follows at byte 45.
    EXPECT_EQ(static_cast<unsigned char>(script[5 + 39]), 145);
    EXPECT_EQ(script.substr(5 + 40, 3), "\"\r\n");
}

TEST(Script, CodeZeroAddsNothingAndEveryOtherCodeIsOneByte)
{
    const struct {
        Code code;
        const char *bytes; // what the cell adds to its line
    } cases[] = {{0, ""}, {1, "\x01"}, {65, "A"}, {255, "\xff"}};
    for (const auto &c : cases) {
        FieldCodes cells = blankCells();
        cells[0] = c.code;
        const std::string script = build_script(cells, Command::Say, NameChoice::WithName);
        const std::string want = std::string("say \"") + c.bytes + std::string(39, ' ') + "\"\r\n";
        EXPECT_EQ(script.substr(0, want.size()), want) << int(c.code);
        // Code 0 adds no byte, so its row shifts left by one and the script is 191 bytes long.
        EXPECT_EQ(script.size(), 192u - (std::string(c.bytes).empty() ? 1 : 0)) << int(c.code);
    }
}

TEST(Script, OneCellChangesAllFourTextsAtItsPlaceOnly)
{
    FieldCodes cells = blankCells();
    Scripts before;
    rebuild_scripts(cells, before);
    cells[85] = 146;
    Scripts after;
    rebuild_scripts(cells, after);
    for (const Variant &v : kVariants) {
        const std::string &a = before.pick(v.command, v.name);
        const std::string &b = after.pick(v.command, v.name);
        ASSERT_EQ(a.size(), b.size());
        int differing = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            differing += a[i] != b[i];
        // Cell 85 maps to one byte in each text, so exactly one byte differs and the lengths stay
        // the same.
        EXPECT_EQ(differing, 1);
        EXPECT_EQ(b.substr(b.size() - 3), "\"\r\n");
    }
}

TEST(Script, PatchingACellGivesTheTextsARebuildGivesOrRefuses)
{
    FieldCodes codes = blank_field_codes();
    Scripts scripts = blank_scripts();
    const struct {
        int k;
        Code code;
        bool patched;
    } steps[] = {{0, 'A', true}, {39, 145, true}, {159, 255, true}, {85, 13, true}, {7, 0, false}};
    for (const auto &s : steps) {
        EXPECT_EQ(patch_scripts(scripts, s.k, s.code), s.patched) << s.k;
        codes[s.k] = s.code;
        if (!s.patched)
            rebuild_scripts(codes, scripts);
        Scripts rebuilt;
        rebuild_scripts(codes, rebuilt);
        EXPECT_EQ(scripts, rebuilt) << s.k;
    }
    // With a short row in the texts, nothing is patched in place.
    const Scripts before = scripts;
    // Code 0 at cell 7 has left row 0 a byte short. Patching is then refused even for cell 100 in
    // row 2, and the texts stay untouched.
    EXPECT_FALSE(patch_scripts(scripts, 100, 'B'));
    EXPECT_EQ(scripts, before);
}
