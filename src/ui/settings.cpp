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

} // namespace glintmark::ui::settings
