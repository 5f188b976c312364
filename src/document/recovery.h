#pragma once

#include "core/geometry.h"
#include "script/script.h"

#include <optional>
#include <string>
#include <string_view>

namespace glintmark {

// What the recovery file keeps of unsaved work: the codes, the options and
// the logo's own file, if it has one.
struct RecoveryData {
    FieldCodes codes = blank_field_codes();
    Command command = Command::Say;
    NameChoice name = NameChoice::WithName;
    std::string file; // empty for a logo that has no file yet
    bool operator==(const RecoveryData &) const = default;
};

// A small text: a first line that names the format, the options, the file
// (a new line in its name written as "\n", a backslash doubled), then the 160 codes as decimal numbers, 40 to a line.
std::string recovery_bytes(const RecoveryData &data);

// Reads a recovery file; nothing when it is damaged in any way (it is then
// set aside, never trusted). A code that can never stand in a say text
// refuses the file too, and `refusal`, when given, then says where ("line 4,
// column 3: code 10 would end the console line").
std::optional<RecoveryData> parse_recovery(std::string_view bytes, std::string *refusal = nullptr);

} // namespace glintmark
