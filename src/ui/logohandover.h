#pragma once

// A logo handed from one Glintmark to one it starts: its recovery data
// (codes, options, the logo's own file) in a small file in the hand-over
// folder, named on the new process's command line after kRestoreLogoFlag.
// The zoom no longer needs a restart; the flag is still honoured for
// whoever starts Glintmark with it.

#include "document/recovery.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace glintmark::ui {

inline constexpr char kRestoreLogoFlag[] = "--restore-logo";

// The folder of hand-over files: "handover" in the recovery files' folder.
QString handover_folder();

// Writes the data into a new file in `folder` (made when missing); its path,
// or nothing when it could not be written.
std::optional<QString> write_handover(const RecoveryData &data, const QString &folder = handover_folder());
// Reads the file; a handed logo is opened once, so a hand-over file in
// `folder` is removed. A file anywhere else is never removed, a file that
// holds no such data is left alone, and anything but a regular file (a
// pipe, a device) is refused without waiting on it. When a code the
// console would misread is why a file is refused, `refusal` says where.
std::optional<RecoveryData> take_handover(const QString &path, const QString &folder = handover_folder(),
                                          QString *refusal = nullptr);

// The path after kRestoreLogoFlag in `arguments`, if any.
std::optional<QString> handover_path(const QStringList &arguments);

} // namespace glintmark::ui
