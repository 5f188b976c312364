#pragma once

#include "core/filereader.h"
#include "core/geometry.h"
#include "script/script.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace glintmark {

// Logo scripts larger than this are refused before they are read.
constexpr std::size_t kScriptFileLimit = 64 * 1024;

// What reading a logo script gives: the field's codes and the options the
// script was written with, or the reason it is no logo script.
struct ScriptRead {
    bool ok = false;
    FieldCodes codes = blank_field_codes();
    Command command = Command::Say;
    NameChoice name = NameChoice::WithName;
    // How many bytes each row's line held between its quotes (after the
    // carriage return of a script without name); rows past the last line 0.
    std::array<int, kFieldRows> row_lengths{};
    int line = 0;      // the line a refusal names; 0 when it is about the file
    std::string error; // one sentence: "Line 3: the closing quote is missing."
};

// Reads the bytes of a `.cfg` logo script. Accepted: 1 to 4 lines of
// `say "..."` or `say_team "..."` (all with the same command), CR LF or LF
// line ends, empty lines at the end; each byte between the quotes is one
// cell's code, a row shorter than 40 is padded with blanks and missing rows
// are blank. The script is "without name" when every line has a carriage
// return right after its opening quote, unless every line then holds exactly
// 40 bytes with that carriage return (read "with name", such a row starts
// with code 13 and is refused below). The closing quote is the last quote of
// the line, so a quote before it is a code 34 of the row.
// Refused, naming the line: another command, a fifth line, a row of more
// than 40 characters, a missing opening or closing quote, text after the
// closing quote, an empty line between rows, an empty file; and, naming the
// line and the column, a code that can never stand in a say text (a quote,
// a zero byte, a carriage return other than the one after the opening quote
// of a script without name): "Line 2, column 5: code 34 would end the quoted
// text.".
ScriptRead read_script(std::string_view bytes);

// Reads a logo script file: only a regular file of at most 64 KiB is read;
// a folder, a device, a FIFO, a missing or unreadable file is refused with
// the reason (line 0). Tests hand in a probe that answers as a user who is
// not root would.
ScriptRead read_script_file(const std::filesystem::path &path,
                            const ReadAccessProbe &probe = kernel_read_access);

} // namespace glintmark
