#pragma once

#include "core/geometry.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace glintmark {

enum class Command : std::uint8_t { Say, SayTeam };
enum class NameChoice : std::uint8_t { WithName, WithoutName };

// The four console scripts, named after the boxes that show them.
struct Scripts {
    std::string saysave;             // say, with name
    std::string sayteamsave;         // say_team, with name
    std::string say_noname_save;     // say, without name
    std::string sayteam_noname_save; // say_team, without name

    const std::string &pick(Command command, NameChoice name) const;
    bool operator==(const Scripts &) const = default;
};

// What every line of a script starts with: the command word, a blank, the
// opening quote and, without the name, a carriage return.
std::string_view script_line_start(Command command, NameChoice name);
// What every line ends with: the closing quote, CR and LF.
inline constexpr std::string_view kScriptLineEnd = "\"\r\n";

// One script: four lines of `say "..."` (or say_team), one per row, each
// ended by CR LF; without the name a CR follows every opening quote. Code 0
// adds nothing to its line, so every line stays well formed.
std::string build_script(const FieldCodes &codes, Command command, NameChoice name);
// The same, written into `out` so its storage is reused.
void build_script_into(std::string &out, const FieldCodes &codes, Command command, NameChoice name);

// Rebuilds all four scripts from the cells, in the order saysave,
// sayteamsave, say_noname_save, sayteam_noname_save.
void rebuild_scripts(const FieldCodes &codes, Scripts &scripts);

// Puts `code` at cell k of all four scripts in place, when every row of
// them is whole (40 bytes) and the code is not 0: then the texts equal a
// rebuild. False, and nothing changed, otherwise (a rebuild is needed).
bool patch_scripts(Scripts &scripts, int k, Code code);

// The scripts of an all-blank field.
Scripts blank_scripts();

// A script's line and column (from 1) holding a code the console would
// misread, as the readers and the writer of scripts name it: "Line 2,
// column 5: code 10 would end the console line."; empty when the code can
// stand there.
std::string script_code_refusal(int line, int column, Code code);

} // namespace glintmark
