/*
 * These tests pin down how glyph codes, pictures, pixel sizes and spoken names correspond.
 * make_glyph_codes gives the palette's codes in index order. Index i shows
 * Picture::smallSpecial(i) below 24 and Picture::letter(i - 24) from 24 on, and picture_for_code
 * maps each code back to that picture, with two exceptions. picture_size and show_picture turn a
 * picture into cell dimensions. spoken_name gives each code or picture a name kept as translatable
 * text plus a separate argument.
 */
#include "core/glyphs.h"

#include <gtest/gtest.h>

#include <map>

using namespace glintmark;

TEST(GlyphCodes, TableInPaletteOrder)
{
    const GlyphCodes codes = make_glyph_codes();
    // The first 53 entries come in three runs: 15 codes, then 9, then 29. Index 32 holds 96 and
    // index 52 holds 95, which are the two exceptions checked in the next test.
    const int expected[] = {145, 146, 147, 148, 149, 150, 151, 152, 153, 154, 155, 156, 157, 158, 159,
                            128, 129, 130, 131, 132, 137, 139, 141, 144,
                            33, 35, 36, 37, 38, 40, 41, 44, 96, 45, 64, 91, 93, 94, 95,
                            123, 125, 43, 61, 58, 59, 46, 60, 62, 92, 47, 63, 42, 95};
    for (int i = 0; i < 53; ++i)
        EXPECT_EQ(codes[i], expected[i]) << i;
    // After the 53 fixed entries come 'A' to 'Z' at 53 to 78, 'a' to 'z' at 79 to 104, and '0' to
    // '9' from 105.
    for (int j = 0; j < 26; ++j) {
        EXPECT_EQ(codes[53 + j], 'A' + j);
        EXPECT_EQ(codes[79 + j], 'a' + j);
    }
    for (int j = 0; j < 10; ++j)
        EXPECT_EQ(codes[105 + j], '0' + j);

    // Each code appears once, except 95, which sits at both index 38 and index 52. Code 39 never
    // appears, because the palette's apostrophe writes 96.
    std::map<int, int> seen;
    for (int c : codes)
        ++seen[c];
    for (const auto &[code, count] : seen)
        EXPECT_EQ(count, code == 95 ? 2 : 1) << code;
    EXPECT_EQ(seen.count(39), 0u);
}

TEST(GlyphCodes, EveryPaletteCodeMapsBackToItsPictureExceptTheTwoDoubles)
{
    const GlyphCodes codes = make_glyph_codes();
    for (int i = 0; i < kGlyphCount; ++i) {
        const CodePicture got = picture_for_code(codes[i]);
        if (i == 32) { // the apostrophe picture gives 96, which shows nothing
            EXPECT_EQ(got, CodePicture::none());
        } else if (i == 52) { // the bar along the top gives 95, the underscore
            EXPECT_EQ(got, CodePicture::glyph(Picture::letter(14)));
        } else {
            const Picture want = i < 24 ? Picture::smallSpecial(i) : Picture::letter(i - 24);
            EXPECT_EQ(got, CodePicture::glyph(want)) << "index " << i;
        }
    }
}

TEST(PictureForCode, EdgesBlanksAndCodesWithoutPicture)
{
    // Codes 128 and 132 sit at palette indexes 15 and 19, and 145 and 159 at 0 and 14, so each
    // maps to smallSpecial at the same index.
    EXPECT_EQ(picture_for_code(128), CodePicture::glyph(Picture::smallSpecial(15)));
    EXPECT_EQ(picture_for_code(132), CodePicture::glyph(Picture::smallSpecial(19)));
    EXPECT_EQ(picture_for_code(145), CodePicture::glyph(Picture::smallSpecial(0)));
    EXPECT_EQ(picture_for_code(159), CodePicture::glyph(Picture::smallSpecial(14)));
    EXPECT_EQ(picture_for_code(65), CodePicture::glyph(Picture::letter(29)));
    EXPECT_EQ(picture_for_code(122), CodePicture::glyph(Picture::letter(80)));
    EXPECT_EQ(picture_for_code(48), CodePicture::glyph(Picture::letter(81)));
    EXPECT_EQ(picture_for_code(39), CodePicture::glyph(Picture::letter(8)));
    EXPECT_EQ(picture_for_code(32), CodePicture::blank());
    // Codes missing from the table, negative codes, codes above 255, and 96 all show no picture.
    // Code 32 differs: it is a blank, not none.
    for (int code : {133, 136, 138, 160, 34, 124, 126, 0, -1, 256, 96})
        EXPECT_EQ(picture_for_code(code), CodePicture::none()) << code;

    // The text overload reads a decimal integer and ignores spaces around it. Text with a fraction
    // or no digits shows nothing.
    EXPECT_EQ(picture_for_code("65"), picture_for_code(65));
    EXPECT_EQ(picture_for_code(" 145 "), picture_for_code(145));
    EXPECT_EQ(picture_for_code("65.5"), CodePicture::none());
    EXPECT_EQ(picture_for_code("A"), CodePicture::none());
}

