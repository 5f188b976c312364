#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

namespace glintmark::ui {

class Dialogs;

// Which picture an export writes: the name its dialog offers and the
// sentence that says what it is ("Writes the logo.").
struct PngPicture {
    QString preset;
    QString what;
};

// File > Export PNG and the Console Preview's export: asks through the
// dialogs for a file (`picture.preset` offered, opening in `folder`) and a
// scale, draws the picture at that scale and writes it through a temporary
// file and a rename. A failure is told in one message. Returns the path
// written, or nothing when cancelled or failed.
std::optional<QString> exportPng(Dialogs &dialogs, const QString &folder, const PngPicture &picture,
                                 const std::function<QImage(int scale)> &draw);

} // namespace glintmark::ui
