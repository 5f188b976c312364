/*
 * Converts names between QString and std::filesystem::path through QFile's name encoding, byte for
 * byte.
 */
#include "render/filepath.h"

#include <QFile>

namespace glintmark::render {

std::filesystem::path to_path(const QString &path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

QString from_path(const std::filesystem::path &path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

} // namespace glintmark::render
