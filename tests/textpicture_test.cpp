// Text in a font, font families by the names users see, and the glyph
// tiles cut from the logo's own drawing. Fonts need a QGuiApplication, on
// the offscreen platform.
#include "render/fontfamilies.h"
#include "render/glyphtiles.h"
#include "render/logoimage.h"
#include "render/picturereader.h"
#include "render/rowhint.h"
#include "render/textpicture.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <cstring>
#include <random>

using namespace glintmark;
using namespace glintmark::render;

namespace {

const QStringList kQtFamilies{QStringLiteral("C059 [UKWN]"),        QStringLiteral("DejaVu Sans"),
                              QStringLiteral("Nimbus Sans [UKWN]"), QStringLiteral("Nimbus Sans [urw]"),
                              QStringLiteral("P052 [urw]"),         QStringLiteral("URW Gothic [UKWN]"),
                              QStringLiteral("URW Gothic [urw]")};

} // namespace

TEST(FontFamilies, NamesAsFcListPrintsThemFindWhatQtDraws)
{
    struct Case {
        const char *asked;
        const char *family; // empty when refused
    };
    const Case cases[] = {{"Nimbus Sans", "Nimbus Sans [urw]"},
                          {"nimbus SANS", "Nimbus Sans [urw]"},
                          {"Nimbus Sans [UKWN]", "Nimbus Sans [UKWN]"},
                          {"URW Gothic", "URW Gothic [urw]"},
                          {" DejaVu Sans ", "DejaVu Sans"},
                          {"dejavu sans [urw]", "DejaVu Sans"},
                          {"C059", "C059 [UKWN]"},
                          {"Nimbus", ""},
                          {"", ""}};
    for (const Case &c : cases) {
        const FontFamilyChoice got = choose_font_family(QString::fromUtf8(c.asked), kQtFamilies, {}, {});
        EXPECT_EQ(got.family, QString::fromUtf8(c.family)) << c.asked;
        EXPECT_EQ(got.problem.isEmpty(), got.family.isEmpty() == false) << c.asked;
    }
}

TEST(FontFamilies, FamiliesQtCannotDrawAreRefusedWithTheReasonAndSuggestions)
{
    // "Zapf Chancery" only as Type 1; fontconfig's order of substitutes puts
    // two families Qt does not list first: they are passed over.
    const QStringList nearest{QStringLiteral("Zapf Chancery"), QStringLiteral("Gone Serif"),
                              QStringLiteral("P052"), QStringLiteral("C059"), QStringLiteral("DejaVu Sans"),
                              QStringLiteral("URW Gothic")};
    const FontFamilyChoice type1 =
        choose_font_family(QStringLiteral("zapf chancery"), kQtFamilies, {QStringLiteral("Zapf Chancery")}, nearest);
    EXPECT_TRUE(type1.family.isEmpty());
    EXPECT_EQ(type1.problem, QStringLiteral("the font family \"zapf chancery\" is installed in a format Qt does "
                                            "not draw (Type 1); try \"P052\", \"C059\", \"DejaVu Sans\""));
    const FontFamilyChoice missing = choose_font_family(QStringLiteral("Futura"), kQtFamilies, {}, nearest);
    EXPECT_EQ(missing.problem,
              QStringLiteral("the font family \"Futura\" is not installed; try \"P052\", \"C059\", \"DejaVu Sans\""));
    EXPECT_EQ(choose_font_family(QStringLiteral("Futura"), kQtFamilies, {}, {}).problem,
              QStringLiteral("the font family \"Futura\" is not installed"));
}

TEST(FontFamilies, TheListShowsEachFamilyOnceWithoutFoundries)
{
    const QStringList names = font_family_names();
    ASSERT_FALSE(names.isEmpty());
    for (const QString &name : names) {
        EXPECT_FALSE(name.contains(QLatin1Char('['))) << name.toStdString();
        EXPECT_EQ(names.count(name), 1) << name.toStdString();
        EXPECT_TRUE(resolve_font_family(name).problem.isEmpty()) << name.toStdString();
    }
    EXPECT_TRUE(names.contains(QStringLiteral("DejaVu Sans")));
}

