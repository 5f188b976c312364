#pragma once

#include "core/geometry.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace glintmark {

using LogoCells = std::array<std::string, kFieldCells>;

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

// The byte a cell adds to its line, or nothing: code 0, a text with no number,
// and codes outside 1..255 add nothing, so every line stays well formed.
// Returns -1 for "nothing".
int cell_byte(std::string_view cell_text);

// One script: four lines of `say "..."` (or say_team), one per row, each
// ended by CR LF; without the name a CR follows every opening quote.
std::string build_script(const LogoCells &cells, Command command, NameChoice name);
// The same, written into `out` so its storage is reused.
void build_script_into(std::string &out, const LogoCells &cells, Command command, NameChoice name);

// Rebuilds all four scripts from the cells, in the order saysave,
// sayteamsave, say_noname_save, sayteam_noname_save.
void rebuild_scripts(const LogoCells &cells, Scripts &scripts);

// The scripts of an all-blank field.
Scripts blank_scripts();

} // namespace glintmark
