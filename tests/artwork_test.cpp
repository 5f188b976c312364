// Checks the glyph pictures, title and icon as the program gets them: loaded
// from the compiled-in resources.

#include "assets.h"
#include "core/glyphs.h"
#include "core/picture.h"

#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

using namespace glintmark;

namespace {

// The set picks the stem and the index is padded to two digits, so Special 3 is
// :/glyphs/graphic_03.png.
QString resource_path(Picture p)
{
    const char *stem = p.set == PictureSet::Special        ? "graphic"
                       : p.set == PictureSet::SmallSpecial ? "graphic_small"
                                                           : "letters_normal";
    return QString(":/glyphs/%1_%2.png").arg(stem).arg(p.index, 2, 10, QChar('0'));
}

QImage load(const QString &path)
{
    QImage image(path);
    // A null image is returned as is; any other is converted to RGB32, so every comparison sees
    // the same opaque form.
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

QImage load(Picture p)
{
    return load(resource_path(p));
}

std::string describe(Picture p)
{
    return resource_path(p).toStdString() + " (" + std::string(glyph_name(p)) + ")";
}

// Only the colour channels are tested; alpha is ignored.
bool is_black(QRgb c) { return qRed(c) == 0 && qGreen(c) == 0 && qBlue(c) == 0; }
bool is_green(QRgb c)
{
    // At least 128 green and 80 above the stronger of red and blue: (40, 200, 100) passes with a
    // margin of 100.
    return qGreen(c) >= 128 && qGreen(c) - std::max(qRed(c), qBlue(c)) >= 80;
}
bool is_red(QRgb c) { return qRed(c) >= 128 && qGreen(c) <= 40 && qBlue(c) <= 40; }
// Yellow (255, 255, 0) fails because red must exceed green.
bool is_gold(QRgb c) { return qRed(c) >= 180 && qGreen(c) >= 100 && qRed(c) > qGreen(c) && qBlue(c) <= 10; }
bool is_grey(QRgb c)
{
    // Black and white also pass, which is why has_hue adds brightness bounds.
    return std::abs(qRed(c) - qGreen(c)) <= 12 && std::abs(qGreen(c) - qBlue(c)) <= 12;
}
bool is_brown(QRgb c)
{
    // Red above green above blue by at least 30 each, with some blue: (160, 100, 40) passes.
    return qBlue(c) >= 15 && qRed(c) - qGreen(c) >= 30 && qGreen(c) - qBlue(c) >= 30;
}
bool is_olive(QRgb c)
{
    // (120, 115, 60) passes: red and green within 12, blue at least 30 below red, and red at most
    // 140.
    return std::abs(qRed(c) - qGreen(c)) <= 12 && qBlue(c) + 30 <= qRed(c) && qRed(c) <= 140;
}

int count_if_pixels(const QImage &image, bool (*pred)(QRgb))
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += pred(image.pixel(x, y)) ? 1 : 0;
    return n;
}

// The colour that most non-black pixels have.
QRgb main_colour(const QImage &image)
{
    // Counts each exact colour; max_element keeps the first of equal counts, so a tie goes to the
    // smallest QRgb, and an all-black picture gives black.
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!is_black(image.pixel(x, y)))
                ++counts[image.pixel(x, y)];
    if (counts.empty())
        return qRgb(0, 0, 0);
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto &a, const auto &b) { return a.second < b.second; })
        ->first;
}

std::vector<QRgb> column(const QImage &image, int x)
{
    // A column's pixels top to bottom, used to compare the edges of adjoining pieces.
    std::vector<QRgb> out;
    for (int y = 0; y < image.height(); ++y)
        out.push_back(image.pixel(x, y));
    return out;
}

// Rows (top, bottom) that hold non-black pixels; {-1, -1} if none.
std::pair<int, int> ink_rows(const QImage &image)
{
    // top is set by the first inked row and bottom by every later one.
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!is_black(image.pixel(x, y))) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
    return {top, bottom};
}

