// The artwork decoder gives the pictures QImageReader gives, without it.

#include "render/artworkreader.h"
#include "render/picturecache.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDirIterator>
#include <QImage>

using namespace glintmark::render;

namespace {

// Encodes the image as PNG in memory, so the same bytes can go both to the decoder under test and
// to QImage::fromData for comparison.
QByteArray png_bytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

TEST(ArtworkReader, EveryEmbeddedPictureDecodesAsQtReadsIt)
{
    // The artwork has to be registered before the loop, or ":/glyphs" lists nothing; the count
    // check at the end catches an empty walk.
    PictureCache::registerArtwork();
    int seen = 0;
    for (QDirIterator it(QStringLiteral(":/glyphs")); it.hasNext();) {
        const QString path = it.next();
        const QImage expected(path, "PNG");
        const QImage decoded = read_artwork(path);
        // A null expected image means Qt itself could not read the file, so any comparison would
        // prove nothing; ASSERT stops the test there.
        ASSERT_FALSE(expected.isNull()) << path.toStdString();
        EXPECT_EQ(decoded.format(), expected.format()) << path.toStdString();
        EXPECT_EQ(decoded, expected) << path.toStdString();
        ++seen;
    }
    EXPECT_GT(seen, 0) << "no artwork found under :/glyphs";
}

TEST(ArtworkReader, KeepsAlphaAndOpaqueFormatsApart)
{
    QImage translucent(5, 3, QImage::Format_ARGB32);
    translucent.fill(qRgba(200, 10, 30, 0));
    translucent.setPixel(1, 2, qRgba(1, 2, 3, 128));
    QImage opaque(3, 4, QImage::Format_RGB32);
    opaque.fill(qRgb(0, 255, 0));
    opaque.setPixel(2, 3, qRgb(7, 8, 9));
    // One image has partly transparent pixels and one is fully opaque, so the decoder must pick
    // the same format Qt picks in each case.
    for (const QImage &image : {translucent, opaque}) {
        const QByteArray bytes = png_bytes(image);
        const QImage expected = QImage::fromData(bytes, "PNG");
        const QImage decoded = decode_artwork(bytes);
        EXPECT_EQ(decoded.format(), expected.format());
        EXPECT_EQ(decoded, expected);
    }
}

TEST(ArtworkReader, BytesThatAreNoWholePngGiveANullImage)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QByteArray whole = png_bytes(image);
    const struct {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"nothing", QByteArray()},
        {"text", QByteArray("say \"hello\"")},
        {"the signature only", whole.left(8)},
        {"cut in the picture data", whole.left(whole.size() - 20)},
    };
    // Each case is a byte sequence that is not a complete PNG: empty, plain text, the signature
    // alone, and a file cut twenty bytes short of its end.
    for (const auto &c : cases)
        EXPECT_TRUE(decode_artwork(c.bytes).isNull()) << c.what;
    // A resource path that does not exist must also give a null image rather than an error.
    EXPECT_TRUE(read_artwork(QStringLiteral(":/glyphs/no_such_picture.png")).isNull());
}
