#include "ui/picturestore.h"

#include <QHash>

#if __has_include(<assets.h>)
#include <assets.h>
#define GLINTMARK_HAS_ARTWORK 1
#endif

namespace glintmark::ui {

void PictureStore::registerArtwork()
{
#ifdef GLINTMARK_HAS_ARTWORK
    glintmark_init_assets();
#endif
}

QString PictureStore::resourceName(Picture picture)
{
    if (picture.isEmpty() || picture.index < 0 || picture.index >= picture_count(picture.set))
        return {};
    const char *stem = "";
    switch (picture.set) {
    case PictureSet::Special:
        stem = "graphic";
        break;
    case PictureSet::SmallSpecial:
        stem = "graphic_small";
        break;
    case PictureSet::Letters:
        stem = "letters_normal";
        break;
    case PictureSet::Placeholder:
    case PictureSet::None:
        return {};
    }
    return QStringLiteral(":/glyphs/%1_%2.png")
        .arg(QLatin1String(stem))
        .arg(picture.index, 2, 10, QLatin1Char('0'));
}

QPixmap PictureStore::pixmap(Picture picture)
{
    const QString name = resourceName(picture);
    if (name.isEmpty())
        return {};
    static QHash<QString, QPixmap> cache;
    auto found = cache.constFind(name);
    if (found == cache.cend())
        found = cache.insert(name, QPixmap(name));
    return *found;
}

} // namespace glintmark::ui
