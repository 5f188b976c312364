/*
 * Keeps the overlay's console-width markers and the status note in step with the logo, its options
 * and the Console Preview's name and width. Every setter stores its inputs and calls refresh,
 * which recomputes the fit and hands its columns to the overlay.
 */
#include "ui/consolewidthmark.h"

#include "ui/gridoverlay.h"

#include <QCoreApplication>

namespace glintmark::ui {

ConsoleWidthMark::ConsoleWidthMark(GridOverlay *overlay, QString playerName, int consoleWidth)
    : overlay_(overlay), playerName_(std::move(playerName)), consoleWidth_(consoleWidth)
{
    refresh();
}

void ConsoleWidthMark::setConsole(const QString &playerName, int consoleWidth)
{
    playerName_ = playerName;
    consoleWidth_ = consoleWidth;
    refresh();
}

bool ConsoleWidthMark::follow(const FieldCodes &codes, Command command, NameChoice name)
{
    codes_ = codes;
    command_ = command;
    name_ = name;
    return refresh();
}

bool ConsoleWidthMark::refresh()
{
    const ConsoleFit before = fit_;
    fit_ = console_fit(codes_, command_, name_, playerName_.toStdString(), consoleWidth_);
    overlay_->setWrapColumns(fit_.columns);
    // Only a different wrapping row, or new columns while some row wraps, changes the note; column
    // shifts with nothing wrapping leave it empty.
    return fit_.wrapping_row != before.wrapping_row
        || (fit_.wrapping_row >= 0 && fit_.columns != before.columns);
}

QString ConsoleWidthMark::note() const
{
    if (fit_.wrapping_row < 0)
        return {};
    const int row = fit_.wrapping_row;
    // The row is shown counting from one, so wrapping_row 1 reads "Row 2".
    return QCoreApplication::translate("ConsoleWidthMark", "Row %1 wraps in the console after column %2")
        .arg(row + 1)
        .arg(fit_.columns[static_cast<std::size_t>(row)]);
}

} // namespace glintmark::ui