// The non-black pixels as a mask cropped to their bounding box.
std::vector<std::string> ink_mask(const QImage &image)
{
    // x0 starts past the right edge and x1 before the left edge, so any ink narrows them to its
    // columns.
    int x0 = image.width(), x1 = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!is_black(image.pixel(x, y)))
                x0 = std::min(x0, x), x1 = std::max(x1, x);
    const auto [y0, y1] = ink_rows(image);
    std::vector<std::string> mask;
    // y >= 0 makes a blank picture, whose rows are {-1, -1}, give an empty mask instead of reading
    // row -1.
    for (int y = y0; y >= 0 && y <= y1; ++y) {
        std::string row;
        for (int x = x0; x <= x1; ++x)
            row += is_black(image.pixel(x, y)) ? '.' : '#';
        mask.push_back(row);
    }
    return mask;
}

std::vector<Picture> pictures_of(PictureSet set)
{
    std::vector<Picture> out;
    for (int k = 0; k < picture_count(set); ++k)
        out.push_back({set, k});
    return out;
}

std::vector<QImage> load_letters()
{
    std::vector<QImage> out;
    // Position k holds letter k, matching Picture::letter(k) in the tests below.
    for (Picture p : pictures_of(PictureSet::Letters))
        out.push_back(load(p));
    return out;
}

TEST(GlyphArt, EveryGlyphPictureLoadsAtItsTableSize)
{
    // Counting every picture checked makes a change in any set's picture_count show up against the
    // fixed total.
    int checked = 0;
    for (PictureSet set : {PictureSet::Special, PictureSet::SmallSpecial, PictureSet::Letters}) {
        for (Picture p : pictures_of(set)) {
            SCOPED_TRACE(describe(p));
            const QImage image = load(p);
            // Stops at the first missing resource, before sizes are read from a null image.
            ASSERT_FALSE(image.isNull());
            const PixelSize size = picture_size(p);
            EXPECT_EQ(image.width(), size.width);
            EXPECT_EQ(image.height(), size.height);
            ++checked;
        }
    }
    EXPECT_EQ(checked, 24 + 24 + 91);
}

TEST(LetterArt, GreenOnBlackWithABlackLastColumn)
{
    const std::vector<QImage> letters = load_letters();
    for (int k = 0; k < static_cast<int>(letters.size()); ++k) {
        SCOPED_TRACE(describe(Picture::letter(k)));
        const QImage &image = letters[k];
        ASSERT_FALSE(image.isNull());
        int green = 0, other = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                green += is_green(c) ? 1 : 0;
                // Any pixel that is neither black nor green, such as a blended edge, counts as
                // other and fails the letter.
                other += !is_green(c) && !is_black(c) ? 1 : 0;
            }
        EXPECT_GE(green, 4);
        EXPECT_EQ(other, 0);
        // The last column must be black on every row; a failure message names the row.
        for (int y = 0; y < image.height(); ++y)
            EXPECT_TRUE(is_black(image.pixel(image.width() - 1, y))) << "row " << y;
    }
}

TEST(LetterArt, AllLettersDiffer)
{
    const std::vector<QImage> letters = load_letters();
    // Each pair is compared once; QImage equality covers size, format and pixels.
    for (int i = 0; i < static_cast<int>(letters.size()); ++i)
        for (int j = i + 1; j < static_cast<int>(letters.size()); ++j)
            EXPECT_NE(letters[i], letters[j])
                << describe(Picture::letter(i)) << " looks like " << describe(Picture::letter(j));
}

TEST(LetterArt, LettersAndDigitsShareABaselineAndDescendersGoBelowIt)
{
    // Capitals, small letters and digits fill palette positions 29 to 90.
    std::vector<int> on_baseline, descending;
    for (int k = 29; k <= 90; ++k) {
        const std::string_view name = glyph_name(Picture::letter(k));
        // The five descenders go in one list; Q goes in neither list.
        if (name == "g" || name == "j" || name == "p" || name == "q" || name == "y")
            descending.push_back(k);
        else if (name != "Q")
            on_baseline.push_back(k);
    }
    // 62 glyphs minus the five descenders and Q leaves 56; a different count means the palette
    // does not hold the names this test expects.
    ASSERT_EQ(on_baseline.size(), 26u + 26u + 10u - 6u);

    // The first baseline glyph fixes the baseline row, which must fall between rows 9 and 12;
    // every other baseline glyph ends on it and every descender ends below it.
    const int baseline = ink_rows(load(Picture::letter(on_baseline.front()))).second;
    EXPECT_GE(baseline, 9);
    EXPECT_LE(baseline, 12);
    for (int k : on_baseline)
        EXPECT_EQ(ink_rows(load(Picture::letter(k))).second, baseline) << describe(Picture::letter(k));
    for (int k : descending)
        EXPECT_GT(ink_rows(load(Picture::letter(k))).second, baseline) << describe(Picture::letter(k));
}

