#include "ui/settings.h"

#include <QFileInfo>
#include <QSettings>

namespace glintmark::ui::settings {

namespace {
const QString kRecent = QStringLiteral("files/recent");
const QString kFolder = QStringLiteral("files/lastFolder");
const QString kGeometry = QStringLiteral("frame/position");
} // namespace

QStringList recentFiles()
{
    return QSettings().value(kRecent).toStringList().mid(0, kRecentFiles);
}

void addRecentFile(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList list = recentFiles();
    list.removeAll(absolute);
    list.prepend(absolute);
    QSettings().setValue(kRecent, list.mid(0, kRecentFiles));
}

void removeRecentFile(const QString &path)
{
    QStringList list = recentFiles();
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
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    return fallback;
}

void setLastFolderFrom(const QString &filePath)
{
    QSettings().setValue(kFolder, QFileInfo(filePath).absolutePath());
}

std::optional<QPoint> framePosition()
{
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
    return QSettings().value(QStringLiteral("preview/name"), QStringLiteral("player")).toString();
}

void setPlayerName(const QString &name)
{
    QSettings().setValue(QStringLiteral("preview/name"), name);
}

int consoleWidth()
{
    return QSettings().value(QStringLiteral("preview/width"), 40).toInt();
}

void setConsoleWidth(int width)
{
    QSettings().setValue(QStringLiteral("preview/width"), width);
}

} // namespace glintmark::ui::settings
