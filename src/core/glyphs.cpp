/*
 * Holds the glyph tables and maps between palette positions, character codes, pixel sizes and
 * names. The letters palette has 91 pictures: signs at 0 to 28, capitals from 29, small letters
 * from 55 and digits from 81. The 24 specials sit in kSpecials order, which is not code order.
 * picture_for_code turns a stored code into a picture and code_look builds the drawn look on it;
 * glyph_name and spoken_name name a picture, and make_glyph_codes goes the other way, from palette
 * position to code.
 */
#include "core/glyphs.h"

#include "core/cellnumber.h"
#include "core/translatable.h"

#include <string>

namespace glintmark {

namespace {

// One special glyph: its stored code, its short name for glyph_name and its pixel size in the
// large and small picture sets, both sets looking it up by the same index.
struct SpecialGlyph {
    int code;
    std::string_view name;
    std::string_view spoken; // what a listener hears, and what a tooltip says
    PixelSize large;
    PixelSize small;
};

// Index k here is special picture k and palette entry k, so the order starts at 145 and wraps to
// 128. Codes 133 to 136, 138, 140, 142 and 143 have no entry, so picture_for_code gives them no
// picture.
constexpr std::array<SpecialGlyph, kSpecialCount> kSpecials{{
    {145, "bracket right", GLINTMARK_TRANSLATE_NOOP("GlyphNames", "bracket, right"), {24, 24}, {14, 14}},
    {146, "gold 0", GLINTMARK_TRANSLATE_NOOP("GlyphNames", "gold digit 0"), {27, 24}, {16, 14}},
    {147, "gold 1", GLINTMARK_TRANSLATE_NOOP("GlyphNames", "gold digit 1"), {18, 21}, {11, 13}},
    {148, "gold 2", GLINTMARK_TRANSLATE_NOOP("GlyphNames", "gold digit 2"), {24, 21}, {14, 13}},
    {149, "gold 3", GLINTMARK_TRANSLATE_NOOP("GlyphNames", "gold digit 3"), {24, 21}, {14, 13}},
    {150, "gold 4", GLINTMARK_TRANSLATE_NOOP("GlyphNames", "gold digit 4"), {24, 21}, {14, 13}},
    {151, "gold 5", GLINTMARK_TRANSLATE_NOOP("GlyphNames", "gold digit 5"), {24, 21}, {14, 13}},
    {152, "gold 6", GLINTMARK_TRANSLATE_NOOP("GlyphNames", "gold digit 6"), {24, 21}, {14, 13}},
    {153, "gold 7", GLINTMARK_TRANSLATE_NOOP("GlyphNames", "gold digit 7"), {24, 21}, {14, 13}},
    {154, "gold 8", GLINTMARK_TRANSLATE_NOOP("GlyphNames", "gold digit 8"), {24, 21}, {14, 13}},
    {155, "tile, top line", GLINTMARK_TRANSLATE_NOOP("GlyphNames", "tile with a line on top"), {24, 21}, {14, 13}},
    {156, "tile, dot", GLINTMARK_TRANSLATE_NOOP("GlyphNames", "tile with a dot"), {21, 21}, {13, 13}},
    {157, "bar left", GLINTMARK_TRANSLATE_NOOP("GlyphNames", "bar, left end"), {27, 21}, {16, 13}},
    {158, "bar middle", GLINTMARK_TRANSLATE_NOOP("GlyphNames", "bar, middle"), {24, 21}, {14, 13}},
    {159, "bar right", GLINTMARK_TRANSLATE_NOOP("GlyphNames", "bar, right end"), {24, 21}, {14, 13}},
    {128, "slot left", GLINTMARK_TRANSLATE_NOOP("GlyphNames", "slot, left end"), {24, 24}, {14, 14}},
    {129, "slot middle", GLINTMARK_TRANSLATE_NOOP("GlyphNames", "slot, middle"), {24, 24}, {14, 14}},
    {130, "slot right", GLINTMARK_TRANSLATE_NOOP("GlyphNames", "slot, right end"), {21, 24}, {13, 14}},
    {131, "tile, red mark", GLINTMARK_TRANSLATE_NOOP("GlyphNames", "tile with a red mark"), {24, 24}, {14, 14}},
    {132, "olive tile", GLINTMARK_TRANSLATE_NOOP("GlyphNames", "olive tile"), {21, 24}, {13, 14}},
    {137, "dark tile", GLINTMARK_TRANSLATE_NOOP("GlyphNames", "dark tile"), {24, 24}, {14, 14}},
    {139, "green square", GLINTMARK_TRANSLATE_NOOP("GlyphNames", "green tile"), {24, 24}, {14, 14}},
    {141, "arrow right", GLINTMARK_TRANSLATE_NOOP("GlyphNames", "arrow pointing right"), {24, 24}, {14, 14}},
    {144, "bracket left", GLINTMARK_TRANSLATE_NOOP("GlyphNames", "bracket, left"), {18, 24}, {11, 14}},
}};

// Signs of the letters palette, positions 0 to 28, in palette order.
constexpr std::array<int, 29> kSignCodes{33, 35, 36, 37, 38, 40, 41, 44, 96, 45, 64, 91, 93, 94, 95,
                                         123, 125, 43, 61, 58, 59, 46, 60, 62, 92, 47, 63, 42, 95};
// Pixel widths of the sign pictures at 1x, position by position with kSignCodes. In that table
// position 8 holds 96, and positions 14 and 28 both hold 95.
constexpr std::array<int, 29> kSignWidths{7, 11, 9, 12, 11, 6, 6, 5, 8, 9, 12, 14, 14, 14, 14,
                                          14, 14, 9, 10, 7, 9, 6, 9, 9, 14, 12, 10, 12, 16};
// Short names for glyph_name. The two positions holding 95 are told apart only here and in
// kSignSpoken, as "_" and "overline".
constexpr std::array<std::string_view, 29> kSignNames{
    "!", "#", "$", "%", "&", "(", ")", ",", "'", "-", "@", "[", "]", "^", "_",
    "{", "}", "+", "=", ":", ";", ".", "<", ">", "\\", "/", "?", "*", "overline"};
// The sign texts spoken_name returns, marked for translation and kept in the same order as the
// tables above.
constexpr std::array<std::string_view, 29> kSignSpoken{
    GLINTMARK_TRANSLATE_NOOP("GlyphNames", "exclamation mark"),
    GLINTMARK_TRANSLATE_NOOP("GlyphNames", "number sign"),
    GLINTMARK_TRANSLATE_NOOP("GlyphNames", "dollar sign"),
    GLINTMARK_TRANSLATE_NOOP("GlyphNames", "percent sign"),
    GLINTMARK_TRANSLATE_NOOP("GlyphNames", "ampersand"),
    GLINTMARK_TRANSLATE_NOOP("GlyphNames", "left parenthesis"),
    GLINTMARK_TRANSLATE_NOOP("GlyphNames", "right parenthesis"),
    GLINTMARK_TRANSLATE_NOOP("GlyphNames", "comma"),
    GLINTMARK_TRANSLATE_NOOP("GlyphNames", "apostrophe"),
    GLINTMARK_TRANSLATE_NOOP("GlyphNames", "hyphen"),
    GLINTMARK_TRANSLATE_NOOP("GlyphNames", "at sign"),
    GLINTMARK_TRANSLATE_NOOP("GlyphNames", "left square bracket"),
    GLINTMARK_TRANSLATE_NOOP("GlyphNames", "right square bracket"),
    GLINTMARK_TRANSLATE_NOOP("GlyphNames", "caret"),
    GLINTMARK_TRANSLATE_NOOP("GlyphNames", "underscore"),
    GLINTMARK_TRANSLATE_NOOP("GlyphNames", "left brace"),
    GLINTMARK_TRANSLATE_NOOP("GlyphNames", "right brace"),
    GLINTMARK_TRANSLATE_NOOP("GlyphNames", "plus sign"),
    GLINTMARK_TRANSLATE_NOOP("GlyphNames", "equals sign"),
    GLINTMARK_TRANSLATE_NOOP("GlyphNames", "colon"),
    GLINTMARK_TRANSLATE_NOOP("GlyphNames", "semicolon"),
    GLINTMARK_TRANSLATE_NOOP("GlyphNames", "full stop"),
    GLINTMARK_TRANSLATE_NOOP("GlyphNames", "less-than sign"),
    GLINTMARK_TRANSLATE_NOOP("GlyphNames", "greater-than sign"),
    GLINTMARK_TRANSLATE_NOOP("GlyphNames", "backslash"),
    GLINTMARK_TRANSLATE_NOOP("GlyphNames", "slash"),
    GLINTMARK_TRANSLATE_NOOP("GlyphNames", "question mark"),
    GLINTMARK_TRANSLATE_NOOP("GlyphNames", "asterisk"),
    GLINTMARK_TRANSLATE_NOOP("GlyphNames", "overline"),
};

// First palette position of each run: signs fill 0 to 28, capitals 29 to 54, small letters 55 to
// 80 and digits 81 to 90, which ends at kLetterCount.
constexpr int kFirstUpper = 29;
constexpr int kFirstLower = 55;
constexpr int kFirstDigit = 81;

constexpr std::string_view kUpper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kLower = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kDigits = "0123456789";

// Width of letters picture k, which callers keep within 0 to 90. Signs come from their table and
// every letter is 14 wide. Digits 0 and 2 are 14, digit 1 is 10 and the rest are 12, so position
// 82, the digit 1, gives 10.
int letter_width(int k)
{
    if (k < kFirstUpper)
        return kSignWidths[k];
    if (k < kFirstDigit)
        return 14;
    const int digit = k - kFirstDigit;
    if (digit == 0 || digit == 2)
        return 14;
    return digit == 1 ? 10 : 12;
}

} // namespace

// Special and SmallSpecial share the 24-entry table, so they have the same count; None has no
// pictures.
int picture_count(PictureSet set)
{
    switch (set) {
    case PictureSet::Special:
    case PictureSet::SmallSpecial:
        return kSpecialCount;
    case PictureSet::Letters:
        return kLetterCount;
    case PictureSet::Placeholder:
        return 1;
    case PictureSet::None:
        break;
    }
    return 0;
}

PixelSize picture_size(Picture p)
{
    // The empty picture, or an index outside its set, gives the default size rather than reading
    // past a table.
    if (p.isEmpty() || p.index < 0 || p.index >= picture_count(p.set))
        return {};
    switch (p.set) {
    case PictureSet::Special:
        return kSpecials[p.index].large;
    case PictureSet::SmallSpecial:
        return kSpecials[p.index].small;
    case PictureSet::Letters:
        // Letters pictures are always 14 high; only their width varies.
        return {letter_width(p.index), 14};
    case PictureSet::Placeholder:
        return {14, 14};
    case PictureSet::None:
        break;
    }
    return {};
}

void show_picture(CellLook &cell, Picture picture)
{
    cell.picture = picture;
    // An empty picture leaves the cell's previous width and height as they were.
    if (picture.isEmpty())
        return;
    const PixelSize size = picture_size(picture);
    // Cell sizes are kept in twips, so the pixel size is scaled by kTwipsPerPixel.
    cell.width = size.width * kTwipsPerPixel;
    cell.height = size.height * kTwipsPerPixel;
}

// Entries 0 to 23 hold the special codes, 24 to 52 the signs, 53 to 78 'A' to 'Z', 79 to 104 'a'
// to 'z' and 105 to 114 '0' to '9'. Entry 32 holds 96, and entry 52, the overline, holds 95 just
// like the underscore at entry 38.
GlyphCodes make_glyph_codes()
{
    GlyphCodes codes{};
    for (int k = 0; k < kSpecialCount; ++k)
        codes[k] = kSpecials[k].code;
    for (int k = 0; k < static_cast<int>(kSignCodes.size()); ++k)
        codes[kSpecialCount + k] = kSignCodes[k];
    for (int j = 0; j < 26; ++j) {
        codes[kSpecialCount + kFirstUpper + j] = 'A' + j;
        codes[kSpecialCount + kFirstLower + j] = 'a' + j;
    }
    for (int j = 0; j < 10; ++j)
        codes[kSpecialCount + kFirstDigit + j] = '0' + j;
    return codes;
}

CodePicture picture_for_code(std::int64_t code)
{
    // The signs map back through their palette order, except that 39 (which
    // no palette position gives) shows the apostrophe picture and 96 shows
    // nothing; 95 always shows the underscore, never the bar along the top.
    switch (code) {
    case 39:
        return CodePicture::glyph(Picture::letter(8));
    // Without this case, 96 would find palette position 8 in the loop below.
    case 96:
        return CodePicture::none();
    case 95:
        return CodePicture::glyph(Picture::letter(14));
    case 32:
        return CodePicture::blank();
    default:
        break;
    }
    // Stopping before position 28 keeps the overline out of the search. The first match wins.
    for (int k = 0; k < 28; ++k) {
        if (kSignCodes[k] == code)
            return CodePicture::glyph(Picture::letter(k));
    }
    // Each offset lines a character up with its run. 'A' is 65, and 65 - 36 = 29 = kFirstUpper;
    // 'a' is 97, and 97 - 42 = 55; '0' is 48, and 48 + 33 = 81.
    if (code >= 'A' && code <= 'Z')
        return CodePicture::glyph(Picture::letter(static_cast<int>(code) - 36));
    if (code >= 'a' && code <= 'z')
        return CodePicture::glyph(Picture::letter(static_cast<int>(code) - 42));
    if (code >= '0' && code <= '9')
        return CodePicture::glyph(Picture::letter(static_cast<int>(code) + 33));
    // Stored special codes draw with the small special pictures, found by a linear search of
    // kSpecials.
    for (int k = 0; k < kSpecialCount; ++k) {
        if (kSpecials[k].code == code)
            return CodePicture::glyph(Picture::smallSpecial(k));
    }
    return CodePicture::none();
}

CodePicture picture_for_code(std::string_view code_text)
{
    // Any text read_whole_number rejects has no picture.
    const auto code = read_whole_number(code_text);
    return code ? picture_for_code(*code) : CodePicture::none();
}

Picture code_look(std::int64_t code)
{
    constexpr int kApostrophe = 8; // the letters palette's apostrophe position
    // This test runs before picture_for_code because that call gives no picture for 96, which
    // would draw the placeholder.
    if (code == kSignCodes[kApostrophe])
        return Picture::letter(kApostrophe);
    const CodePicture drawn = picture_for_code(code);
    switch (drawn.kind) {
    case CodePicture::Kind::Glyph:
        return drawn.picture;
    case CodePicture::Kind::Blank:
        return Picture::empty();
    case CodePicture::Kind::None:
        break;
    }
    // A code with no picture falls through to the placeholder, so the cell still shows something.
    return Picture::placeholder();
}

std::string_view glyph_name(Picture p)
{
    if (p.isEmpty() || p.index < 0 || p.index >= picture_count(p.set))
        return {};
    if (p.set == PictureSet::Placeholder)
        return "no picture";
    // Special and SmallSpecial both read the shared kSpecials entry by the same index.
    if (p.set != PictureSet::Letters)
        return kSpecials[p.index].name;
    const int k = p.index;
    if (k < kFirstUpper)
        return kSignNames[k];
    // The substrings view the constant alphabets, so the returned view stays valid. For example,
    // index 30 gives "B".
    if (k < kFirstLower)
        return kUpper.substr(k - kFirstUpper, 1);
    if (k < kFirstDigit)
        return kLower.substr(k - kFirstLower, 1);
    return kDigits.substr(k - kFirstDigit, 1);
}

SpokenName spoken_name(Picture p)
{
    if (p.isEmpty() || p.index < 0 || p.index >= picture_count(p.set))
        return {GLINTMARK_TRANSLATE_NOOP("GlyphNames", "empty"), {}};
    if (p.set == PictureSet::Placeholder)
        return {GLINTMARK_TRANSLATE_NOOP("GlyphNames", "no picture"), {}};
    if (p.set != PictureSet::Letters)
        return {kSpecials[p.index].spoken, {}};
    const int k = p.index;
    if (k < kFirstUpper)
        return {kSignSpoken[k], {}};
    // Letters and digits use a template whose %1 takes the glyph_name character. For example,
    // index 57 gives "small letter %1" with "c".
    const std::string glyph(glyph_name(p));
    if (k < kFirstLower)
        return {GLINTMARK_TRANSLATE_NOOP("GlyphNames", "letter %1"), glyph};
    if (k < kFirstDigit)
        return {GLINTMARK_TRANSLATE_NOOP("GlyphNames", "small letter %1"), glyph};
    return {GLINTMARK_TRANSLATE_NOOP("GlyphNames", "digit %1"), glyph};
}

SpokenName spoken_name(std::int64_t code)
{
    const Picture look = code_look(code);
    // A code that only the placeholder shows is named by its number. The blank reaches spoken_name
    // as the empty picture and so is "empty".
    if (look.set == PictureSet::Placeholder)
        return {GLINTMARK_TRANSLATE_NOOP("GlyphNames", "code %1"), std::to_string(code)};
    return spoken_name(look);
}

std::string SpokenName::english() const
{
    std::string said(text);
    // Only the first "%1" is replaced; a text without one is returned as it is.
    const auto mark = said.find("%1");
    if (mark != std::string::npos)
        said.replace(mark, 2, argument);
    return said;
}

} // namespace glintmark
