#include "ui/filetype.h"

#include <QFileInfo>

namespace glintmark::ui {

QStringList FileType::nameFilters() const
{
    return {QString::fromLatin1(filter), QStringLiteral("All files (*)")};
}

QString FileType::defaultName() const
{
    return QStringLiteral("Logo.") + defaultSuffix();
}

QString FileType::nameFollowing(const QString &file) const
{
    const QString base = QFileInfo(file).completeBaseName();
    if (base.isEmpty())
        return defaultName();
    return base + QLatin1Char('.') + defaultSuffix();
}

bool FileType::isOfType(const QString &path) const
{
    return QFileInfo(path).suffix().compare(defaultSuffix(), Qt::CaseInsensitive) == 0;
}

QString FileType::withSuffix(const QString &path) const
{
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + defaultSuffix();
}

} // namespace glintmark::ui