TEST(LetterArt, BarsAndApostropheSitWhereTheirNamesSay)
{
    const QImage underscore = load(Picture::letter(14));
    const QImage overline = load(Picture::letter(28));
    // The names are asserted first, so a reordered palette fails here rather than as a wrongly
    // placed bar.
    ASSERT_EQ(glyph_name(Picture::letter(14)), "_");
    ASSERT_EQ(glyph_name(Picture::letter(28)), "overline");
    // The underscore reaches the last row and starts in the lower half; the overline starts on row
    // 0 and ends above the middle.
    EXPECT_EQ(ink_rows(underscore).second, underscore.height() - 1);
    EXPECT_GE(ink_rows(underscore).first, underscore.height() / 2);
    EXPECT_EQ(ink_rows(overline).first, 0);
    EXPECT_LT(ink_rows(overline).second, overline.height() / 2);

    // The apostrophe: a short stroke in the upper half, rising to the right.
    const QImage apostrophe = load(Picture::letter(8));
    const auto [top, bottom] = ink_rows(apostrophe);
    // A top of -1 would mean the apostrophe has no ink at all.
    ASSERT_GE(top, 0);
    EXPECT_LT(bottom, apostrophe.height() / 2);
    // The leftmost inked column of a row, or -1 if the row has none.
    auto first_ink_x = [&apostrophe](int y) {
        for (int x = 0; x < apostrophe.width(); ++x)
            if (!is_black(apostrophe.pixel(x, y)))
                return x;
        return -1;
    };
    // Rising to the right: ink on the top row starts further right than ink on the bottom row.
    EXPECT_GT(first_ink_x(top), first_ink_x(bottom));
}

enum class Hue { Green, Gold, Grey, Brown, Olive, DarkGrey };

bool has_hue(QRgb c, Hue hue)
{
    switch (hue) {
    case Hue::Green: return is_green(c);
    case Hue::Gold: return is_gold(c);
    // A red of 96 splits bright grey from dark grey, and DarkGrey's red > 0 keeps black out.
    case Hue::Grey: return is_grey(c) && qRed(c) >= 96;
    case Hue::Brown: return is_brown(c);
    case Hue::Olive: return is_olive(c);
    case Hue::DarkGrey: return is_grey(c) && qRed(c) > 0 && qRed(c) < 96;
    }
    return false;
}

// What most of each special picture is coloured, large and small alike.
constexpr Hue kSpecialHue[kSpecialCount]{
    Hue::Green,                                                          // bracket right
    Hue::Gold, Hue::Gold, Hue::Gold, Hue::Gold, Hue::Gold, Hue::Gold,    // gold 0 .. 5
    Hue::Gold, Hue::Gold, Hue::Gold,                                     // gold 6 .. 8
    Hue::Grey, Hue::Grey,                                                // tiles
    Hue::Brown, Hue::Brown, Hue::Brown, Hue::Brown, Hue::Brown, Hue::Brown, // bar, slot
    Hue::Brown, Hue::Olive, Hue::DarkGrey,                               // tiles
    Hue::Green, Hue::Green, Hue::Green,                                  // square, arrow, bracket
};

TEST(SpecialArt, EachPictureAndItsTwinShowTheGlyphsColour)
{
    for (PictureSet set : {PictureSet::Special, PictureSet::SmallSpecial})
        for (Picture p : pictures_of(set)) {
            SCOPED_TRACE(describe(p));
            const QImage image = load(p);
            ASSERT_FALSE(image.isNull());
            // An all-black picture fails here first, since its main colour would be black.
            EXPECT_GT(image.width() * image.height() - count_if_pixels(image, is_black), 0)
                << "all black";
            const QRgb c = main_colour(image);
            // The most frequent non-black colour must have the hue the table gives for this index;
            // the message shows its RGB when it does not.
            EXPECT_TRUE(has_hue(c, kSpecialHue[p.index]))
                << "main colour " << qRed(c) << "," << qGreen(c) << "," << qBlue(c);
        }
}

