// The pictures of the logo, drawn with no QGuiApplication at all: sizes and
// chosen pixels against the glyph pictures themselves.
#include "render/logoimage.h"

#include "core/atomicfile.h"
#include "core/glyphs.h"

#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace glintmark;
using namespace glintmark::render;
namespace fs = std::filesystem;

namespace {

// Looks up the picture the code maps to, the same artwork the logo is expected to copy into a
// cell, so pixel checks compare against it directly.
QImage glyphOf(Code code)
{
    return picture_image(code_look(code));
}

// Opaque black, the colour expected wherever a cell's glyph does not reach.
QRgb black() { return qRgb(0, 0, 0); }

} // namespace

// The logo is 40 columns by 4 rows of 14-pixel cells, so 560 by 56 at scale one, with each side
// multiplied by the scale.
TEST(Render, LogoIs560By56AtScaleOneAndGrowsWholeTimes)
{
    const FieldCodes codes = blank_field_codes();
    for (int scale : {1, 2, 5, 8}) {
        const QImage image = logo_image(codes, scale);
        EXPECT_EQ(image.size(), QSize(560 * scale, 56 * scale));
    }
    // Scales outside 1 to 8 are expected to be pulled into that range: 0 draws as 1, and 9 draws
    // as 8, giving 4480 by 448.
    EXPECT_EQ(logo_image(codes, 0).size(), QSize(560, 56));
    EXPECT_EQ(logo_image(codes, 9).size(), QSize(560 * 8, 56 * 8));
}

TEST(Render, EveryGlyphIsLoadedFromTheArtwork)
{
    // Both the normal and the small picture of each special must load, and each letter must also
    // match the size picture_size reports.
    for (int i = 0; i < kSpecialCount; ++i) {
        EXPECT_FALSE(picture_image(Picture::special(i)).isNull()) << i;
        EXPECT_FALSE(picture_image(Picture::smallSpecial(i)).isNull()) << i;
    }
    for (int i = 0; i < kLetterCount; ++i) {
        const QImage image = picture_image(Picture::letter(i));
        ASSERT_FALSE(image.isNull()) << i;
        const PixelSize size = picture_size(Picture::letter(i));
        EXPECT_EQ(image.size(), QSize(size.width, size.height)) << i;
    }
}

TEST(Render, CellsShowTheirGlyphPicturesOnBlack)
{
    FieldCodes codes = blank_field_codes();
    const int aCell = cell_index(1, 3);
    const int goldCell = cell_index(2, 39); // gold 1, 11 x 13: narrower than the cell
    const int goldZero = cell_index(3, 10); // gold 0, 16 wide: cut at the cell's edge
    codes[aCell] = 'A';
    codes[goldCell] = 147;
    codes[goldZero] = 146;
    // Code 32, a space, sits right of gold 0, so the check below can tell a spill from the cell's
    // own drawing.
    codes[cell_index(3, 11)] = 32;
    const QImage image = logo_image(codes);

    struct Check {
        int cell;
        Code code;
    };
    // Inside each 14 by 14 cell the glyph's pixel is expected where the glyph reaches, and black
    // elsewhere. Gold 1 at 11 by 13 leaves columns 11 to 13 and row 13 black, while gold 0 at 16
    // wide is compared over its first 14 columns only.
    for (const Check &check : {Check{aCell, 'A'}, Check{goldCell, 147}, Check{goldZero, 146}}) {
        const QImage glyph = glyphOf(check.code);
        const int left = column_of(check.cell) * 14;
        const int top = row_of(check.cell) * 14;
        for (int y = 0; y < 14; ++y) {
            for (int x = 0; x < 14; ++x) {
                const QRgb expected = x < glyph.width() && y < glyph.height() ? glyph.pixel(x, y) : black();
                ASSERT_EQ(image.pixel(left + x, top + y), expected) << check.cell << " " << x << "," << y;
            }
        }
    }
    // The part of gold 0 past 14 pixels does not spill into the blank cell.
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 14; ++x)
            ASSERT_EQ(image.pixel(11 * 14 + x, 3 * 14 + y), black());
    // A blank cell is black.
    EXPECT_EQ(image.pixel(0, 0), black());
    EXPECT_EQ(image.pixel(13, 13), black());
}

