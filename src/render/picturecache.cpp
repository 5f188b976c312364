#include "render/picturecache.h"

#include "core/glyphs.h"
#include "render/artwork.h"
#include "render/logoimage.h"

#include <QCoreApplication>

#include <array>
#include <mutex>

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
    // Already Format_RGB32 when the artwork is opaque, as every glyph is:
    // then the image stays over the packed pixels.
    const QImage image = artwork_image(PictureCache::artworkName(picture));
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

std::string PictureCache::artworkName(Picture picture)
{
    if (picture.index < 0 || picture.index >= picture_count(picture.set))
        return {};
    std::string name;
    switch (picture.set) {
    case PictureSet::Special:
        name = "graphic_";
        break;
    case PictureSet::SmallSpecial:
        name = "graphic_small_";
        break;
    case PictureSet::Letters:
        name = "letters_normal_";
        break;
    case PictureSet::Placeholder:
    case PictureSet::None:
        return {};
    }
    // Two digits at least: "graphic_05".
    if (picture.index < 10)
        name += '0';
    return name + std::to_string(picture.index);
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
