// Reading picture files for the conversion to glyphs: what is refused before
// decoding, odd pictures that must load, and logos turned into pictures and
// back. Every picture is made here, in a folder of the test's own.
#include "render/glyphtiles.h"
#include "render/picturereader.h"

#include "render/logoimage.h"
#include "core/cell.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <random>

using namespace glintmark;
using namespace glintmark::render;

namespace {

QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray be32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// A BMP header that claims a size, followed by a few bytes of pixels.
QByteArray bmpClaiming(int width, int height)
{
    QByteArray bytes("BM");
    bytes += le32(54 + 16) + le32(0) + le32(54);
    bytes += le32(40) + le32(static_cast<quint32>(width)) + le32(static_cast<quint32>(height));
    bytes += QByteArray("\x01\x00\x18\x00", 4); // one plane, 24 bits
    bytes += le32(0) + le32(16) + le32(2835) + le32(2835) + le32(0) + le32(0);
    return bytes + QByteArray(16, '\x7f');
}

quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray pngChunk(const char *type, const QByteArray &data)
{
    const QByteArray body = QByteArray(type) + data;
    return be32(static_cast<quint32>(data.size())) + body + be32(crc32(body));
}

// A PNG whose header claims a size; its pixel data is a few bytes only.
QByteArray pngClaiming(int width, int height)
{
    QByteArray header = be32(static_cast<quint32>(width)) + be32(static_cast<quint32>(height));
    header += QByteArray("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header)
           + pngChunk("IDAT", QByteArray("\x78\x9c\x03\x00\x00\x00\x00\x01", 8))
           + pngChunk("IEND", {});
}

struct Refusal {
    const char *file;
    QByteArray bytes;
    const char *says; // a part of the message
};

void PrintTo(const Refusal &refusal, std::ostream *out) { *out << refusal.file; }

class RefusedPicture : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedPicture, IsRefusedWithAMessageNamingIt)
{
    const Refusal &refusal = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QString::fromLatin1(refusal.file));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(refusal.bytes);
    file.close();

    for (const PictureRead &read :
         {read_picture_file(path), read_picture_bytes(refusal.bytes, QString::fromLatin1(refusal.file))}) {
        EXPECT_FALSE(read.ok());
        EXPECT_TRUE(read.message.contains(QString::fromLatin1(refusal.file))) << read.message.toStdString();
        EXPECT_TRUE(read.message.contains(QString::fromLatin1(refusal.says))) << read.message.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, RefusedPicture,
    ::testing::Values(Refusal{"notes.png", "These are words, not pixels.\n", "not a picture"},
                      Refusal{"empty.png", {}, "is empty"},
                      Refusal{"wide.bmp", bmpClaiming(20000, 20000), "size cannot be read"},
                      Refusal{"side.bmp", bmpClaiming(16385, 1), "too large"},
                      Refusal{"many.bmp", bmpClaiming(12000, 12000), "too large"},
                      Refusal{"huge.png", pngClaiming(20000, 20000), "too large"},
                      Refusal{"broken.svg", "<svg xmlns='http://www.w3.org/2000/svg'><rect", "not a picture"}));

TEST(PictureSize, LimitsAreInclusive)
{
    EXPECT_TRUE(picture_size_problem(QSize(kMaxPictureFileSide, 6000)).isEmpty());
    EXPECT_FALSE(picture_size_problem(QSize(kMaxPictureFileSide + 1, 1)).isEmpty());
    EXPECT_TRUE(picture_size_problem(QSize(10000, 10000)).isEmpty());
    EXPECT_FALSE(picture_size_problem(QSize(10000, 10001)).isEmpty());
    EXPECT_FALSE(picture_size_problem(QSize(0, 5)).isEmpty());
}

// A pattern with every kind of pixel: colours, greys, and (where the
// format has it) partly and wholly transparent ones.
QImage pattern(QImage::Format format, bool transparent)
{
    QImage image(11, 7, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = !transparent ? 255 : (x % 3 == 0 ? 0 : x % 3 == 1 ? 128 : 255);
            image.setPixel(x, y, qRgba(x * 23, y * 36, (x * y * 7) % 256, alpha));
        }
    return image.convertToFormat(format);
}

struct OddPicture {
    const char *file;
    const char *writerFormat; // nullptr: the bytes are SVG text
    QImage image;
    int tolerance;
};

void PrintTo(const OddPicture &odd, std::ostream *out) { *out << odd.file; }

class OddPictureLoads : public ::testing::TestWithParam<OddPicture> {};

TEST_P(OddPictureLoads, EveryPixelOverBlack)
{
    const OddPicture &odd = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QString::fromLatin1(odd.file));
    QImageWriter writer(path, odd.writerFormat);
    ASSERT_TRUE(writer.write(odd.image)) << writer.errorString().toStdString();

