/*
 * Reads and writes each remembered preference through a fresh default QSettings object, so every
 * call sees and stores the application-wide values directly. Getters fall back to the defaults
 * declared below, and the folder getters also check that the kept folder still exists.
 */
#include "ui/settings.h"

#include "ui/zoom.h"

#include <QFileInfo>
#include <QSettings>

namespace glintmark::ui::settings {

namespace {
// Every key the program keeps, and the value it stands for while unset.
const QString kRecent = QStringLiteral("files/recent");
const QString kFolder = QStringLiteral("files/lastFolder");
const QString kPictureFolder = QStringLiteral("files/pictureFolder");
const QString kGeometry = QStringLiteral("frame/position");
const QString kPreviewGeometry = QStringLiteral("preview/position");
const QString kPlayerName = QStringLiteral("preview/name");
const QString kDefaultPlayerName = QStringLiteral("player");
const QString kConsoleWidth = QStringLiteral("preview/width");
constexpr int kDefaultConsoleWidth = 40;
const QString kZoom = QStringLiteral("view/zoom");
constexpr double kDefaultZoom = kFitToWindow;
const QString kToolStrip = QStringLiteral("view/toolStrip");
constexpr bool kDefaultToolStrip = true;
const QString kSkipBlanks = QStringLiteral("tools/skipBlankCells");
const QString kAnsweredRecovery = QStringLiteral("recovery/answered");
constexpr bool kDefaultSkipBlanks = false;
} // namespace

QStringList recentFiles()
{
    // The cut to kRecentFiles applies even when the stored list is longer.
    return QSettings().value(kRecent).toStringList().mid(0, kRecentFiles);
}

void addRecentFile(const QString &path)
{
    // Paths are stored absolute so that one file reached by two relative paths is kept once: with
    // [/x/b, /x/c], adding /x/c gives [/x/c, /x/b], and an eleventh distinct file pushes the
    // oldest off the end.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList list = recentFiles();
    list.removeAll(absolute);
    list.prepend(absolute);
    QSettings().setValue(kRecent, list.mid(0, kRecentFiles));
}

void removeRecentFile(const QString &path)
{
    QStringList list = recentFiles();
    // Both the given form and the absolute form are removed, because the + evaluates both calls,
    // and the settings are written only when something was taken out.
    if (list.removeAll(path) + list.removeAll(QFileInfo(path).absoluteFilePath()) > 0)
        QSettings().setValue(kRecent, list);
}

void clearRecentFiles()
{
    QSettings().remove(kRecent);
}

QString lastFolder(const QString &fallback)
{
    const QString folder = QSettings().value(kFolder).toString();
    // A kept folder that was deleted, or that is now a file, yields the fallback.
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    return fallback;
}

void setLastFolderFrom(const QString &filePath)
{
    // absolutePath gives the file's folder, so /a/b/c.png is kept as /a/b.
    QSettings().setValue(kFolder, QFileInfo(filePath).absolutePath());
}

QString pictureFolder(const QString &fallback)
{
    const QString folder = QSettings().value(kPictureFolder).toString();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    return fallback;
}

void setPictureFolderFrom(const QString &filePath)
{
    QSettings().setValue(kPictureFolder, QFileInfo(filePath).absolutePath());
}

namespace {
std::optional<QPoint> position(const QString &key)
{
    const QVariant value = QSettings().value(key);
    // A missing key, or a value that is no point, gives nothing, so the caller picks its own
    // place.
    if (!value.isValid() || !value.canConvert<QPoint>())
        return std::nullopt;
    return value.toPoint();
}
} // namespace

std::optional<QPoint> previewPosition()
{
    return position(kPreviewGeometry);
}

void setPreviewPosition(QPoint place)
{
    QSettings().setValue(kPreviewGeometry, place);
}

std::optional<QPoint> framePosition()
{
    // Same check as position() above, on the frame's key.
    const QVariant value = QSettings().value(kGeometry);
    if (!value.isValid() || !value.canConvert<QPoint>())
        return std::nullopt;
    return value.toPoint();
}

void setFramePosition(QPoint position)
{
    QSettings().setValue(kGeometry, position);
}

QString playerName()
{
    return QSettings().value(kPlayerName, kDefaultPlayerName).toString();
}

void setPlayerName(const QString &name)
{
    QSettings().setValue(kPlayerName, name);
}

int consoleWidth()
{
    return QSettings().value(kConsoleWidth, kDefaultConsoleWidth).toInt();
}

void setConsoleWidth(int width)
{
    QSettings().setValue(kConsoleWidth, width);
}

std::optional<double> zoomChoice()
{
    bool ok = false;
    // The default is returned while the key is unset; ok turns false only when the kept value
    // cannot be read as a number.
    const double choice = QSettings().value(kZoom, kDefaultZoom).toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return choice;
}

void setZoomChoice(double choice)
{
    QSettings().setValue(kZoom, choice);
}

bool toolStripShown()
{
    return QSettings().value(kToolStrip, kDefaultToolStrip).toBool();
}

void setToolStripShown(bool shown)
{
    QSettings().setValue(kToolStrip, shown);
}

bool skipBlankCells()
{
    return QSettings().value(kSkipBlanks, kDefaultSkipBlanks).toBool();
}

void setSkipBlankCells(bool skip)
{
    QSettings().setValue(kSkipBlanks, skip);
}

QStringList answeredRecovery()
{
    return QSettings().value(kAnsweredRecovery).toStringList();
}

void setAnsweredRecovery(const QStringList &answered)
{
    // An empty list removes the key rather than storing an empty one.
    if (answered.isEmpty())
        QSettings().remove(kAnsweredRecovery);
    else
        QSettings().setValue(kAnsweredRecovery, answered);
}

} // namespace glintmark::ui::settings
