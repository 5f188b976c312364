/*
 * Writes and reads the recovery text. The text has a magic first line, an options line, a "file "
 * line with the escaped path, one line of space-separated decimal codes per field row, and "end".
 * Parsing splits the text on new lines and accepts only that exact shape; any deviation gives
 * nothing. Only a code the console refuses also fills `refusal`. Because escaped and unescaped
 * undo each other, parse_recovery reads back what recovery_bytes wrote when the path has no NUL
 * and every code is accepted.
 */
#include "document/recovery.h"

#include "core/consolecode.h"

#include <charconv>
#include <vector>

namespace glintmark {

namespace {

constexpr std::string_view kMagic = "glintmark recovery 1";

// A last line without a new line is kept, a trailing new line adds no empty line, and an empty
// middle line is kept. For example, "a\nb\n" gives two lines and "a\n\nb" gives three.
std::vector<std::string_view> split_lines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        if (end == std::string_view::npos) {
            lines.push_back(bytes);
            break;
        }
        lines.push_back(bytes.substr(0, end));
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

// The file's name on its one line: a new line (allowed in a path) as "\n",
// a backslash doubled.
std::string escaped(std::string_view name)
{
    std::string out;
    for (const char c : name) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

std::optional<std::string> unescaped(std::string_view line)
{
    std::string out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '\\') {
            out += line[i];
            continue;
        }
        // A backslash at the very end, or one before anything but a backslash or n, makes the
        // whole line unreadable.
        if (++i == line.size())
            return std::nullopt;
        if (line[i] == '\\')
            out += '\\';
        else if (line[i] == 'n')
            out += '\n';
        else
            return std::nullopt;
    }
    return out;
}

} // namespace

std::string recovery_bytes(const RecoveryData &data)
{
    std::string out(kMagic);
    out += '\n';
    // Only Command::Say is written as "say"; any other command is written as "say_team".
    out += data.command == Command::Say ? "say" : "say_team";
    out += data.name == NameChoice::WithName ? " with-name\n" : " without-name\n";
    out += "file ";
    out += escaped(data.file);
    out += '\n';
    // The codes go row by row and left to right, the order the parser reads them back in;
    // cell_index turns each pair into an index into the codes.
    for (int row = 0; row < kFieldRows; ++row) {
        for (int column = 0; column < kFieldColumns; ++column) {
            if (column > 0)
                out += ' ';
            out += std::to_string(data.codes[cell_index(row, column)]);
        }
        out += '\n';
    }
    out += "end\n";
    return out;
}

std::optional<RecoveryData> parse_recovery(std::string_view bytes, std::string *refusal)
{
    const std::vector<std::string_view> lines = split_lines(bytes);
    // The line count is the magic line, options, file, kFieldRows code lines and "end"; with the
    // 4-row field that is 8.
    if (lines.size() != 4 + kFieldRows || lines[0] != kMagic || lines.back() != "end")
        return std::nullopt;
    RecoveryData data;
    const std::string_view options = lines[1];
    // Only these four exact strings are accepted; an extra space or other letter case refuses the
    // file.
    if (options == "say with-name")
        data = {{}, Command::Say, NameChoice::WithName, {}};
    else if (options == "say without-name")
        data = {{}, Command::Say, NameChoice::WithoutName, {}};
    else if (options == "say_team with-name")
        data = {{}, Command::SayTeam, NameChoice::WithName, {}};
    else if (options == "say_team without-name")
        data = {{}, Command::SayTeam, NameChoice::WithoutName, {}};
    else
        return std::nullopt;
    if (!lines[2].starts_with("file "))
        return std::nullopt;
    // substr(5) skips the "file " prefix just checked.
    const std::optional<std::string> file = unescaped(lines[2].substr(5));
    // A path holding a NUL is refused even when its escapes are valid.
    if (!file || file->find('\0') != std::string::npos)
        return std::nullopt;
    data.file = *file;
    for (int row = 0; row < kFieldRows; ++row) {
        std::string_view line = lines[3 + row];
        for (int column = 0; column < kFieldColumns; ++column) {
            // Exactly one space must separate two numbers; from_chars skips no spaces, so a
            // doubled or leading space fails.
            if (column > 0) {
                if (line.empty() || line.front() != ' ')
                    return std::nullopt;
                line.remove_prefix(1);
            }
            unsigned value = 0;
            const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
            // end == data catches an empty or non-digit field, and the limit keeps the cast to
            // Code within a byte. "256" and "-1" both refuse the file.
            if (error != std::errc() || end == line.data() || value > 255)
                return std::nullopt;
            if (const std::string why = console_code_refusal(static_cast<Code>(value)); !why.empty()) {
                // Row 0 of the codes is the file's fourth line.
                if (refusal)
                    *refusal = "line " + std::to_string(4 + row) + ", column " + std::to_string(column + 1)
                               + ": " + why;
                return std::nullopt;
            }
            data.codes[cell_index(row, column)] = static_cast<Code>(value);
            // Steps past the digits just read; the next column expects a space there.
            line.remove_prefix(static_cast<std::size_t>(end - line.data()));
        }
        // Anything after the last number of a row, even one space, refuses the file.
        if (!line.empty())
            return std::nullopt;
    }
    return data;
}

} // namespace glintmark