namespace {

bool row_has_ink(const RgbImage &picture, int y)
{
    for (int x = 0; x < picture.width; ++x)
        for (int c = 0; c < 3; ++c)
            if (picture.bytes[picture.offset(x, y) + c] != 0)
                return true;
    return false;
}

bool column_has_ink(const RgbImage &picture, int x)
{
    for (int y = 0; y < picture.height; ++y)
        for (int c = 0; c < 3; ++c)
            if (picture.bytes[picture.offset(x, y) + c] != 0)
                return true;
    return false;
}

const TextFont kBold{QStringLiteral("DejaVu Sans"), true, false};

} // namespace

TEST(TextPicture, TheInkBoxSpansTheRowsAsked)
{
    // Caps, descenders, x-height letters alone: the ink runs from the first
    // pixel row to the last, and from the left edge.
    for (const char *text : {"GLINT", "jump", "ace", "Hi!"})
        for (int rows = kTextRowsMin; rows <= kTextRowsMax; ++rows) {
            const RgbImage picture = text_picture(QString::fromLatin1(text), kBold, rows);
            ASSERT_TRUE(picture.isValid()) << text;
            EXPECT_EQ(picture.height, rows * kTileSide);
            EXPECT_TRUE(row_has_ink(picture, 0)) << text << " " << rows;
            EXPECT_TRUE(row_has_ink(picture, picture.height - 1)) << text << " " << rows;
            EXPECT_TRUE(column_has_ink(picture, 0)) << text << " " << rows;
            // Measured before drawing as wide as drawn.
            EXPECT_EQ(picture.width / kTileSide, text_columns(QString::fromLatin1(text), kBold, rows)) << text;
            bool lastCellInked = false;
            for (int x = picture.width - kTileSide; x < picture.width; ++x)
                lastCellInked = lastCellInked || column_has_ink(picture, x);
            EXPECT_TRUE(lastCellInked) << text << " " << rows;
            EXPECT_EQ(text_picture(QString::fromLatin1(text), kBold, rows, 1).width, picture.width + kTileSide);
        }
}

TEST(TextPicture, WordsUseEveryRowAsked)
{
    for (const char *text : {"GLINT", "jump", "Logo"})
        for (int rows = kTextRowsMin; rows <= kTextRowsMax; ++rows) {
            const TextBlock block = text_to_codes(QString::fromLatin1(text), kBold, rows, ColourFamily::Green);
            ASSERT_EQ(block.codes.size(), static_cast<std::size_t>(block.columns * rows)) << text;
            for (int r = 0; r < rows; ++r) {
                bool used = false;
                for (int c = 0; c < block.columns; ++c)
                    used = used || block.codes[static_cast<std::size_t>(r * block.columns + c)] != kBlankCode;
                EXPECT_TRUE(used) << text << " at " << rows << " rows leaves row " << r + 1 << " blank";
            }
            // The letters and the green square only.
            for (const Code code : block.codes)
                EXPECT_TRUE(glyph_choice_allows(GlyphChoice::Text, code)) << int(code);
        }
}

TEST(TextPicture, StemsFillWholeCellsWithABlankColumnBetweenLetters)
{
    // Upright stems side by side: each a column of green squares, the
    // letters apart by blank columns, at every height and whatever the
    // font's own spacing.
    for (const char *text : {"IIII", "lll", "I l I"})
        for (int rows = kTextRowsMin; rows <= kTextRowsMax; ++rows) {
            const TextBlock block = text_to_codes(QString::fromLatin1(text), kBold, rows, ColourFamily::Green);
            ASSERT_FALSE(block.codes.empty()) << text;
            std::string columns;
            for (int c = 0; c < block.columns; ++c) {
                int squares = 0, blanks = 0;
                for (int r = 0; r < rows; ++r) {
                    const Code code = block.codes[static_cast<std::size_t>(r * block.columns + c)];
                    squares += code == 139;
                    blanks += code == kBlankCode;
                }
                columns += squares == rows ? 'S' : blanks == rows ? '.' : '?';
            }
            const std::size_t stems = QString::fromLatin1(text).remove(QLatin1Char(' ')).size();
            EXPECT_EQ(std::count(columns.begin(), columns.end(), 'S'), static_cast<std::ptrdiff_t>(stems))
                << text << " at " << rows << " rows: " << columns;
            EXPECT_EQ(columns.find("SS"), std::string::npos) << text << " at " << rows << " rows: " << columns;
            EXPECT_EQ(columns.find('?'), std::string::npos) << text << " at " << rows << " rows: " << columns;
        }
}

