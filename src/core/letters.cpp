/*
 * Decides which ASCII codes can be typed as glyphs, and converts text to and from UTF-8. A
 * character is typeable when its own code draws a letters picture whose name is that same
 * character. The table is built once, on first use, from picture_for_code and glyph_name.
 * letter_code and letter_char map between characters and codes through it, and describe_char names
 * a character for messages.
 */
#include "core/letters.h"

#include "core/glyphs.h"

#include <array>
#include <cstdio>

namespace glintmark {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// For each printable ASCII code: does its own picture show that character?
std::array<bool, 128> make_typeable()
{
    std::array<bool, 128> typeable{};
    // Only codes 33 to 126 are tested. 39 passes because it draws the apostrophe, whose name is
    // "'"; 96 gets no picture from picture_for_code and stays false.
    for (int c = 33; c < 127; ++c) {
        const CodePicture drawn = picture_for_code(c);
        if (drawn.kind != CodePicture::Kind::Glyph || drawn.picture.set != PictureSet::Letters)
            continue;
        const std::string_view name = glyph_name(drawn.picture);
        typeable[c] = name.size() == 1 && static_cast<unsigned char>(name[0]) == c;
    }
    return typeable;
}

const std::array<bool, 128> &typeable_table()
{
    // The function-local static is built on the first call only, with thread-safe initialisation.
    static const std::array<bool, 128> table = make_typeable();
    return table;
}

} // namespace

std::optional<Code> letter_code(char32_t ch)
{
    // The range test comes first, so the table is never indexed past 127.
    if (ch >= 128 || !typeable_table()[ch])
        return std::nullopt;
    return static_cast<Code>(ch);
}

std::optional<char> letter_char(Code code)
{
    if (code == kBlankCode)
        return ' ';
    // 96 draws as the apostrophe, so it reads back as one even though the table leaves it out.
    if (code == 96)
        return '\'';
    if (code < 128 && typeable_table()[code])
        return static_cast<char>(code);
    return std::nullopt;
}

std::u32string decode_utf8(std::string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t ch = 0;
        // least is the smallest value each sequence length may encode; anything below it is an
        // overlong form and is rejected.
        char32_t least = 0;
        if (lead < 0x80) {
            ch = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            ch = lead & 0x1F;
            least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            ch = lead & 0x0F;
            least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            ch = lead & 0x07;
            least = 0x10000;
        } else {
            // An invalid lead byte, a stray continuation byte included, gives one replacement and
            // moves on by one byte.
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // A sequence cut off by the end of the text fails here. For example, C3 A9 takes 0x03 from
        // the lead, then (0x03 << 6) | 0x29 = 0xE9, which passes.
        bool good = i + extra < text.size();
        for (int j = 1; good && j <= extra; ++j) {
            const unsigned char next = static_cast<unsigned char>(text[i + j]);
            if ((next & 0xC0) != 0x80)
                good = false;
            else
                ch = (ch << 6) | (next & 0x3F);
        }
        if (good && extra > 0 && (ch < least || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)))
            good = false;
        if (!good) {
            out.push_back(kReplacement);
            // On failure only the lead byte is consumed, so decoding resumes at the next byte. For
            // example, C0 80 gives two replacements.
            ++i;
            continue;
        }
        out.push_back(ch);
        i += 1 + extra;
    }
    return out;
}

std::string encode_utf8(char32_t ch)
{
    std::string out;
    if (ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF))
        ch = kReplacement;
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (ch >> 18));
        out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
    return out;
}

std::string describe_char(char32_t ch)
{
    // Control characters, U+FFFD, surrogates and out-of-range values are shown as a code point,
    // such as U+0009 for a tab. Every other character is quoted.
    const bool control = ch < 0x20 || (ch >= 0x7F && ch < 0xA0);
    if (!control && ch != kReplacement && ch <= 0x10FFFF && !(ch >= 0xD800 && ch <= 0xDFFF))
        return "\"" + encode_utf8(ch) + "\"";
    char number[16];
    std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(ch));
    return number;
}

} // namespace glintmark
