/*
 * Keeps the picture suffixes used for the dialog filter and the drop test. FileType's methods all
 * build on its defaultSuffix.
 */
#include "ui/filetype.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace glintmark::ui {

namespace {
const QStringList kPictureSuffixes{QStringLiteral("png"),  QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                   QStringLiteral("gif"),  QStringLiteral("bmp"), QStringLiteral("webp"),
                                   QStringLiteral("svg")};
} // namespace

QString pictureFilter()
{
    // Yields "Pictures (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)".
    return QCoreApplication::translate("glintmark::ui::FileTypes", "Pictures (*.") + kPictureSuffixes.join(QStringLiteral(" *.")) + QLatin1Char(')');
}

bool isPictureFile(const QString &path)
{
    // suffix() is the text after the last dot, so "a.tar.PNG" gives "PNG", which matches.
    return kPictureSuffixes.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive);
}

QStringList FileType::nameFilters() const
{
    return {QString::fromLatin1(filter), QCoreApplication::translate("glintmark::ui::FileTypes", "All files (*)")};
}

QString FileType::defaultName() const
{
    return QStringLiteral("Logo.") + defaultSuffix();
}

QString FileType::nameFollowing(const QString &file) const
{
    const QString base = QFileInfo(file).completeBaseName();
    // completeBaseName drops only the last suffix: "My.logo.png" keeps "My.logo". A name like
    // ".png" has an empty base and falls back to defaultName.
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
    // An empty path stays empty, and a path with any suffix, even another type's, comes back
    // unchanged.
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + defaultSuffix();
}

} // namespace glintmark::ui
