#pragma once

// The logo a Glintmark that restarts (for a new zoom) hands to the one it
// starts: a small temporary file named on the new process's command line
// after kRestoreLogoFlag.

#include "core/geometry.h"
#include "script/script.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace glintmark::ui {

inline constexpr char kRestoreLogoFlag[] = "--restore-logo";

struct HandedLogo {
    FieldCodes codes = blank_field_codes();
    Command command = Command::Say;
    NameChoice name = NameChoice::WithName;

    bool operator==(const HandedLogo &) const = default;
};

// The file's bytes: the 160 codes, then the command and the name choice,
// one byte each.
QByteArray handover_bytes(const HandedLogo &logo);
// Nothing unless the bytes are exactly such a logo.
std::optional<HandedLogo> handed_logo(const QByteArray &bytes);

// Writes the logo into a new temporary file; its path, or nothing when it
// could not be written.
std::optional<QString> write_handover(const HandedLogo &logo);
// Reads the file and removes it: a handed logo is opened once.
std::optional<HandedLogo> take_handover(const QString &path);

// The path after kRestoreLogoFlag in `arguments`, if any.
std::optional<QString> handover_path(const QStringList &arguments);

} // namespace glintmark::ui
