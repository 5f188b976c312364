/*
 * Checks the cursor and typing rules of the 4-row, 40-column logo field. It covers how each key
 * moves a Cursor while keeping it inside the field, and how the position reads when counted from
 * one. It checks how type_char places a character's own code and steps right, and how backspace
 * and delete blank cells. Every typing call takes cells and a cursor and returns a TypeResult with
 * new cells, cursor, an accepted flag and a status text, so a run of typing feeds each result into
 * the next call. The code-to-character and UTF-8 conversions are checked as well.
 */
#include "core/cursor.h"

#include "compose_support.h"
#include "core/glyphs.h"
#include "core/letters.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace glintmark;
using namespace glintmark::testing;

namespace {

// One table row: the cursor before a key, the key, and the cursor expected after it.
struct MoveCase {
    Cursor from;
    CursorKey key;
    Cursor to;
};

TEST(CursorMove, StaysInsideTheField)
{
    // The field is 4 rows by 40 columns, so End lands on column 39 and row 3 is the last. The
    // out-of-field cases show the cursor is held inside before it moves: {9, 50} is first held at
    // {3, 39} and Left then gives {3, 38}; {-2, -1} becomes {0, 0} and Right gives {0, 1}.
    const std::vector<MoveCase> cases{
        {{1, 5}, CursorKey::Left, {1, 4}},
        {{1, 5}, CursorKey::Right, {1, 6}},
        {{1, 5}, CursorKey::Up, {0, 5}},
        {{1, 5}, CursorKey::Down, {2, 5}},
        {{1, 5}, CursorKey::Home, {1, 0}},
        {{1, 5}, CursorKey::End, {1, 39}},
        {{1, 5}, CursorKey::Enter, {2, 0}},
        // Edges: no wrapping into the next or previous row.
        {{2, 0}, CursorKey::Left, {2, 0}},
        {{2, 39}, CursorKey::Right, {2, 39}},
        {{0, 7}, CursorKey::Up, {0, 7}},
        {{3, 7}, CursorKey::Down, {3, 7}},
        // Enter on the last row goes to the start of that row.
        {{3, 20}, CursorKey::Enter, {3, 0}},
        {{3, 0}, CursorKey::Enter, {3, 0}},
        // A cursor from outside the field is brought in first.
        {{9, 50}, CursorKey::Left, {3, 38}},
        {{-2, -1}, CursorKey::Right, {0, 1}},
    };
    for (const MoveCase &c : cases) {
        // The key is printed as its underlying number so that a failing row can be found in the
        // table.
        EXPECT_EQ(move_cursor(c.from, c.key), c.to)
            << "from " << c.from.row << "," << c.from.column << " key " << int(c.key);
    }
}

TEST(CursorMove, PositionIsCountedFromOne)
{
    // Row and column are zero-based in the code but shown from one, with the column first in the
    // text.
    EXPECT_EQ(position_text({0, 0}), "column 1, row 1");
    EXPECT_EQ(position_text({3, 39}), "column 40, row 4");
    // The cell index is row-major over 40 columns: 2 * 40 + 11 = 91.
    EXPECT_EQ(Cursor(2, 11).cell(), 91);
}

// The look a Letters palette brush gives a cell.
CellLook palette_look(int k)
{
    // Built the way the palette brush builds its look: a blank cell given the letter picture and
    // no border. Typed cells are compared against this.
    CellLook look = blank_cell();
    show_picture(look, Picture::letter(k));
    look.border = false;
    return look;
}

// A typed character and the code it is expected to place.
struct TypeCase {
    char32_t ch;
    Code code;
};

TEST(Typing, PlacesTheCharactersOwnCodeAndMovesRight)
{
    // Most characters place their own ASCII value as code, so 'A' gives 65 and '{' gives 123.
    const std::vector<TypeCase> cases{
        {U'A', 65}, {U'Z', 90}, {U'a', 97}, {U'z', 122}, {U'0', 48},  {U'9', 57},
        {U'!', 33}, {U'_', 95}, {U'{', 123}, {U'}', 125}, {U'\\', 92}, {U'@', 64},
        // The apostrophe places its own code 39, which shows the apostrophe
        // picture (the palette's apostrophe position gives 96).
        {U'\'', 39},
    };
    // Row 1 already holds content at column 5, so the typed cell overwrites rather than fills, and
    // the rest of the field must stay as it was.
    const FieldCells before = field_of({"", "....:::::"});
    for (const TypeCase &c : cases) {
        const TypeResult result = type_char(before, {1, 5}, c.ch);
        ASSERT_TRUE(result.accepted) << int(c.ch);
        EXPECT_EQ(result.status, "");
        EXPECT_EQ(result.cursor, Cursor(1, 6));
        // The expected field is the start field with only the typed cell swapped for
        // cell_for_code's cell, so any other changed cell fails the comparison.
        FieldCells expected = before;
        expected[cell_index(1, 5)] = cell_for_code(c.code);
        EXPECT_EQ(result.cells, expected) << int(c.ch);
        // Typed letters, digits and signs alike show a picture from the Letters set and carry no
        // border.
        EXPECT_EQ(result.cells[cell_index(1, 5)].look.picture.set, PictureSet::Letters);
        EXPECT_FALSE(result.cells[cell_index(1, 5)].look.border);
    }
}

TEST(Typing, LooksAsTheLettersPaletteBrushPlacesIt)
{
    // The letter glyphs sit in the code table right after the special glyphs, hence the
    // kSpecialCount offset.
    const GlyphCodes codes = make_glyph_codes();
    for (int k = 0; k < kLetterCount; ++k) {
        const std::string_view name = glyph_name(Picture::letter(k));
        const Code code = static_cast<Code>(codes[kSpecialCount + k]);
        // Only palette positions whose glyph name is one character whose byte equals the code are
        // checked, since only those can be typed as that character.
        if (name.size() != 1 || static_cast<unsigned char>(name[0]) != code)
            continue; // the apostrophe position (96) and the bar along the top
        const auto typed = letter_code(static_cast<char32_t>(name[0]));
        ASSERT_TRUE(typed) << name;
        EXPECT_EQ(*typed, code);
        // Typing and the palette brush must give the same look, so a typed cell and a painted one
        // compare equal.
        EXPECT_EQ(cell_for_code(code).look, palette_look(k)) << name;
    }
}

TEST(Typing, EveryPrintableCharacterButFourHasAGlyph)
{
    // Covers printable ASCII from 33 to 126; the space is not part of this loop.
    for (char32_t ch = 33; ch < 127; ++ch) {
        const bool none = ch == U'"' || ch == U'`' || ch == U'|' || ch == U'~';
        EXPECT_EQ(letter_code(ch).has_value(), !none) << char(ch);
    }
}

TEST(Typing, ACharacterWithoutGlyphChangesNothingAndSaysSo)
{
    struct Case {
        char32_t ch;
        std::string status;
    };
    // A printable character without a glyph is quoted in the status, a non-ASCII one as UTF-8
    // bytes, while control characters such as tab and U+0085 are named by their U+ number instead.
    const std::vector<Case> cases{
        {U'~', "no glyph for \"~\""},
        // A quote is no glyph, and the console would end the text there.
        {U'"', "code 34 would end the quoted text"},
        {U'`', "no glyph for \"`\""},
        {U'\u00e9', "no glyph for \"\xc3\xa9\""},
        {U'\t', "no glyph for U+0009"},
        {U'\u0085', "no glyph for U+0085"},
    };
    const FieldCells before = field_of({"ABC"});
    for (const Case &c : cases) {
        const TypeResult result = type_char(before, {0, 1}, c.ch);
        EXPECT_FALSE(result.accepted);
        // A refused character leaves the cells and the cursor exactly as they were passed in.
        EXPECT_EQ(result.cells, before);
        EXPECT_EQ(result.cursor, Cursor(0, 1));
        EXPECT_EQ(result.status, c.status);
    }
}

TEST(Typing, ARunOfTypingStopsAtTheEndOfTheRow)
{
    // Row 2 is filled across all 40 columns, so the typed cells can be told apart in row_text.
    FieldCells cells = field_of({"", "", "::::::::::::::::::::::::::::::::::::::::"});
    Cursor cursor{2, 36};
    // Each result's cells and cursor feed the next call, as a run of keystrokes would.
    for (const char32_t ch : std::u32string(U"Hi 42")) {
        const TypeResult result = type_char(cells, cursor, ch);
        ASSERT_TRUE(result.accepted);
        cells = result.cells;
        cursor = result.cursor;
    }
    // H, i and the blank of the space land in 36 to 38; 4 and then 2 land
    // in the last column, where the cursor stays.
    EXPECT_EQ(row_text(cells, 2), std::string(36, ':') + "Hi.2");
    EXPECT_EQ(cursor, Cursor(2, 39));
    // The space places a blank cell equal to Cell{}, which row_text shows as '.'.
    EXPECT_EQ(cells[cell_index(2, 38)], Cell{});
}

// One erase case: which key, where the cursor starts, whether the key is accepted, and the
// expected cursor and first five columns of row 1.
struct EraseCase {
    const char *key;
    Cursor from;
    bool accepted;
    Cursor to;
    std::string row;
};

TEST(Typing, BackspaceAndDeleteBlank)
{
    const FieldCells before = field_of({"", "ABCDE"});
    // Backspace blanks the cell left of the cursor and moves onto it, and is refused at column 0.
    // Delete blanks the cell under the cursor and never moves it, so on the already blank column
    // 39 it is accepted but changes nothing.
    const std::vector<EraseCase> cases{
        {"backspace", {1, 3}, true, {1, 2}, "AB.DE"},
        {"backspace", {1, 1}, true, {1, 0}, ".BCDE"},
        {"backspace", {1, 0}, false, {1, 0}, "ABCDE"},
        {"delete", {1, 3}, true, {1, 3}, "ABC.E"},
        {"delete", {1, 0}, true, {1, 0}, ".BCDE"},
        {"delete", {1, 39}, true, {1, 39}, "ABCDE"},
    };
    for (const EraseCase &c : cases) {
        const TypeResult result = std::string(c.key) == "backspace" ? backspace(before, c.from)
                                                                    : delete_at(before, c.from);
        EXPECT_EQ(result.accepted, c.accepted) << c.key << " " << c.from.column;
        EXPECT_EQ(result.cursor, c.to);
        // Only the first five columns are listed; the other 35 of the 40 must stay blank.
        EXPECT_EQ(row_text(result.cells, 1), c.row + std::string(40 - 5, '.'));
        EXPECT_EQ(row_text(result.cells, 0), std::string(40, '.'));
        EXPECT_EQ(result.status, "");
    }
    // The blanked cell is a blank cell, as the eraser leaves it.
    EXPECT_EQ(delete_at(before, {1, 2}).cells[cell_index(1, 2)], Cell{});
}

TEST(Letters, CodesAsPlainText)
{
    // Codes 39 and 96 both read back as the apostrophe and 32 reads as a space. Codes with no
    // plain character, 0 and 200 among them, give nullopt.
    const std::vector<std::pair<Code, std::optional<char>>> cases{
        {65, 'A'}, {122, 'z'}, {48, '0'}, {32, ' '}, {95, '_'}, {39, '\''}, {96, '\''},
        {34, std::nullopt}, {124, std::nullopt}, {126, std::nullopt}, {145, std::nullopt},
        {0, std::nullopt}, {200, std::nullopt},
    };
    for (const auto &[code, ch] : cases)
        EXPECT_EQ(letter_char(code), ch) << int(code);
}

TEST(Letters, Utf8)
{
    // Decodes one character each of one, two, three and four UTF-8 bytes.
    EXPECT_EQ(decode_utf8("A\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80"), U"A\u00e9\u20ac\U0001F600");
    struct Case {
        std::string_view bytes;
        std::u32string chars;
    };
    // Each bad byte becomes its own replacement character and decoding goes on at the next byte.
    // An overlong pair gives two, an encoded surrogate three, and a cut-off sequence one for each
    // byte read before the byte that ended it.
    const std::vector<Case> malformed{
        {"\xff" "A", U"\uFFFDA"},
        {"A\xc3", U"A\uFFFD"},
        {"\xc0\x80", U"\uFFFD\uFFFD"},
        {"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"\xe2\x82" "A", U"\uFFFD\uFFFDA"},
    };
    for (const Case &c : malformed)
        EXPECT_EQ(decode_utf8(c.bytes), c.chars);
    // Encoding each character and decoding it again must give that single character back.
    for (const char32_t ch : std::u32string(U"A\u00e9\u20ac\U0001F600"))
        EXPECT_EQ(decode_utf8(encode_utf8(ch)), std::u32string(1, ch));
}

} // namespace