TEST(TextPicture, TheStemsAndCrossbarOfHFillWholeColumnsAndARow)
{
    // At 3 and 4 rows the crossbar of "H" fell on the border between two
    // rows and its right stem across two columns, and came out as a fringe
    // of signs; moved onto whole cells they are columns and a row of green
    // squares ('S' below), with a blank column between the stems.
    for (const char *text : {"H", "HH"})
        for (int rows : {3, 4}) {
            const TextBlock block = text_to_codes(QString::fromLatin1(text), kBold, rows, ColourFamily::Green);
            ASSERT_FALSE(block.codes.empty()) << text;
            std::string drawn;
            for (int r = 0; r < rows; ++r) {
                for (int col = 0; col < block.columns; ++col) {
                    const Code code = block.codes[static_cast<std::size_t>(r * block.columns + col)];
                    drawn += code == 139 ? 'S' : code == kBlankCode ? '.' : '?';
                }
                drawn += '|';
            }
            // The first letter, as wide as it comes out: stems with ground
            // between them on every row but the crossbar's, all squares there.
            int width = 0;
            while (width < block.columns && drawn[static_cast<std::size_t>(width)] != '.')
                ++width;
            while (width < block.columns && drawn[static_cast<std::size_t>(width)] == '.')
                ++width;
            ++width;
            ASSERT_GE(width, 3) << text << " at " << rows << " rows: " << drawn;
            const std::string stems = "S" + std::string(static_cast<std::size_t>(width - 2), '.') + "S";
            const std::string bar(static_cast<std::size_t>(width), 'S');
            int bars = 0;
            for (int r = 0; r < rows; ++r) {
                const std::string line =
                    drawn.substr(static_cast<std::size_t>(r * (block.columns + 1)), static_cast<std::size_t>(width));
                EXPECT_TRUE(line == stems || line == bar) << text << " at " << rows << " rows: " << drawn;
                bars += line == bar;
                if (r == 0 || r == rows - 1) {
                    EXPECT_EQ(line, stems) << text << " at " << rows << " rows: " << drawn;
                }
            }
            EXPECT_EQ(bars, 1) << text << " at " << rows << " rows: " << drawn;
        }
}

namespace {

// The pixel columns of each letter of a drawn text: runs of columns with
// ink, the letters being a blank cell apart.
std::vector<std::pair<int, int>> letter_columns(const RgbImage &picture)
{
    std::vector<std::pair<int, int>> letters;
    for (int x = 0; x < picture.width; ++x) {
        if (!column_has_ink(picture, x))
            continue;
        if (letters.empty() || letters.back().second < x - 1)
            letters.push_back({x, x});
        letters.back().second = x;
    }
    return letters;
}

} // namespace

TEST(TextPicture, ShortLettersKeepEveryRowButTheDescendersOne)
{
    // A word with an ascender and a descender gave its short letters (the
    // o here) little more than two rows of four, starting a quarter into
    // the first: their counters filled in. Now the ascenders give way: the
    // o starts on the top edge and fills every row down to the descenders'
    // row, which stays the descenders' own but for a round letter's
    // overshoot.
    struct Case {
        const char *text;
        int rows;
        int letter; // which letter is the o
    };
    const Case cases[] = {{"lop", 4, 1}, {"lop", 3, 1}, {"jog", 4, 1}, {"Logo", 4, 3}};
    for (const Case &c : cases) {
        const RgbImage picture = text_picture(QString::fromLatin1(c.text), kBold, c.rows);
        ASSERT_TRUE(picture.isValid()) << c.text;
        const auto letters = letter_columns(picture);
        ASSERT_EQ(letters.size(), std::strlen(c.text)) << c.text << " at " << c.rows;
        const auto [from, to] = letters[static_cast<std::size_t>(c.letter)];
        // The pixel rows where the o has ink a viewer sees.
        int top = picture.height, bottom = -1;
        for (int y = 0; y < picture.height; ++y)
            for (int x = from; x <= to; ++x)
                if (picture.bytes[picture.offset(x, y)] >= 64) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        const int descenders = (c.rows - 1) * kTileSide; // the first pixel row of the descenders' row
        EXPECT_EQ(top, 0) << c.text << " at " << c.rows;
        EXPECT_GE(bottom, descenders - 1) << c.text << " at " << c.rows;
        EXPECT_LT(bottom, descenders + kTileSide / 2) << c.text << " at " << c.rows;
    }
    // A mark wholly above the short letters keeps its row, and its ink.
    for (const char *text : {"lo`p", "`op`"}) {
        const RgbImage picture = text_picture(QString::fromLatin1(text), kBold, 4);
        ASSERT_TRUE(picture.isValid()) << text;
        EXPECT_EQ(letter_columns(picture).size(), std::strlen(text)) << text;
    }
}

