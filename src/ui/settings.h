#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

namespace glintmark::ui {

// What Glintmark remembers across runs: the recent logo files, the folder
// used last in a file dialog, the frame's place, the Console Preview's
// choices and the zoom. Kept with QSettings under the organisation and
// application names set at start-up; every key and its default is written
// once, in settings.cpp.
namespace settings {

constexpr int kRecentFiles = 10;

QStringList recentFiles();
// Puts `path` first in the list, once, keeping at most ten.
void addRecentFile(const QString &path);
void clearRecentFiles();
// Takes `path` out of the list (it failed to open).
void removeRecentFile(const QString &path);

// The folder a logo was last opened from or saved to, or `fallback` when none is known (or it is gone).
QString lastFolder(const QString &fallback);
void setLastFolderFrom(const QString &filePath);

// The folder a picture was last exported to, or `fallback` when none is
// known (or it is gone): logos and pictures keep folders of their own.
QString pictureFolder(const QString &fallback);
void setPictureFolderFrom(const QString &filePath);

// Where the user last put the Console Preview window, if anywhere.
std::optional<QPoint> previewPosition();
void setPreviewPosition(QPoint place);

// The frame's last place on the screen, if one was kept.
std::optional<QPoint> framePosition();
void setFramePosition(QPoint position);

// The Console Preview's player name ("player") and console width (40).
QString playerName();
void setPlayerName(const QString &name);
int consoleWidth();
void setConsoleWidth(int width);

// The zoom choice (fit to the window while unset); nothing when the kept
// value is no number.
std::optional<double> zoomChoice();
void setZoomChoice(double choice);

// Whether the tool strip is shown (shown while unset).
bool toolStripShown();
void setToolStripShown(bool shown);
// Tools > Skip Blank Cells (off while unset).
bool skipBlankCells();
void setSkipBlankCells(bool skip);

// Recovery files answered for (restored and ended cleanly, or discarded)
// in a folder where they could not be removed: each as its path, a tab and
// its stamp, so they are not offered again while they stay unchanged.
QStringList answeredRecovery();
void setAnsweredRecovery(const QStringList &answered);
} // namespace settings
} // namespace glintmark::ui
