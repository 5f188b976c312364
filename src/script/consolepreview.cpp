/*
 * Simulates how the game's chat and console print a field of codes. Each row is replayed into a
 * ChatLine as a cursor would write it: first the prefix from chat_prefix, then a carriage return
 * for the without-name form, then the row's non-zero codes, recording the line position of each
 * field column. console_preview cuts every such line into screen lines of the clamped width and
 * words a message when rows wrap. console_fit uses the recorded positions to find, per row, how
 * many field columns land before the wrap, and the first row whose drawn glyphs cross it.
 */
#include "script/consolepreview.h"

#include <algorithm>
#include <array>

namespace glintmark {

namespace {

constexpr Code kReturn = 13;
constexpr Code kUnknown = '?';

// One chat line as a cursor writes it: a carriage return moves the cursor
// back to column 0 and what follows overwrites what was there.
struct ChatLine {
    // Every code the line has shown so far. Its size is the furthest the cursor reached, so after
    // a return a shorter row leaves the tail of what it overwrote in place.
    std::vector<Code> cells;
    std::size_t cursor = 0;
    // Where on the line each field column's character went, -1 for a
    // column that prints nothing (code 0).
    std::array<int, kFieldColumns> places{};

    void put(Code code)
    {
        if (code == kReturn) {
            cursor = 0;
            return;
        }
        if (cursor < cells.size())
            cells[cursor] = code;
        else
            cells.push_back(code);
        ++cursor;
    }
};

} // namespace

// Decodes one UTF-8 sequence at a time. The lead byte sets how many continuation bytes follow (1
// for C0..DF, 2 for E0..EF, 3 for F0..F7) and gives the top bits of the code point; each
// continuation byte adds 6 bits. Example: C3 A9 gives (0x03 << 6) | 0x29 = 233, kept as code 233;
// E2 82 AC gives 0x20AC, past 255, so one '?' stands for all three bytes.
std::vector<Code> name_codes(std::string_view text)
{
    std::vector<Code> codes;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        std::uint32_t point = lead;
        if (lead >= 0xf0 && lead < 0xf8) {
            extra = 3;
            point = lead & 0x07;
        } else if (lead >= 0xe0) {
            // Leads F8..FF fall into this branch with no continuation bytes, so the check below
            // counts them as unsound.
            extra = lead < 0xf0 ? 2 : 0;
            point = lead & 0x0f;
        } else if (lead >= 0xc0) {
            extra = 1;
            point = lead & 0x1f;
        }
        // A byte 80..BF used as a lead, or a lead F8..FF, is never sound; an ASCII byte always is.
        bool sound = lead < 0x80 || extra > 0;
        std::size_t next = i + 1;
        for (int k = 0; k < extra && sound; ++k, ++next) {
            // A missing or non-continuation byte makes the sequence unsound, and decoding restarts
            // at the byte after the lead, so each byte of a broken sequence is then read on its
            // own.
            if (next >= text.size() || (static_cast<unsigned char>(text[next]) & 0xc0) != 0x80)
                sound = false;
            else
                point = (point << 6) | (static_cast<unsigned char>(text[next]) & 0x3f);
        }
        if (!sound)
            next = i + 1; // a stray byte stands for one unknown character
        // Code 0 and 13 also become '?' here, so a name never holds a code that the chat line
        // would skip or treat as a return.
        const bool shown = sound && point >= 32 && point <= 255 && point != 127;
        codes.push_back(shown ? static_cast<Code>(point) : kUnknown);
        i = next;
    }
    return codes;
}

namespace {

// Example: the name "player" gives "player: " (8 codes) for say and "(player): " (10 codes) for
// say_team.
std::vector<Code> chat_prefix(Command command, std::string_view player_name)
{
    std::vector<Code> prefix;
    const std::vector<Code> player = name_codes(player_name);
    if (command == Command::SayTeam)
        prefix.push_back('(');
    prefix.insert(prefix.end(), player.begin(), player.end());
    if (command == Command::SayTeam)
        prefix.push_back(')');
    prefix.push_back(':');
    prefix.push_back(' ');
    return prefix;
}

// One row as the chat prints it, before the console wraps it.
ChatLine chat_line(const FieldCodes &codes, int row, const std::vector<Code> &prefix, NameChoice name)
{
    ChatLine line;
    for (Code code : prefix)
        line.put(code);
    // The return after the prefix moves the cursor to 0, so the row starts at the left edge over
    // the prefix, while the line keeps the prefix's length.
    if (name == NameChoice::WithoutName)
        line.put(kReturn);
    for (int column = 0; column < kFieldColumns; ++column) {
        const Code code = codes[cell_index(row, column)];
        // A column's place is the cursor before its code. Code 0 is skipped and code 13 only moves
        // the cursor, so neither has a place.
        line.places[static_cast<std::size_t>(column)] = code != 0 && code != kReturn ? static_cast<int>(line.cursor) : -1;
        if (code != 0)
            line.put(code);
    }
    return line;
}

} // namespace

