// The shades a picture is recoloured to are taken from the glyph artwork:
// each must be a colour that the pictures logo cells show really use, or the
// recoloured picture would have no close glyph after all.

#include "core/glyphs.h"
#include "core/preparepicture.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <set>

using namespace glintmark;

TEST(ColourRampArt, EveryShadeIsAColourOfTheCellPictures)
{
    std::set<QRgb> used;
    const auto collect = [&used](const char *stem, int count) {
        for (int i = 0; i < count; ++i) {
            const QImage image =
                QImage(QString(":/glyphs/%1_%2.png").arg(stem).arg(i, 2, 10, QChar('0')))
                    .convertToFormat(QImage::Format_RGB32);
            ASSERT_FALSE(image.isNull()) << stem << " " << i;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    used.insert(image.pixel(x, y) & 0xffffff);
        }
    };
    collect("graphic_small", kSpecialCount);
    collect("letters_normal", kLetterCount);

    for (const ColourFamily family :
         {ColourFamily::Green, ColourFamily::Grey, ColourFamily::Gold, ColourFamily::Brown}) {
        for (const ColourStop &shade : colour_ramp(family)) {
            const QRgb colour = qRgb(shade.rgb[0], shade.rgb[1], shade.rgb[2]) & 0xffffff;
            EXPECT_TRUE(used.count(colour)) << static_cast<int>(family) << ": " << shade.rgb[0] + 0
                                            << "," << shade.rgb[1] + 0 << "," << shade.rgb[2] + 0;
        }
    }
}