TEST(PictureSizes, MatchTheTablesAndFitALogoCell)
{
    EXPECT_EQ(picture_size(Picture::special(1)), (PixelSize{27, 24}));
    EXPECT_EQ(picture_size(Picture::smallSpecial(1)), (PixelSize{16, 14}));
    EXPECT_EQ(picture_size(Picture::smallSpecial(23)), (PixelSize{11, 14}));
    EXPECT_EQ(picture_size(Picture::letter(28)), (PixelSize{16, 14}));
    EXPECT_EQ(picture_size(Picture::letter(7)), (PixelSize{5, 14}));
    EXPECT_EQ(picture_size(Picture::letter(82)), (PixelSize{10, 14})); // "1"
    EXPECT_EQ(picture_size(Picture::letter(84)), (PixelSize{12, 14})); // "3"
    EXPECT_EQ(picture_size(Picture::empty()), (PixelSize{}));
    // Large specials are 18 to 27 pixels wide and 21 or 24 high. Small specials are 11 to 16 wide
    // and 13 or 14 high. Letters are 5 to 16 wide and always 14 high.
    for (int k = 0; k < kSpecialCount; ++k) {
        const PixelSize large = picture_size(Picture::special(k));
        const PixelSize small = picture_size(Picture::smallSpecial(k));
        EXPECT_TRUE(large.width >= 18 && large.width <= 27 && (large.height == 21 || large.height == 24)) << k;
        EXPECT_TRUE(small.width >= 11 && small.width <= 16 && (small.height == 13 || small.height == 14)) << k;
    }
    for (int k = 0; k < kLetterCount; ++k) {
        const PixelSize size = picture_size(Picture::letter(k));
        EXPECT_TRUE(size.width >= 5 && size.width <= 16 && size.height == 14) << k;
    }
}

TEST(CellLook, GlyphPictureSizesTheCellTheEmptyPictureKeepsIt)
{
    CellLook cell = blank_cell();
    show_picture(cell, Picture::special(1));
    // show_picture sizes the cell at 15 times the picture's pixels, so the 27 by 24 special gives
    // 405 by 360. The empty picture clears only the picture and leaves the size as it was.
    EXPECT_EQ(cell.width, 27 * 15);
    EXPECT_EQ(cell.height, 24 * 15);
    show_picture(cell, Picture::empty());
    EXPECT_TRUE(cell.picture.isEmpty());
    EXPECT_EQ(cell.width, 27 * 15);
}

// ---- Spoken names -------------------------------------------------------

TEST(SpokenName, CellsSayWhatTheyShow)
{
    // A code that shows no glyph, such as 200 or 0, is named by its number.
    struct Case {
        std::int64_t code;
        const char *said;
    } const cases[] = {
        {32, "empty"},
        {'A', "letter A"},
        {'z', "small letter z"},
        {'4', "digit 4"},
        {150, "gold digit 4"},
        {157, "bar, left end"},
        {139, "green tile"},
        {'!', "exclamation mark"},
        {39, "apostrophe"}, // drawn with the apostrophe picture
        {96, "apostrophe"}, // what the palette's apostrophe writes
        {95, "underscore"}, // never the bar along the top
        {200, "code 200"},  // no glyph shows it: the number says what it is
        {0, "code 0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(spoken_name(c.code).english(), c.said) << c.code;
}

TEST(SpokenName, EveryPaletteGlyphHasANameOfItsOwn)
{
    // A listener tells the palettes' glyphs apart by name alone; the large
    // and small special pictures say the same.
    std::map<std::string, int> seen;
    for (int k = 0; k < kSpecialCount; ++k) {
        const std::string said = spoken_name(Picture::special(k)).english();
        // A large special and its small version must share one name, so each special adds a single
        // entry to seen.
        EXPECT_EQ(said, spoken_name(Picture::smallSpecial(k)).english()) << k;
        ++seen[said];
    }
    for (int k = 0; k < kLetterCount; ++k)
        ++seen[spoken_name(Picture::letter(k)).english()];
    // Since every name is counted once, the special count plus the letter count must equal
    // kGlyphCount. A '%' left in english() would mean a placeholder was not filled.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kGlyphCount));
    for (const auto &[said, count] : seen) {
        EXPECT_FALSE(said.empty());
        EXPECT_EQ(said.find('%'), std::string::npos) << said;
        EXPECT_EQ(count, 1) << said;
    }
}

TEST(SpokenName, TheTranslatableTextKeepsItsArgumentApart)
{
    // The window translates the text and puts the argument in: the text must
    // be the same for every letter.
    const SpokenName a = spoken_name(std::int64_t{'A'});
    const SpokenName b = spoken_name(std::int64_t{'B'});
    // english() puts the argument into the text's %1, so "letter %1" with "A" reads "letter A". A
    // name like code 150's "gold digit 4" is whole text with an empty argument.
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.text, "letter %1");
    EXPECT_EQ(a.argument, "A");
    EXPECT_TRUE(spoken_name(std::int64_t{150}).argument.empty());
}
