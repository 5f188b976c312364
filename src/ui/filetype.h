#pragma once

#include <QString>
#include <QStringList>

namespace glintmark::ui {

// A kind of file the dialogs offer, written once: the filter the dialog
// lists, the suffix a chosen name without one gets, and the name a save
// dialog offers first.
struct FileType {
    const char *filter;
    const char *suffix;

    // This type's filter, then every file.
    QStringList nameFilters() const;
    QString defaultSuffix() const { return QString::fromLatin1(suffix); }
    // "Logo." and the suffix.
    QString defaultName() const;
    // Adds the suffix to a chosen name that has no extension: some native
    // dialogs ignore the default suffix, so a save applies it once more.
    QString withSuffix(const QString &path) const;
};

inline constexpr FileType kLogoScriptFile{"Logo scripts (*.cfg)", "cfg"};
inline constexpr FileType kPngFile{"PNG pictures (*.png)", "png"};

} // namespace glintmark::ui
