#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

namespace glintmark::ui {

class Dialogs;

// File > Export PNG and the Console Preview's export: asks through the
// dialogs for a file ("Logo.png" preset, opening in `folder`) and a scale,
// draws the picture at that scale and writes it through a temporary file
// and a rename. A failure is told in one message. Returns the path written,
// or nothing when cancelled or failed.
std::optional<QString> exportPng(Dialogs &dialogs, const QString &folder,
                                 const std::function<QImage(int scale)> &draw);

} // namespace glintmark::ui