TEST(Render, CodesWithoutAPictureShowThePlaceholder)
{
    const QImage box = placeholder_image();
    ASSERT_EQ(box.size(), QSize(14, 14));
    // The placeholder is pinned at three pixels: corner (0,0) and centre (6,6) are black, and
    // (1,1) is drawn.
    EXPECT_NE(box.pixel(1, 1), black());
    EXPECT_EQ(box.pixel(0, 0), black());
    EXPECT_EQ(box.pixel(6, 6), black());
    // Each code with no picture is placed at cell 5 and must show the placeholder at x 70 to 83 of
    // the top row.
    for (Code code : {Code{0}, Code{1}, Code{127}, Code{160}, Code{255}}) {
        FieldCodes codes = blank_field_codes();
        codes[5] = code;
        const QImage image = logo_image(codes);
        for (int y = 0; y < 14; ++y)
            for (int x = 0; x < 14; ++x)
                ASSERT_EQ(image.pixel(5 * 14 + x, y), box.pixel(x, y)) << int(code);
    }
}

TEST(Render, ScalingRepeatsPixelsAndNeverSmooths)
{
    FieldCodes codes = blank_field_codes();
    codes[0] = 'W';
    codes[1] = 141;
    const QImage one = logo_image(codes, 1);
    const QImage three = logo_image(codes, 3);
    // At scale 3, source pixel (x, y) must fill the 3 by 3 block from (3x, 3y) unchanged, so any
    // blending between neighbouring pixels fails.
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 28; ++x)
            for (int dy = 0; dy < 3; ++dy)
                for (int dx = 0; dx < 3; ++dx)
                    ASSERT_EQ(three.pixel(x * 3 + dx, y * 3 + dy), one.pixel(x, y));
}

TEST(Render, PreviewIsTheConsoleWidthByItsLines)
{
    FieldCodes codes = blank_field_codes();
    const ConsolePreview preview = console_preview(codes, Command::Say, NameChoice::WithName, "player", 40);
    // At a width of 40 the preview is expected to run to 8 lines, so the scale-2 picture is 1120
    // by 224.
    ASSERT_EQ(preview.lines.size(), 8u);
    const QImage image = preview_image(preview, 2);
    EXPECT_EQ(image.size(), QSize(40 * 14 * 2, 8 * 14 * 2));
    // "p" of the name stands in the first cell, in its letter picture.
    const QImage p = glyphOf('p');
    const QImage one = preview_image(preview, 1);
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < p.width(); ++x)
            ASSERT_EQ(one.pixel(x, y), p.pixel(x, y));
}

TEST(Render, WritesAPngSafely)
{
    // mkdtemp replaces the XXXXXX with a unique name and creates the folder. The scale-2 logo must
    // read back as 1120 by 112.
    std::string pattern = (fs::temp_directory_path() / "render.XXXXXX").string();
    const fs::path folder = ::mkdtemp(pattern.data());
    const QImage image = logo_image(blank_field_codes(), 2);
    ASSERT_TRUE(write_png(image, folder / "Logo.png"));
    const QImage back(QString::fromStdString((folder / "Logo.png").string()));
    EXPECT_EQ(back.size(), QSize(1120, 112));

    // A parent folder that does not exist must give a failed result with a message, and the writer
    // must not create that folder.
    const FileResult missing = write_png(image, folder / "no" / "Logo.png");
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(missing.error.empty());
    EXPECT_FALSE(fs::exists(folder / "no"));
    // Nothing but the one picture is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    fs::remove_all(folder);
}

TEST(Render, APictureBeyondTheLimitIsRefusedWithAMessage)
{
    // The widest console at the largest scale fits; a grid past the limit
    // draws nothing and is refused when written.
    const std::vector<std::vector<Code>> lines(4, std::vector<Code>(kConsoleWidthMax, 'A'));
    ASSERT_TRUE(grid_pixels(kConsoleWidthMax, 4, kScaleMax).fits());
    EXPECT_FALSE(grid_image(lines, kConsoleWidthMax, kScaleMax).isNull());
    // 2000 rows at the widest console and largest scale exceed what grid_pixels allows. grid_image
    // must then give a null image, and write_png must refuse it with a message about its size.
    const int rows = 2000;
    ASSERT_FALSE(grid_pixels(kConsoleWidthMax, rows, kScaleMax).fits());
    const QImage huge = grid_image(std::vector<std::vector<Code>>(rows, lines[0]), kConsoleWidthMax, kScaleMax);
    EXPECT_TRUE(huge.isNull());
    const FileResult written = write_png(huge, fs::temp_directory_path() / "never-written.png");
    EXPECT_FALSE(written.ok);
    EXPECT_NE(written.error.find("too large"), std::string::npos) << written.error;
    EXPECT_FALSE(fs::exists(fs::temp_directory_path() / "never-written.png"));
}
