#pragma once

#include "core/geometry.h"
#include "core/logooptions.h"
#include "script/consolepreview.h"

#include <QString>

namespace glintmark::ui {

class GridOverlay;

// The console's width on the logo field: a thin marker after the last
// column each row keeps on its first line in the game's chat, for the
// options chosen and the player's name and console width set in the
// Console Preview, and the status line's note while a row passes it.
class ConsoleWidthMark {
public:
    ConsoleWidthMark(GridOverlay *overlay, QString playerName, int consoleWidth);

    // The Console Preview's name or width changed.
    void setConsole(const QString &playerName, int consoleWidth);
    // The logo or its options changed; true when the note changed.
    bool follow(const FieldCodes &codes, Command command, NameChoice name);
    // "Row 2 wraps in the console after column 33", empty while every glyph
    // stays on its row's first line.
    QString note() const;
    const ConsoleFit &fit() const { return fit_; }

private:
    bool refresh();

    GridOverlay *overlay_;
    QString playerName_;
    int consoleWidth_;
    FieldCodes codes_ = blank_field_codes();
    Command command_ = Command::Say;
    NameChoice name_ = NameChoice::WithName;
    ConsoleFit fit_;
};

} // namespace glintmark::ui
