#pragma once

// The logo a Glintmark that restarts (for a new zoom) hands to the one it
// starts: its recovery data (codes, options, the logo's own file) in a small
// temporary file named on the new process's command line after
// kRestoreLogoFlag.

#include "document/recovery.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace glintmark::ui {

inline constexpr char kRestoreLogoFlag[] = "--restore-logo";

// Writes the data into a new temporary file; its path, or nothing when it
// could not be written.
std::optional<QString> write_handover(const RecoveryData &data);
// Reads the file and removes it: a handed logo is opened once. A file that
// holds no such data is left alone; when a code the console would misread
// is why, `refusal` says where.
std::optional<RecoveryData> take_handover(const QString &path, QString *refusal = nullptr);

// The path after kRestoreLogoFlag in `arguments`, if any.
std::optional<QString> handover_path(const QStringList &arguments);

} // namespace glintmark::ui