    const PictureRead read = read_picture_file(path);
    ASSERT_TRUE(read.ok()) << read.message.toStdString();
    const RgbImage &picture = *read.picture;
    ASSERT_EQ(picture.width, odd.image.width());
    ASSERT_EQ(picture.height, odd.image.height());
    const QImage truth = odd.image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const QRgb pixel = truth.pixel(x, y);
            const int over[3] = {qRed(pixel) * qAlpha(pixel) / 255, qGreen(pixel) * qAlpha(pixel) / 255,
                                 qBlue(pixel) * qAlpha(pixel) / 255};
            for (int c = 0; c < 3; ++c)
                ASSERT_LE(std::abs(picture.bytes[picture.offset(x, y) + c] - over[c]), odd.tolerance)
                    << "pixel " << x << "," << y << " colour " << c;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, OddPictureLoads,
    ::testing::Values(
        OddPicture{"palette.png", "png", pattern(QImage::Format_Indexed8, false), 1},
        OddPicture{"grey.png", "png", pattern(QImage::Format_Grayscale8, false), 1},
        OddPicture{"sixteen.png", "png", pattern(QImage::Format_RGBA64, true), 1},
        OddPicture{"transparent.png", "png", pattern(QImage::Format_ARGB32, true), 1},
        OddPicture{"grey16.png", "png", pattern(QImage::Format_Grayscale16, false), 1},
        OddPicture{"plain.bmp", "bmp", pattern(QImage::Format_RGB32, false), 0},
        OddPicture{"photo.jpg", "jpeg", pattern(QImage::Format_Grayscale8, false), 24}));

TEST(OddPicture, SvgIsDrawnAtItsSizeOverBlack)
{
    const QByteArray svg = "<?xml version='1.0'?>\n"
                           "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10' viewBox='0 0 20 10'>"
                           "<rect x='0' y='0' width='10' height='10' fill='#ff8000'/>"
                           "<rect x='10' y='0' width='10' height='10' fill='#00ff00' fill-opacity='0'/></svg>";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("emblem.svg")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(svg);
    file.close();

    for (const PictureRead &read : {read_picture_file(file.fileName()), read_picture_bytes(svg, "emblem.svg")}) {
        ASSERT_TRUE(read.ok()) << read.message.toStdString();
        ASSERT_EQ(read.picture->width, 20);
        ASSERT_EQ(read.picture->height, 10);
        const RgbImage &picture = *read.picture;
        const std::uint8_t *orange = &picture.bytes[picture.offset(4, 5)];
        const std::uint8_t *clear = &picture.bytes[picture.offset(15, 5)];
        EXPECT_EQ((std::array<int, 3>{orange[0], orange[1], orange[2]}), (std::array<int, 3>{255, 128, 0}));
        EXPECT_EQ((std::array<int, 3>{clear[0], clear[1], clear[2]}), (std::array<int, 3>{0, 0, 0}));
    }
}

// A seeded random logo: most cells a glyph, some blank.
FieldCodes randomLogo(unsigned seed)
{
    const std::vector<Code> codes = glyph_picture_codes();
    std::mt19937 random(seed);
    FieldCodes logo{};
    for (Code &code : logo)
        code = random() % 5 == 0 ? kBlankCode : codes[random() % codes.size()];
    return logo;
}

FieldCodes asField(const LogoMatch &match)
{
    FieldCodes logo{};
    std::copy(match.codes.begin(), match.codes.end(), logo.begin());
    return logo;
}

class LogoRoundTrip : public ::testing::TestWithParam<unsigned> {};

// The logo's picture converts back pixel for pixel: not always the same
// codes (two codes can draw the same picture), always the same picture.
TEST_P(LogoRoundTrip, RenderedLogoConvertsBackToTheSamePicture)
{
    const QImage drawn = logo_image(randomLogo(GetParam()));
    const PictureRead read = picture_from_image(drawn);
    ASSERT_TRUE(read.ok());
    for (const Fit fit : {Fit::Keep, Fit::Stretch}) {
        PictureSettings settings;
        settings.fit = fit;
        const auto match = picture_to_codes(*read.picture, settings, {GlyphChoice::All, false}, kFieldColumns,
                                            kFieldRows);
        ASSERT_TRUE(match.has_value());
        EXPECT_EQ(match->error, 0);
        EXPECT_EQ(logo_image(asField(*match)), drawn);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, LogoRoundTrip, ::testing::Values(1u, 20u, 4242u));

TEST(GlyphTiles, AreMadeOnceForTheWholeRun)
{
    EXPECT_EQ(&glyph_matcher(), &glyph_matcher());
    EXPECT_EQ(glyph_tiles().size(), glyph_picture_codes().size());
}

TEST(PictureToCodes, RefusesSizesOutsideTheField)
{
    const RgbImage picture = RgbImage::black(30, 30);
    EXPECT_FALSE(picture_to_codes(picture, {}, {}, 0, 1).has_value());
    EXPECT_FALSE(picture_to_codes(picture, {}, {}, 41, 1).has_value());
    EXPECT_FALSE(picture_to_codes(picture, {}, {}, 1, 5).has_value());
    EXPECT_FALSE(picture_to_codes(RgbImage{}, {}, {}, 1, 1).has_value());
    const auto small = picture_to_codes(picture, {}, {}, 3, 2);
    ASSERT_TRUE(small.has_value());
    EXPECT_EQ(small->codes, std::vector<Code>(6, kBlankCode));
}

} // namespace
