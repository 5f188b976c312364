#pragma once

#include <QString>

#include <filesystem>

namespace glintmark::render {

// A file's name between Qt and the model: the bytes the file system uses
// (QFile's encoding of names), so a name that is not valid text survives
// the trip both ways.
std::filesystem::path to_path(const QString &path);
QString from_path(const std::filesystem::path &path);

} // namespace glintmark::render
