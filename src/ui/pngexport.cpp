/*
 * Runs one PNG export: the dialogs supply a path and a scale, the caller's draw callback renders
 * at that scale, render::write_png stores it, and a failed write is reported through the dialogs.
 */
#include "ui/pngexport.h"

#include "render/filepath.h"
#include "render/logoimage.h"
#include "ui/dialogs.h"
#include "ui/filetype.h"

#include <QCoreApplication>

namespace glintmark::ui {

std::optional<QString> exportPng(Dialogs &dialogs, const QString &folder, const PngPicture &picture,
                                 const std::function<QImage(int scale)> &draw)
{
    const auto choice = dialogs.askExportPng(picture.preset, folder, picture.what);
    if (!choice)
        return std::nullopt;
    // Drawing waits until a choice exists, so a cancel renders nothing.
    const FileResult written = render::write_png(draw(choice->scale), render::to_path(choice->path));
    if (!written) {
        dialogs.message(QCoreApplication::translate("glintmark::ui::PngExport", "%1 could not be written.\n%2")
                            .arg(choice->path, QString::fromStdString(written.error)));
        return std::nullopt;
    }
    return choice->path;
}

} // namespace glintmark::ui
