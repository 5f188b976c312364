// The artwork packer keeps a PNG's pixels as Qt decodes them, whatever kind
// of PNG it is, and writes them as words that read back the same.

#include "packing.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QImage>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

using glintmark::artworkpack::pack;
using glintmark::artworkpack::Packed;
using glintmark::artworkpack::words_text;

namespace {

// The picture as it comes back from a PNG file.
QImage through_png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "PNG"));
    return QImage::fromData(bytes, "PNG");
}

// A small picture of several colours in a format; translucent ones have a
// clear last column and the other columns fading row by row.
QImage drawn(QImage::Format format, bool translucent)
{
    QImage image(5, 3, translucent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(40 * x + 3, 90 * y + 7, 255 - 50 * x,
                                       !translucent ? 255 : x == 4 ? 0 : 255 - 60 * y));
    return image.convertToFormat(format);
}

// The words the text holds, in order.
std::vector<std::uint32_t> read_words(const std::string &text)
{
    std::vector<std::uint32_t> words;
    for (std::size_t at = text.find("0x"); at != std::string::npos; at = text.find("0x", at + 2))
        words.push_back(std::uint32_t(std::stoul(text.substr(at, 10), nullptr, 16)));
    return words;
}

} // namespace

TEST(ArtworkPack, KeepsEveryKindOfPngAsQtDecodesIt)
{
    const struct {
        const char *what;
        QImage::Format format; // written from, and read back as
        bool opaque;
    } cases[] = {
        {"8-bit RGB", QImage::Format_RGB32, true},
        {"8-bit RGBA", QImage::Format_ARGB32, false},
        {"palette", QImage::Format_Indexed8, true},
        {"grey", QImage::Format_Grayscale8, true},
        {"16-bit RGBA", QImage::Format_RGBA64, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QImage file = through_png(drawn(c.format, !c.opaque));
        ASSERT_FALSE(file.isNull());
        ASSERT_EQ(file.format(), c.format) << "not the kind of PNG meant";
        const Packed packed = pack(file);
        EXPECT_EQ(packed.opaque, c.opaque);
        ASSERT_EQ(packed.width, 5);
        ASSERT_EQ(packed.height, 3);
        const QImage::Format drawnAs = c.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32;
        const QImage words(reinterpret_cast<const uchar *>(packed.words.data()), packed.width, packed.height,
                           packed.width * 4, drawnAs);
        EXPECT_EQ(words, file.convertToFormat(drawnAs));
        if (c.opaque) {
            for (std::uint32_t word : packed.words)
                EXPECT_EQ(word >> 24, 0xffu) << "an opaque picture's word without alpha 255";
        } else {
            EXPECT_EQ(packed.words[4] >> 24, 0u) << "the clear column lost its alpha";
        }
    }
}

TEST(ArtworkPack, WritesTheWordsOneRowPerLine)
{
    const Packed packed = pack(through_png(drawn(QImage::Format_ARGB32, true)));
    const std::string text = words_text(packed);
    EXPECT_EQ(read_words(text), packed.words);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), packed.height);
}