ConsolePreview console_preview(const FieldCodes &codes, Command command, NameChoice name,
                               std::string_view player_name, int width)
{
    ConsolePreview preview;
    preview.width = std::clamp(width, kConsoleWidthMin, kConsoleWidthMax);

    const std::vector<Code> prefix = chat_prefix(command, player_name);
    // Lets the message tell rows of one length apart from rows of several lengths.
    int shortest_row = -1;
    for (int row = 0; row < kFieldRows; ++row) {
        const ChatLine line = chat_line(codes, row, prefix, name);
        const int length = static_cast<int>(line.cells.size());
        preview.longest_row = std::max(preview.longest_row, length);
        shortest_row = shortest_row < 0 ? length : std::min(shortest_row, length);
        // Cuts the line into pieces of `width` codes: a 48-code line at width 40 becomes screen
        // lines of 40 and 8. The start == 0 case emits one line even for an empty one, and the
        // break stops once a piece reaches the line's end.
        for (std::size_t start = 0; start < line.cells.size() || start == 0;
             start += static_cast<std::size_t>(preview.width)) {
            const std::size_t end =
                std::min(line.cells.size(), start + static_cast<std::size_t>(preview.width));
            preview.lines.emplace_back(line.cells.begin() + static_cast<std::ptrdiff_t>(start),
                                       line.cells.begin() + static_cast<std::ptrdiff_t>(end));
            if (end == line.cells.size())
                break;
        }
    }

    preview.wraps = preview.longest_row > preview.width;
    if (preview.wraps) {
        const std::string length = std::to_string(preview.longest_row);
        // Example: the name "player" with say and four full 40-code rows gives 48 codes per row,
        // so the message reads "with this name each row is 48 characters and wraps at 40".
        const std::string rows = shortest_row == preview.longest_row
            ? "each row is " + length + " characters"
            : "the longest row is " + length + " characters";
        preview.message = (name == NameChoice::WithName ? "with this name " : "")
            + rows + " and wraps at " + std::to_string(preview.width);
    }
    return preview;
}

// Example: with "player: " in front and no code 0, column c lands at place 8 + c, so at width 40
// column 32 is the first past the edge and columns[row] is 32. Without the name, column c lands at
// c and all 40 fit.
ConsoleFit console_fit(const FieldCodes &codes, Command command, NameChoice name,
                       std::string_view player_name, int width)
{
    ConsoleFit fit;
    const int shown = std::clamp(width, kConsoleWidthMin, kConsoleWidthMax);
    const std::vector<Code> prefix = chat_prefix(command, player_name);
    for (int row = 0; row < kFieldRows; ++row) {
        const ChatLine line = chat_line(codes, row, prefix, name);
        int &fitting = fit.columns[static_cast<std::size_t>(row)];
        fitting = kFieldColumns;
        for (int column = 0; column < kFieldColumns; ++column) {
            // Places of -1 (code 0 or 13) never reach the width, so those columns never mark the
            // wrap.
            if (line.places[static_cast<std::size_t>(column)] >= shown) {
                fitting = column;
                break;
            }
        }
        // Only the first such row is kept, and codes equal to kBlankCode or 0 past the wrap do not
        // count as broken.
        if (fit.wrapping_row < 0) {
            for (int column = fitting; column < kFieldColumns; ++column) {
                if (codes[cell_index(row, column)] != kBlankCode && codes[cell_index(row, column)] != 0) {
                    fit.wrapping_row = row;
                    break;
                }
            }
        }
    }
    return fit;
}

} // namespace glintmark
