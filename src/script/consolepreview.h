#pragma once

#include "core/geometry.h"
#include "script/script.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace glintmark {

// The console's width in characters: what a 320-pixel-wide console holds,
// and the range the preview offers.
constexpr int kConsoleWidthDefault = 40;
constexpr int kConsoleWidthMin = 20;
constexpr int kConsoleWidthMax = 200;
constexpr std::string_view kDefaultPlayerName = "player";
// The longest player name the preview takes: the console keeps a name in a
// 32-byte buffer with its closing zero, so it shows at most 31 characters.
constexpr int kPlayerNameLimit = 31;

// The logo as the game's chat shows it: the screen lines, each at most
// `width` codes long, top to bottom.
struct ConsolePreview {
    int width = kConsoleWidthDefault;
    std::vector<std::vector<Code>> lines;
    int longest_row = 0;  // characters of the longest chat line before wrapping
    bool wraps = false;   // some row is longer than the width
    std::string message;  // why the rows wrap, empty when none does

    bool operator==(const ConsolePreview &) const = default;
};

// The codes of a player's name: each character of the UTF-8 text becomes
// its code; characters past 255 and control characters become '?'.
std::vector<Code> name_codes(std::string_view player_name);

// Lays out the four rows as the chat prints them. "With name" puts the
// player's name and ": " in front of each row ("(name): " for say_team).
// "Without name" prints the same, but the carriage return after the opening
// quote returns to the start of the line, so the row overwrites the name and
// stands at the left edge as drawn. Any code 13 returns to the line's start
// the same way; code 0 is not in the script and shows nothing. A line
// longer than `width` (clamped to 20..200) wraps onto the next screen line.
ConsolePreview console_preview(const FieldCodes &codes, Command command, NameChoice name,
                               std::string_view player_name, int width = kConsoleWidthDefault);

// How much of each field row the console prints on the row's first screen
// line, by the same rule the preview wraps with.
struct ConsoleFit {
    // Per row, the field columns that stay on its first line: the console
    // wraps the row after column `columns[row]` (counted from 1); 40 when
    // the whole row fits.
    std::array<int, kFieldRows> columns{};
    // The first row with a glyph past its fitting columns, -1 for none: the
    // console breaks what is drawn there.
    int wrapping_row = -1;

    bool operator==(const ConsoleFit &) const = default;
};

ConsoleFit console_fit(const FieldCodes &codes, Command command, NameChoice name,
                       std::string_view player_name, int width = kConsoleWidthDefault);

} // namespace glintmark
