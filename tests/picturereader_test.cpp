// Reading picture files for the conversion to glyphs: what is refused before
// decoding, odd pictures that must load, and logos turned into pictures and
// back. Every picture is made here, in a folder of the test's own.
#include "render/glyphtiles.h"
#include "render/picturereader.h"
#include "render/svgsanitiser.h"

#include "render/logoimage.h"
#include "core/cell.h"
#include "random_logo.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtEndian>

#include <sys/resource.h>
#include <sys/stat.h>
#include <zlib.h>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <random>

using namespace glintmark;
using namespace glintmark::render;

namespace {

// Writes the value as four little-endian bytes, the byte order of BMP and ICO fields: 54 becomes
// 36 00 00 00.
QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// Writes the value as four big-endian bytes, the order PNG uses for chunk lengths, sizes and
// checksums.
QByteArray be32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// A BMP header that claims a size, followed by a few bytes of pixels.
QByteArray bmpClaiming(int width, int height)
{
    // The file size field is 54 + 16: a 14-byte file header and a 40-byte info header make 54, and
    // 16 pixel bytes follow. The pixels start at offset 54.
    QByteArray bytes("BM");
    bytes += le32(54 + 16) + le32(0) + le32(54);
    // The info header: its own length of 40, then the claimed width and height. Negative or huge
    // values pass through as raw 32-bit fields.
    bytes += le32(40) + le32(static_cast<quint32>(width)) + le32(static_cast<quint32>(height));
    bytes += QByteArray("\x01\x00\x18\x00", 4); // one plane, 24 bits
    // Fields for no compression, 16 bytes of pixel data, the two resolution fields, and zero
    // palette colours. Sixteen bytes are far fewer than any claimed size needs, so a decoder runs
    // out of data.
    bytes += le32(0) + le32(16) + le32(2835) + le32(2835) + le32(0) + le32(0);
    return bytes + QByteArray(16, '\x7f');
}

// The usual reflected CRC-32 that PNG chunks need. It starts from all ones and inverts at the end.
// Without it a decoder could refuse a chunk for its checksum before looking at the claimed size.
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
    // A chunk's length counts only the data, while its checksum covers the four type letters as
    // well as the data.
    const QByteArray body = QByteArray(type) + data;
    return be32(static_cast<quint32>(data.size())) + body + be32(crc32(body));
}