TEST(RowHint, ABarAcrossTwoRowsMovesOntoTheRowItsMiddleIsIn)
{
    // A stem down the left cell and a bar a cell thick straddling rows 2
    // and 3 (of 16 pixels) with its middle just inside row 3: the bar ends
    // up filling row 3 exactly, the stem stays whole.
    QImage letter(64, 64, QImage::Format_RGB32);
    letter.fill(Qt::black);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (x < 16 || (y >= 26 && y < 42))
                letter.setPixel(x, y, qRgb(255, 255, 255));
    const QImage hinted = hint_rows(letter, 16);
    const auto lit = [&](int x, int y) { return qRed(hinted.pixel(x, y)) >= 128; };
    for (int y = 0; y < 64; ++y) {
        EXPECT_TRUE(lit(0, y)) << y;
        EXPECT_EQ(lit(40, y), y >= 32 && y < 48) << y;
    }
    // Turned on its side, a stem straddling two columns moves the same way.
    QImage side(64, 64, QImage::Format_RGB32);
    side.fill(Qt::black);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (y < 16 || (x >= 26 && x < 42))
                side.setPixel(x, y, qRgb(255, 255, 255));
    const QImage stem = hint_columns(side, 16, 0);
    for (int x = 0; x < 64; ++x) {
        EXPECT_GE(qRed(stem.pixel(x, 0)), 128) << x;
        EXPECT_EQ(qRed(stem.pixel(x, 40)) >= 128, x >= 32 && x < 48) << x;
    }

    // A letter narrower than one and a half cells is left as it is.
    const QImage narrow = letter.copy(0, 0, 20, 64);
    EXPECT_EQ(hint_rows(narrow, 16), narrow);
}

TEST(TextPicture, TextTooWideOrTooLongIsRefusedBeforeItIsDrawn)
{
    const QString wide = QStringLiteral("A line of words far too long");
    const int columns = text_columns(wide, kBold, 4);
    EXPECT_GT(columns, kFieldColumns);
    const TextBlock block = text_to_codes(wide, kBold, 4, ColourFamily::Green);
    EXPECT_EQ(block.columns, columns);
    EXPECT_TRUE(block.codes.empty());
    EXPECT_TRUE(block.problem.isEmpty());
    EXPECT_FALSE(text_picture(wide, kBold, 4).isValid());

    const QString longText(kTextMaxLength + 1, QLatin1Char('i'));
    const TextBlock tooLong = text_to_codes(longText, kBold, 2, ColourFamily::Green);
    EXPECT_TRUE(tooLong.codes.empty());
    EXPECT_FALSE(tooLong.problem.isEmpty());
    EXPECT_EQ(text_columns(longText, kBold, 2), 0);
    EXPECT_FALSE(text_rows_advice(2).isEmpty());
    EXPECT_TRUE(text_rows_advice(4).isEmpty());
}

TEST(GlyphTiles, ALogoPictureConvertsBackToItselfWithNoMove)
{
    // Random glyphs of the letters and the specials, drawn as the logo
    // draws them, matched by colour: the same codes, unmoved, no error.
    const std::vector<Code> candidates = glyph_matcher().candidates(GlyphChoice::All);
    std::mt19937 random(26);
    FieldCodes codes{};
    for (Code &code : codes)
        code = candidates[random() % candidates.size()];
    const auto picture = picture_from_image(logo_image(codes)).picture;
    ASSERT_TRUE(picture.has_value());
    PictureSettings settings;
    const auto got = picture_to_codes(*picture, settings, MatchOptions{}, kFieldColumns, kFieldRows);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->codes, std::vector<Code>(codes.begin(), codes.end()));
    EXPECT_EQ(got->right, 0);
    EXPECT_EQ(got->down, 0);
    EXPECT_EQ(got->error, 0);
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
