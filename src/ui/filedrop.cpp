/*
 * Both functions walk the dropped URLs in order, skip non-local ones and return the first path
 * whose suffix matches. Null data or data without URLs gives an empty string.
 */
#include "ui/filedrop.h"

#include "ui/filetype.h"

#include <QMimeData>
#include <QUrl>

namespace glintmark::ui {

QString droppedLogoScript(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return {};
    for (const QUrl &url : data->urls()) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        // Only the suffix is checked, case-insensitively; the file itself is not opened.
        if (kLogoScriptFile.isOfType(path))
            return path;
    }
    return {};
}

QString droppedPictureFile(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return {};
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile() && isPictureFile(url.toLocalFile()))
            return url.toLocalFile();
    }
    return {};
}

} // namespace glintmark::ui
