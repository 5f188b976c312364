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
// set aside, never trusted).
std::optional<RecoveryData> parse_recovery(std::string_view bytes);

} // namespace glintmark
