#pragma once

#include <cstdint>

namespace glintmark {

enum class Command : std::uint8_t { Say, SayTeam };
enum class NameChoice : std::uint8_t { WithName, WithoutName };

// What a logo is saved with besides its codes: the command of every line
// ("Say" or "Say_Team") and whether the player's name shows ("Ignore
// Name"). They belong to the logo: changing them is a change of it.
struct LogoOptions {
    Command command = Command::Say;
    NameChoice name = NameChoice::WithName;
    bool operator==(const LogoOptions &) const = default;
};

} // namespace glintmark