TEST(SpecialArt, TilesShowTheirMarks)
{
    for (PictureSet set : {PictureSet::Special, PictureSet::SmallSpecial}) {
        // The middle pixel, rounded down on even sides.
        auto centre = [](const QImage &i) { return i.pixel(i.width() / 2, i.height() / 2); };
        SCOPED_TRACE(set == PictureSet::Special ? "large" : "small");

        const QImage top_line = load(Picture{set, 10});
        for (int x = 0; x < top_line.width(); ++x)
            EXPECT_TRUE(is_green(top_line.pixel(x, 0))) << "top line, column " << x;
        EXPECT_TRUE(has_hue(centre(top_line), Hue::Grey)) << "top line tile";

        EXPECT_TRUE(is_green(centre(load(Picture{set, 11})))) << "dot";
        // Pixel (2, 2) samples the tile behind the dot, away from its centre.
        EXPECT_TRUE(has_hue(load(Picture{set, 11}).pixel(2, 2), Hue::Grey)) << "dot tile";
        EXPECT_TRUE(is_red(centre(load(Picture{set, 18})))) << "red mark";
        EXPECT_TRUE(is_black(centre(load(Picture{set, 16})))) << "slot centre";

        const QImage dark = load(Picture{set, 20});
        for (int x = 0; x < dark.width(); ++x)
            EXPECT_TRUE(is_black(dark.pixel(x, dark.height() - 1))) << "dark tile bottom";
        // Two rows down from the top, in the middle, the dark tile shows dark grey.
        EXPECT_TRUE(has_hue(dark.pixel(dark.width() / 2, 2), Hue::DarkGrey));

        const QImage square = load(Picture{set, 21});
        // Every pixel must be green.
        EXPECT_EQ(count_if_pixels(square, is_green), square.width() * square.height());

        // The arrow's tip: the rightmost green column is short and level with
        // the middle of the picture.
        const QImage arrow = load(Picture{set, 22});
        int tip = -1;
        // Scanning columns left to right leaves tip on the rightmost column that has any green.
        for (int x = 0; x < arrow.width(); ++x)
            for (int y = 0; y < arrow.height(); ++y)
                if (is_green(arrow.pixel(x, y)))
                    tip = x;
        // A tip in the right half means the arrow points right.
        ASSERT_GT(tip, arrow.width() / 2);
        std::vector<int> tip_rows;
        for (int y = 0; y < arrow.height(); ++y)
            if (is_green(arrow.pixel(tip, y)))
                tip_rows.push_back(y);
        // The tip's first and last green rows must be centred within one pixel: in a 16-row
        // picture, rows 7 and 8 give 7 + 8 - 15 = 0.
        EXPECT_LE(tip_rows.size(), static_cast<size_t>(arrow.height() / 4));
        EXPECT_LE(std::abs(tip_rows.front() + tip_rows.back() - (arrow.height() - 1)), 1);
    }
}

TEST(SpecialArt, BarAndSlotPiecesJoinWithoutASeam)
{
    for (PictureSet set : {PictureSet::Special, PictureSet::SmallSpecial})
        for (int first : {12, 15}) {
            SCOPED_TRACE(describe(Picture{set, first}));
            const QImage left = load(Picture{set, first});
            const QImage middle = load(Picture{set, first + 1});
            const QImage right = load(Picture{set, first + 2});
            ASSERT_EQ(left.height(), middle.height());
            ASSERT_EQ(middle.height(), right.height());
            EXPECT_EQ(column(left, left.width() - 1), column(middle, 0));
            // The middle's two edges must match so copies of it can be placed side by side.
            EXPECT_EQ(column(middle, middle.width() - 1), column(middle, 0));
            EXPECT_EQ(column(middle, middle.width() - 1), column(right, 0));
            // the ends are closed: their outer columns differ from the joins
            EXPECT_NE(column(left, 0), column(middle, 0));
            EXPECT_NE(column(right, right.width() - 1), column(middle, 0));
        }
}

