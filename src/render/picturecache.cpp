#include "render/picturecache.h"

#include "core/glyphs.h"
#include "render/artworkreader.h"
#include "render/logoimage.h"

#include <QCoreApplication>

#include <array>
#include <mutex>

#include <assets.h>

namespace glintmark::render {

namespace {

// One slot per picture: the sets side by side, the placeholder last.
constexpr int kSlots = 2 * kSpecialCount + kLetterCount + 1;

int slot_of(Picture picture)
{
    if (picture.index < 0 || picture.index >= picture_count(picture.set))
        return -1;
    switch (picture.set) {
    case PictureSet::Special:
        return picture.index;
    case PictureSet::SmallSpecial:
        return kSpecialCount + picture.index;
    case PictureSet::Letters:
        return 2 * kSpecialCount + picture.index;
    case PictureSet::Placeholder:
        return kSlots - 1;
    case PictureSet::None:
        break;
    }
    return -1;
}

struct Slot {
    std::once_flag loaded;
    QImage image;
};

std::array<Slot, kSlots> &loaded_pictures()
{
    static std::array<Slot, kSlots> table;
    return table;
}

QImage load(Picture picture)
{
    if (picture.set == PictureSet::Placeholder)
        return placeholder_image();
    PictureCache::registerArtwork();
    // Decoded without QImageReader, which would load every image plugin.
    const QImage image = read_artwork(PictureCache::resourceName(picture));
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

// The pixmaps, made once each from the images. Pixmaps must go before the
// application object does, so they are freed by the application's own
// clean-up.
std::array<QPixmap, kSlots> *pixmaps()
{
    static std::array<QPixmap, kSlots> *made = nullptr;
    if (!made) {
        made = new std::array<QPixmap, kSlots>;
        qAddPostRoutine([] {
            delete made;
            made = nullptr;
        });
    }
    return made;
}

} // namespace

void PictureCache::registerArtwork()
{
    static std::once_flag registered;
    std::call_once(registered, [] { glintmark_init_assets(); });
}

QString PictureCache::resourceName(Picture picture)
{
    if (picture.index < 0 || picture.index >= picture_count(picture.set))
        return {};
    const char *stem = nullptr;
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

QImage PictureCache::image(Picture picture)
{
    const int k = slot_of(picture);
    if (k < 0)
        return {};
    Slot &slot = loaded_pictures()[k];
    std::call_once(slot.loaded, [&] { slot.image = load(picture); });
    return slot.image;
}

QPixmap PictureCache::pixmap(Picture picture)
{
    const int k = slot_of(picture);
    if (k < 0)
        return {};
    QPixmap &made = (*pixmaps())[k];
    if (made.isNull()) {
        const QImage source = image(picture);
        if (!source.isNull())
            made = QPixmap::fromImage(source);
    }
    return made;
}

} // namespace glintmark::render
