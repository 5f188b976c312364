// The artwork the programs draw is the PNG files' own pixels, packed when
// the program is built: Qt's decoding of each file, pixel for pixel and
// format, and the images lie over the packed pixels instead of copying them.

#include "core/picture.h"
#include "render/artwork.h"
#include "render/picturecache.h"

#include <assets.h>
#include <packedartwork.h>

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace glintmark;
using namespace glintmark::render;

namespace {

// The file the picture was packed from, as the tests' resources hold it.
QString png_path(std::string_view name)
{
    // The name arrives as a string_view, so its data and length go to QLatin1String together
    // instead of relying on a terminator after the name.
    return QStringLiteral(":/glyphs/%1.png").arg(QLatin1String(name.data(), qsizetype(name.size())));
}

// Every glyph picture the cache serves.
std::vector<Picture> glyph_pictures()
{
    // Collects every index from 0 to picture_count(set) - 1 of the three sets, in the order
    // Special, SmallSpecial, Letters, so the tests below visit each glyph the cache can serve.
    std::vector<Picture> all;
    for (PictureSet set : {PictureSet::Special, PictureSet::SmallSpecial, PictureSet::Letters})
        for (int i = 0; i < picture_count(set); ++i)
            all.push_back({set, i});
    return all;
}

// Returns the table entry's own pixel words, not a copy, or null when the picture's artwork name
// has no entry in the packed table.
const std::uint32_t *packed_pixels(Picture picture)
{
    const PackedPicture *packed = packed_picture(PictureCache::artworkName(picture));
    return packed ? packed->pixels : nullptr;
}

} // namespace

TEST(PackedArtwork, EveryPictureIsItsPngPixelForPixel)
{
    // Runs before any ":/glyphs" resource is opened in the loop below.
    glintmark_init_assets();
    // Without this check an empty table would pass the loop below with no pictures checked at all.
    ASSERT_FALSE(packed_artwork().empty());
    for (const PackedPicture &packed : packed_artwork()) {
        const QString path = png_path(packed.name);
        SCOPED_TRACE(path.toStdString());
        const QImage file(path, "PNG");
        ASSERT_FALSE(file.isNull());
        // The formats the programs always drew the artwork in.
        const QImage expected = file.convertToFormat(file.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                            : QImage::Format_RGB32);
        const QImage image = artwork_image(packed.name);
        // A file without an alpha channel must be packed as opaque, which matches the RGB32 format
        // chosen for it above.
        EXPECT_EQ(packed.opaque, !file.hasAlphaChannel());
        EXPECT_EQ(image.format(), expected.format());
        EXPECT_EQ(image, expected);
        // Not a copy: the image reads the packed words themselves.
        EXPECT_EQ(image.constBits(), reinterpret_cast<const uchar *>(packed.pixels));
    }
}

TEST(PackedArtwork, HoldsEveryGlyphTheTitleAndTheWindowIcons)
{
    // Holds the title, the three icon sizes and each glyph's artwork name; the set drops any name
    // that two pictures share.
    std::set<std::string> wanted = {"title", "icon_16", "icon_32", "icon_48"};
    for (Picture picture : glyph_pictures())
        wanted.insert(PictureCache::artworkName(picture));
    std::set<std::string> packed;
    std::string_view previous;
    for (const PackedPicture &p : packed_artwork()) {
        // Sorted and unique, which the lookup relies on.
        EXPECT_LT(previous, p.name);
        previous = p.name;
        packed.insert(std::string(p.name));
        // For every entry, the lookup by name gives back the address of that entry in the table,
        // not an equal copy.
        EXPECT_EQ(packed_picture(p.name), &p) << p.name;
    }
    // Set equality checks both ways: no wanted picture is missing and nothing extra is packed.
    EXPECT_EQ(packed, wanted);
}

TEST(PackedArtwork, NamesOutsideTheTableFindNothing)
{
    // Names close to real ones (with an extension, as a resource path, past the last letter, an
    // icon size not packed, or too short) must find nothing, and the image for them must be null.
    for (const char *name : {"", "title.png", ":/glyphs/title.png", "letters_normal_5", "letters_normal_91",
                             "icon_128", "a", "zzz"}) {
        EXPECT_EQ(packed_picture(name), nullptr) << name;
        EXPECT_TRUE(artwork_image(name).isNull()) << name;
    }
}

TEST(PictureCache, ArtworkNamesFollowTheFiles)
{
    // Special and small special indexes are zero-padded to two digits (7 gives
    // "graphic_small_07"). A letter past 90, a negative index, the placeholder and the empty
    // picture all give an empty name.
    const struct {
        Picture picture;
        const char *name;
    } cases[] = {
        {Picture::special(0), "graphic_00"},
        {Picture::special(23), "graphic_23"},
        {Picture::smallSpecial(7), "graphic_small_07"},
        {Picture::letter(29), "letters_normal_29"},
        {Picture::letter(90), "letters_normal_90"},
        {Picture::letter(91), ""},
        {Picture::special(-1), ""},
        {Picture::placeholder(), ""},
        {Picture::empty(), ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PictureCache::artworkName(c.picture), c.name) << c.name;
}

TEST(PictureCache, GlyphImagesLieOverThePackedPixels)
{
    for (Picture picture : glyph_pictures()) {
        SCOPED_TRACE(PictureCache::artworkName(picture));
        // The cache's image for a glyph must be opaque RGB32, sized as picture_size says, and must
        // read the packed words in place.
        const QImage image = PictureCache::image(picture);
        ASSERT_NE(packed_pixels(picture), nullptr);
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
        EXPECT_EQ(image.size(), QSize(picture_size(picture).width, picture_size(picture).height));
        EXPECT_EQ(image.constBits(), reinterpret_cast<const uchar *>(packed_pixels(picture)));
    }
}

TEST(PictureCache, WritingToAPictureCopiesItAndLeavesTheArtwork)
{
    const Picture a = Picture::letter(29);
    QImage image = PictureCache::image(a);
    const QRgb before = image.pixel(0, 0);
    // The XOR flips all 24 colour bits and keeps alpha, so the painted value always differs from
    // the one before.
    const QRgb painted = before ^ 0x00ffffffu;
    image.setPixel(0, 0, painted);
    EXPECT_EQ(image.pixel(0, 0), painted);
    // Writing made the image take its own pixels: it no longer points at the packed words.
    EXPECT_NE(image.constBits(), reinterpret_cast<const uchar *>(packed_pixels(a)));
    EXPECT_EQ(packed_pixels(a)[0], before);
    // A new image from the cache still shows the packed pixel, so the write reached neither the
    // table nor later callers.
    EXPECT_EQ(PictureCache::image(a).pixel(0, 0), before);
}
