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
    // The name a save dialog offers for a file made from `file`: its name
    // with this type's suffix ("Logo.cfg" gives "Logo.png"); the default
    // name without a file.
    QString nameFollowing(const QString &file) const;
    // Whether the file's name ends in this type's suffix (any case).
    bool isOfType(const QString &path) const;
};

inline constexpr FileType kLogoScriptFile{"Logo scripts (*.cfg)", "cfg"};
inline constexpr FileType kPngFile{"PNG pictures (*.png)", "png"};

// The pictures Picture to Logo takes from a file: the Import Picture
// dialog's filter, and whether a file's name ends in one of their suffixes
// (any case), so a dropped file of another kind is not taken.
QString pictureFilter();
bool isPictureFile(const QString &path);

} // namespace glintmark::ui