TEST(SpecialArt, LeftBracketMirrorsRightBracket)
{
    for (PictureSet set : {PictureSet::Special, PictureSet::SmallSpecial}) {
        SCOPED_TRACE(set == PictureSet::Special ? "large" : "small");
        // Pictures 0 and 23 are cropped to their ink, so only their shapes are compared, not where
        // they sit in the picture.
        const std::vector<std::string> right = ink_mask(load(Picture{set, 0}));
        std::vector<std::string> left = ink_mask(load(Picture{set, 23}));
        ASSERT_FALSE(right.empty());
        // Reversing each row mirrors the left mask before the comparison.
        for (std::string &row : left)
            std::reverse(row.begin(), row.end());
        EXPECT_EQ(left, right);
        // an upright bar on the right with arms reaching left
        const std::string &middle_row = right[right.size() / 2];
        EXPECT_EQ(middle_row.back(), '#');
        EXPECT_EQ(middle_row.front(), '.');
        // The mask's top row must be solid ink across the whole box.
        EXPECT_EQ(right.front(), std::string(right.front().size(), '#'));
    }
}

TEST(TitleArt, RedNameCentredOnBlack)
{
    // The title has no Picture, so it is loaded by path.
    const QImage title = load(":/glyphs/title.png");
    ASSERT_FALSE(title.isNull());
    EXPECT_EQ(title.width(), 450);
    EXPECT_EQ(title.height(), 30);
    EXPECT_GT(count_if_pixels(title, is_red), 1000);
    // Red plus black must cover the whole area, leaving no third colour and no blended edge.
    EXPECT_EQ(count_if_pixels(title, is_red) + count_if_pixels(title, is_black),
              title.width() * title.height());

    int x0 = title.width(), x1 = -1;
    for (int y = 0; y < title.height(); ++y)
        for (int x = 0; x < title.width(); ++x)
            if (!is_black(title.pixel(x, y)))
                x0 = std::min(x0, x), x1 = std::max(x1, x);
    const auto [y0, y1] = ink_rows(title);
    // The left and right margins must be within 3 pixels of each other, the top and bottom margins
    // likewise, and the ink must span more than a third of the width.
    EXPECT_LE(std::abs(x0 - (title.width() - 1 - x1)), 3);
    EXPECT_LE(std::abs(y0 - (title.height() - 1 - y1)), 3);
    EXPECT_GT(x1 - x0, title.width() / 3);
}

TEST(IconArt, SquareCrispAndColoured)
{
    for (int size : {16, 32, 48, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage icon = load(QString(":/glyphs/icon_%1.png").arg(size));
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.width(), size);
        EXPECT_EQ(icon.height(), size);
        EXPECT_GT(count_if_pixels(icon, is_green), 0);
        EXPECT_GT(count_if_pixels(icon, is_gold), 0);
        // The 16 and 32 pixel icons are taken as drawn and skip the crispness test.
        if (size <= 32)
            continue;
        // Larger icons are whole-number enlargements of a 16 or 32 pixel
        // drawing: every block of factor x factor pixels is one colour.
        bool crisp = false;
        // 48 divides only by 16, giving f = 3; 128 and 256 divide by both bases, and either one
        // passing is enough.
        for (int base : {32, 16}) {
            if (size % base != 0)
                continue;
            const int f = size / base;
            bool uniform = true;
            for (int y = 0; y < size && uniform; ++y)
                for (int x = 0; x < size && uniform; ++x)
                    uniform = icon.pixel(x, y) == icon.pixel(x - x % f, y - y % f);
            crisp = crisp || uniform;
        }
        EXPECT_TRUE(crisp) << "not a whole-number enlargement";
    }
}

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform lets the application start without a display, and it has to be set
    // before the application is created.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    // Created after gtest has taken its own flags out of argv.
    QGuiApplication app(argc, argv);
    // Called before any test runs, since every test reads from :/glyphs.
    glintmark_init_assets();
    return RUN_ALL_TESTS();
}
