#include "ui/picturestore.h"

#include "cli/logoimage.h"

#include <QCoreApplication>
#include <QHash>

#include <assets.h>

namespace glintmark::ui {

namespace {

// The pixmaps, loaded once each. Pixmaps must go before the application
// object does, so the cache is freed by the application's own clean-up.
QHash<QString, QPixmap> *cache()
{
    static QHash<QString, QPixmap> *pixmaps = nullptr;
    if (!pixmaps) {
        pixmaps = new QHash<QString, QPixmap>;
        qAddPostRoutine([] {
            delete pixmaps;
            pixmaps = nullptr;
        });
    }
    return pixmaps;
}

} // namespace

void PictureStore::registerArtwork()
{
    glintmark_init_assets();
}

QString PictureStore::resourceName(Picture picture)
{
    return render::resource_name(picture);
}

QPixmap PictureStore::pixmap(Picture picture)
{
    if (picture.set == PictureSet::Placeholder) {
        // A code without a glyph picture: the same plain box a PNG shows.
        static const QString key = QStringLiteral("placeholder");
        QHash<QString, QPixmap> *pixmaps = cache();
        auto found = pixmaps->constFind(key);
        if (found == pixmaps->cend())
            found = pixmaps->insert(key, QPixmap::fromImage(render::placeholder_image()));
        return *found;
    }
    const QString name = resourceName(picture);
    if (name.isEmpty())
        return {};
    QHash<QString, QPixmap> *pixmaps = cache();
    auto found = pixmaps->constFind(name);
    if (found == pixmaps->cend())
        found = pixmaps->insert(name, QPixmap(name));
    return *found;
}

} // namespace glintmark::ui