// A PNG whose header claims a size; its pixel data is a few bytes only.
QByteArray pngClaiming(int width, int height)
{
    // IHDR carries the width, the height and then five bytes: bit depth, colour type, compression,
    // filter and interlace.
    QByteArray header = be32(static_cast<quint32>(width)) + be32(static_cast<quint32>(height));
    header += QByteArray("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB
    // After the signature comes one short IDAT that holds far less than the claimed rows, and then
    // an empty IEND.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header)
           + pngChunk("IDAT", QByteArray("\x78\x9c\x03\x00\x00\x00\x00\x01", 8))
           + pngChunk("IEND", {});
}

// One case: the file name is both the name written to disk and text the message must contain, and
// says is a fragment the message must also contain.
struct Refusal {
    const char *file;
    QByteArray bytes;
    const char *says; // a part of the message
};

// Lets gtest name a failing case by its file instead of printing the whole byte array.
void PrintTo(const Refusal &refusal, std::ostream *out) { *out << refusal.file; }

class RefusedPicture : public ::testing::TestWithParam<Refusal> {};

// Each case is read twice, once from a file on disk and once from memory under the same name, so
// both entry points must refuse it in the same words.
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

    // Both reads run before the loop starts, and each result is checked on its own.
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

// Hostile pictures and SVGs: each is refused quickly, with a message that
// names the file and the rule, before anything large is decoded or any
// other file is opened.

QByteArray svgWith(const QByteArray &body, const QByteArray &size = "width='40' height='8'")
{
    // The xlink namespace is declared so that cases can use xlink:href. The default size is 40 by
    // 8.
    return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' " + size + ">"
           + body + "</svg>";
}

// Plain concatenation; a count of zero or less gives an empty array.
QByteArray repeated(const QByteArray &part, int times)
{
    QByteArray all;
    for (int i = 0; i < times; ++i)
        all += part;
    return all;
}

// Wraps one rectangle in depth groups; inside svgWith the root adds one more level of nesting.
QByteArray nested(int depth)
{
    return repeated("<g>", depth) + "<rect width='1' height='1'/>" + repeated("</g>", depth);
}

// Ten groups of ten <use> each repeating the group below: ten levels make
// ten billion rectangles out of a few kilobytes.
QByteArray useBomb()
{
    // Level 0 is a single rectangle, and each level from 1 to 10 holds ten uses of the level
    // below. The final use of l10 would expand to 10^10 rectangles.
    QByteArray defs = "<defs><rect id='l0' width='1' height='1'/>";
    for (int level = 1; level <= 10; ++level)
        defs += "<g id='l" + QByteArray::number(level) + "'>"
                + repeated("<use xlink:href='#l" + QByteArray::number(level - 1) + "'/>", 10) + "</g>";
    return svgWith(defs + "</defs><use xlink:href='#l10'/>");
}

QByteArray gzipped(const QByteArray &bytes)
{
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives an output size large enough for the single Z_FINISH call to finish the
    // stream. total_out then trims the unused tail.
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(bytes.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// Replaces IHDR with one whose bit depth is 16. Eight bytes of signature plus a 25-byte IHDR chunk
// (4 length, 4 type, 13 data, 4 checksum) are skipped, and the IDAT and IEND chunks are kept.
QByteArray pngClaiming16(int width, int height)
{
    QByteArray bytes = pngClaiming(width, height);
    QByteArray header = be32(static_cast<quint32>(width)) + be32(static_cast<quint32>(height));
    header += QByteArray("\x10\x02\x00\x00\x00", 5); // 16 bits, RGB
    return bytes.left(8) + pngChunk("IHDR", header) + bytes.mid(8 + 25);
}

// Encodes the image in memory in the named format, so a test can hold a real file without touching
// the disk.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.write(image);
    return bytes;
}

// Keeps the first half, rounded down, so the stream stops partway through its data.
QByteArray halfOf(const QByteArray &bytes)
{
    return bytes.left(bytes.size() / 2);
}

// An icon whose directory says 256 x 256 and holds a PNG of another size.
QByteArray iconHolding(const QByteArray &png)
{
    // Icon header, then one 16-byte directory entry. Zero width and height mean 256 in ICO, and
    // the entry says 32 bits per pixel. The offset of 22 is 6 + 16, so the PNG starts right after
    // the entry.
    QByteArray bytes("\x00\x00\x01\x00\x01\x00", 6);
    bytes += QByteArray("\x00\x00\x00\x00\x01\x00\x20\x00", 8) + le32(static_cast<quint32>(png.size())) + le32(22);
    return bytes + png;
}

// Both the logical screen and the one image descriptor claim the same size as little-endian 16-bit
// values. A few bytes of image data and the ';' trailer follow.
QByteArray gifClaiming(int width, int height)
{
    QByteArray bytes("GIF89a");
    bytes += QByteArray(1, char(width & 0xff)) + char(width >> 8) + char(height & 0xff) + char(height >> 8);
    bytes += QByteArray("\x00\x00\x00", 3) + ',' + QByteArray(4, '\0');
    bytes += QByteArray(1, char(width & 0xff)) + char(width >> 8) + char(height & 0xff) + char(height >> 8);
    return bytes + QByteArray("\x00\x02\x02\x44\x01\x00;", 7);
}

QByteArray dataPng(const QByteArray &png)
{
    // Embeds the PNG as a base64 data URI, a reference that stays inside the SVG. Whether it is
    // refused then depends only on the inner picture.
    return svgWith("<image width='4' height='4' xlink:href='data:image/png;base64," + png.toBase64() + "'/>");
}

QImage smallPicture()
{
    // A 30 by 20 gradient with every channel within 0..255 (x * 8 reaches 232, y * 12 reaches
    // 228). Scaled to 300 by 300 and encoded, it has enough data that cutting it in half loses
    // real rows.
    QImage image(30, 20, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 8, y * 12, 90));
    return image;
}

// Each test gets its own folder. The files made in SetUp are there to be found only if a reader
// follows a link out of the case file.
class HostilePicture : public ::testing::TestWithParam<Refusal> {
protected:
    // Beside each case: a pipe, a large picture and an SVG the cases link
    // to, so a reader that followed a link would block or read them.
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        // A FIFO: opening it to read blocks until some writer appears, so a reader that followed
        // the link to it would hang.
        ASSERT_EQ(::mkfifo(QFile::encodeName(folder_.filePath("pipe")).constData(), 0600), 0);
        // other.svg links back to cycle.svg, and the cycle.svg case links to other.svg, so
        // together they form a loop of references.
        write("other.svg", svgWith("<image width='4' height='4' xlink:href='cycle.svg'/>"));
        write("wide.png", encoded(QImage(4000, 400, QImage::Format_RGB32), "png"));
    }
    // Returns the full path. The file is flushed and closed when the QFile goes out of scope.
    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile file(folder_.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    QTemporaryDir folder_;
};

TEST_P(HostilePicture, IsRefusedNamingTheFileAndTheRule)
{
    const Refusal &refusal = GetParam();
    const QString path = write(QString::fromLatin1(refusal.file), refusal.bytes);
    for (const PictureRead &read :
         {read_picture_file(path), read_picture_bytes(refusal.bytes, QString::fromLatin1(refusal.file))}) {
        EXPECT_FALSE(read.ok());
        EXPECT_TRUE(read.message.contains(QString::fromLatin1(refusal.file))) << read.message.toStdString();
        EXPECT_TRUE(read.message.contains(QString::fromLatin1(refusal.says))) << read.message.toStdString();
    }
    // Nothing the size of a huge picture was ever held.
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss is in kilobytes on Linux, so the bound is 512 MB. It is the peak for the whole
    // process, so it also covers every test that ran before this one.
    EXPECT_LT(usage.ru_maxrss, 512 * 1024) << "kilobytes at the peak";
}

INSTANTIATE_TEST_SUITE_P(
    Svg, HostilePicture,
    ::testing::Values(
        Refusal{"self.svg", svgWith("<image width='4' height='4' xlink:href='self.svg'/>"), "outside its file"},
        Refusal{"cycle.svg", svgWith("<image width='4' height='4' href='other.svg'/>"), "outside its file"},
        Refusal{"pipe.svg", svgWith("<image width='4' height='4' xlink:href='pipe'/>"), "outside its file"},
        Refusal{"local.svg", svgWith("<image width='4' height='4' xlink:href='file:wide.png'/>"), "outside its file"},
        Refusal{"style.svg", svgWith("<rect width='4' height='4' style='fill:url(other.svg#a)'/>"), "outside its file"},
        Refusal{"late.svg",
                "<!--" + QByteArray(6000, 'x') + "-->"
                    + svgWith("<image width='4' height='4' xlink:href='wide.png'/>", "width='16000' height='6000'"),
                "outside its file"},
        Refusal{"bomb.svgz", gzipped(svgWith(repeated("<!-- padding -->", 700'000))), "unpack to at most"},
        Refusal{"cut.svgz", halfOf(gzipped(svgWith(repeated("<rect width='1' height='1'/>", 100)))), "cut short"},
        Refusal{"large.svg", svgWith(repeated(" ", 9 * 1024 * 1024)), "at most 8 MB"},
        Refusal{"many.svg", svgWith(repeated("<rect width='1' height='1'/>", kMaxSvgElements)), "elements"},
        Refusal{"uses.svg", useBomb(), "a reference repeats"},
        Refusal{"loop.svg", svgWith("<g id='a'><use xlink:href='#a'/></g>"), "refer to itself"},
        Refusal{"deep.svg", svgWith(nested(kMaxSvgDepth)), "deep"},
        Refusal{"stops.svg",
                svgWith("<linearGradient id='g'>" + repeated("<stop offset='0.5' stop-color='red'/>", 300)
                        + "</linearGradient><rect width='4' height='4' fill='url(#g)'/>"),
                "stops"},
        Refusal{"entity.svg",
                "<?xml version='1.0'?><!DOCTYPE svg [<!ENTITY a 'aaaaaaaaaa'>]>" + svgWith("<text>&a;&a;</text>"),
                "entities"},
        Refusal{"inner.svg", dataPng(pngClaiming(20000, 20000)), "too large"},
        Refusal{"nested.svg",
                svgWith("<image width='4' height='4' xlink:href='data:image/svg+xml;base64,"
                        + svgWith("<rect width='1' height='1'/>").toBase64() + "'/>"),
                "SVG picture inside"}));

// cut.bmp has 16 pixel bytes for 4000 by 3000. tiny.xbm declares 4000 by 3000 with one byte of
// bits. icon.ico's PNG claims 13000 on each side while its directory says 256. huge.gif uses the
// largest 16-bit size on both sides.
INSTANTIATE_TEST_SUITE_P(
    Raster, HostilePicture,
    ::testing::Values(Refusal{"cut.png", halfOf(encoded(smallPicture().scaled(300, 300), "png")), "cut short"},
                      Refusal{"cut.bmp", bmpClaiming(4000, 3000), "cut short"},
                      Refusal{"cut.jpg", halfOf(encoded(smallPicture().scaled(300, 300), "jpeg")), "cut short"},
                      Refusal{"tiny.xbm", "#define a_width 4000\n#define a_height 3000\nstatic char a_bits[] = {0x01};\n",
                              "cut short"},
                      Refusal{"icon.ico", iconHolding(pngClaiming(13000, 13000)), "too large"},
                      Refusal{"wide.png", pngClaiming(16384, 6103), "too large"},
                      Refusal{"deep.png", pngClaiming16(6000, 6000), "too large to decode"},
                      Refusal{"huge.gif", gifClaiming(65535, 65535), "too large"}));

// A file that is no picture file says what it is, by the path it was given.
TEST(PictureFile, SaysWhatItIsInstead)
{
    // Each special path is made in a fresh folder, so the messages can be checked against exact
    // paths.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString loop = folder.filePath("loop.png");
    // A link that points to itself; resolving it never reaches a file.
    ASSERT_TRUE(QFile::link(loop, loop));
    const QString dangling = folder.filePath("gone.png");
    ASSERT_TRUE(QFile::link(folder.filePath("nothing.png"), dangling));
    const QString pipe = folder.filePath("pipe.png");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Each message must name the path and say what it found. /proc/self/status is a readable text
    // file, and /dev/zero never ends.
    const std::pair<QString, const char *> cases[] = {
        {loop, "loop of symbolic links"},
        {dangling, "link to a file that does not exist"},
        {folder.filePath("missing.png"), "does not exist"},
        {folder.path(), "is a folder"},
        {pipe, "is a pipe"},
        {QStringLiteral("/dev/zero"), "/dev/zero is a device"},
        {QStringLiteral("/proc/self/status"), "/proc/self/status is not a picture"},
    };
    for (const auto &[path, says] : cases) {
        const PictureRead read = read_picture_file(path);
        EXPECT_FALSE(read.ok()) << path.toStdString();
        EXPECT_TRUE(read.message.contains(path)) << read.message.toStdString();
        EXPECT_TRUE(read.message.contains(QString::fromLatin1(says))) << read.message.toStdString();
    }
}

// What the limits let through is read, reduced to what the conversion
// needs: a picture at the largest size, an SVG drawn no larger than needed,
// a picture from a device, and an SVG whose references stay inside it.
TEST(PictureRoad, LargestAcceptedPicturesAreReducedOnTheWay)
{
    // A solid 2900-row picture as wide as the side limit, a size PictureSize accepts.
    QImage wide(kMaxPictureFileSide, 2900, QImage::Format_RGB32);
    wide.fill(qRgb(200, 100, 50));
    const PictureRead big = read_picture_bytes(encoded(wide, "png"), "wide.png");
    ASSERT_TRUE(big.ok()) << big.message.toStdString();
    // The width is brought down to at most twice kWorkingWidth, and the height follows by the same
    // ratio in integer arithmetic. The uniform fill keeps red at 200 after reduction.
    EXPECT_LE(big.picture->width, 2 * kWorkingWidth);
    EXPECT_EQ(big.picture->width * 2900 / kMaxPictureFileSide, big.picture->height);
    EXPECT_EQ(big.picture->bytes[big.picture->offset(100, 10)], 200);

    // The SVG claims 16000 by 6000 with a green rectangle over its left half. So at the reduced
    // width the left edge is green (255) and the right edge stays unpainted black (0).
    const PictureRead svg =
        read_picture_bytes(svgWith("<defs><rect id='r' width='8000' height='3000' fill='#00ff00'/></defs>"
                                   "<use xlink:href='#r'/>",
                                   "width='16000' height='6000'"),
                           "large.svg");
    ASSERT_TRUE(svg.ok()) << svg.message.toStdString();
    EXPECT_LE(svg.picture->width, 2 * kWorkingWidth);
    EXPECT_EQ(svg.picture->bytes[svg.picture->offset(2, 2) + 1], 255);
    EXPECT_EQ(svg.picture->bytes[svg.picture->offset(svg.picture->width - 2, 2) + 1], 0);

    // A 4000 by 3000 JPEG read through a QIODevice comes out at a third of its width, 1333.
    QByteArray jpeg = encoded(QImage(4000, 3000, QImage::Format_RGB32), "jpeg");
    QBuffer device(&jpeg);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    const PictureRead photo = read_picture_device(device, "photo.jpg");
    ASSERT_TRUE(photo.ok()) << photo.message.toStdString();
    EXPECT_EQ(photo.picture->width, 4000 / 3);

    // A PNG in a data URI is accepted, unlike the SVG in a data URI that HostilePicture refuses.
    const PictureRead inside = read_picture_bytes(dataPng(encoded(smallPicture(), "png")), "inside.svg");
    EXPECT_TRUE(inside.ok()) << inside.message.toStdString();
}

TEST(PictureSize, LimitsAreInclusive)
{
    // Both limits include their bounds: 8000 by 6000 passes and one more row fails. A zero side
    // always fails.
    EXPECT_TRUE(picture_size_problem(QSize(kMaxPictureFileSide, 2900)).isEmpty());
    EXPECT_FALSE(picture_size_problem(QSize(kMaxPictureFileSide + 1, 1)).isEmpty());
    EXPECT_TRUE(picture_size_problem(QSize(8000, 6000)).isEmpty());
    EXPECT_FALSE(picture_size_problem(QSize(8000, 6001)).isEmpty());
    EXPECT_FALSE(picture_size_problem(QSize(0, 5)).isEmpty());
}

// A pattern with every kind of pixel: colours, greys, and (where the
// format has it) partly and wholly transparent ones.
QImage pattern(QImage::Format format, bool transparent)
{
    // Drawn in ARGB32 and then converted, so the target format decides what survives, such as
    // palette, grey or alpha. With transparency the alpha cycles by column through 0, 128 and 255.
    QImage image(11, 7, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = !transparent ? 255 : (x % 3 == 0 ? 0 : x % 3 == 1 ? 128 : 255);
            image.setPixel(x, y, qRgba(x * 23, y * 36, (x * y * 7) % 256, alpha));
        }
    return image.convertToFormat(format);
}

// tolerance is the largest difference allowed in any channel; file and writer format say how the
// picture is stored.
struct OddPicture {
    const char *file;
    const char *writerFormat; // nullptr: the bytes are SVG text
    QImage image;
    int tolerance;
};

void PrintTo(const OddPicture &odd, std::ostream *out) { *out << odd.file; }

class OddPictureLoads : public ::testing::TestWithParam<OddPicture> {};

// Sizes must come back unchanged, and every channel must match the source composited over black.
// For example, red 230 at alpha 128 must read as 115, within the tolerance.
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
    // The truth is the source after its own format conversion, so palette or grey rounding is
    // already in it.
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
    // The left half is orange and the right half is green with fill-opacity 0. The right half must
    // read black, showing the SVG is drawn over black at its own 20 by 10 size.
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
        // (4, 5) lies inside the left rectangle and (15, 5) inside the right one.
        const std::uint8_t *orange = &picture.bytes[picture.offset(4, 5)];
        const std::uint8_t *clear = &picture.bytes[picture.offset(15, 5)];
        EXPECT_EQ((std::array<int, 3>{orange[0], orange[1], orange[2]}), (std::array<int, 3>{255, 128, 0}));
        EXPECT_EQ((std::array<int, 3>{clear[0], clear[1], clear[2]}), (std::array<int, 3>{0, 0, 0}));
    }
}

FieldCodes asField(const LogoMatch &match)
{
    // The codes are copied in order, and any field slot past them keeps its value-initialised
    // entry.
    FieldCodes logo{};
    std::copy(match.codes.begin(), match.codes.end(), logo.begin());
    return logo;
}

class LogoRoundTrip : public ::testing::TestWithParam<unsigned> {};

// The logo's picture converts back pixel for pixel: not always the same
// codes (two codes can draw the same picture), always the same picture.
TEST_P(LogoRoundTrip, RenderedLogoConvertsBackToTheSamePicture)
{
    // A random logo from the seed with 5 as the second argument is drawn and then matched back
    // under both fits.
    const QImage drawn = logo_image(glintmark::testing::random_logo(GetParam(), 5));
    const PictureRead read = picture_from_image(drawn);
    ASSERT_TRUE(read.ok());
    for (const Fit fit : {Fit::Keep, Fit::Stretch}) {
        PictureSettings settings;
        settings.fit = fit;
        const auto match = picture_to_codes(*read.picture, settings, {GlyphChoice::All, false}, kFieldColumns,
                                            kFieldRows);
        // An error of 0 and an equal redraw mean the match reproduces every pixel, even when it
        // picks different codes.
        ASSERT_TRUE(match.has_value());
        EXPECT_EQ(match->error, 0);
        EXPECT_EQ(logo_image(asField(*match)), drawn);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, LogoRoundTrip, ::testing::Values(1u, 20u, 4242u));

TEST(GlyphTiles, AreMadeOnceForTheWholeRun)
{
    // The same address on each call shows one matcher is kept for the whole run. Tiles and picture
    // codes come in lists of the same length.
    EXPECT_EQ(&glyph_matcher(), &glyph_matcher());
    EXPECT_EQ(glyph_tiles().size(), glyph_picture_codes().size());
}

TEST(PictureToCodes, RefusesSizesOutsideTheField)
{
    // Zero columns, 41 columns, 5 rows and an empty picture all give no result.
    const RgbImage picture = RgbImage::black(30, 30);
    EXPECT_FALSE(picture_to_codes(picture, {}, {}, 0, 1).has_value());
    EXPECT_FALSE(picture_to_codes(picture, {}, {}, 41, 1).has_value());
    EXPECT_FALSE(picture_to_codes(picture, {}, {}, 1, 5).has_value());
    EXPECT_FALSE(picture_to_codes(RgbImage{}, {}, {}, 1, 1).has_value());
    // A black picture at 3 by 2 gives six blank codes.
    const auto small = picture_to_codes(picture, {}, {}, 3, 2);
    ASSERT_TRUE(small.has_value());
    EXPECT_EQ(small->codes, std::vector<Code>(6, kBlankCode));
}

} // namespace
