#pragma once

#include <string>

namespace glintmark {

// The outcome of one step of saving a predefined character, with the text of
// the message box the user sees (empty while the confirmation window asks).
struct SaveStep {
    enum class Kind { Refused, Asking, Saved, Aborted, Failed };
    Kind kind = Kind::Refused;
    std::string message; // while Asking: a note for the question, or empty
};

// Why a character cannot be saved under `name`, as the message box says it:
// an empty or unsafe name, one of blanks only, one with leading or trailing
// blanks. Empty for a name that can be saved.
std::string name_refusal(const std::string &name);

} // namespace glintmark
