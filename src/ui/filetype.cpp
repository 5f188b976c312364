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

QString FileType::withSuffix(const QString &path) const
{
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + defaultSuffix();
}

} // namespace glintmark::ui
