// TEMPORARY: see bigtextlocal.h.
#include "cli/bigtextlocal.h"

#ifdef GLINTMARK_LOCAL_BIGTEXT

#include <algorithm>
#include <cctype>
#include <vector>

namespace glintmark {

namespace {

// One character of UTF-8 text (a stray byte counts as one).
std::vector<std::string_view> characters(std::string_view text)
{
    // A lead byte of 0xc0 or more takes every continuation byte (top bits 10) that follows it. Any
    // other byte stands alone, including a stray continuation byte. For "é!" this gives two views:
    // the two bytes of é, then "!".
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t n = 1;
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xc0) == 0x80
               && static_cast<unsigned char>(text[i]) >= 0xc0)
            ++n;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

// An exact name match wins, so a library holding both cases keeps them apart. Only a one-byte
// ASCII letter falls back to the other case. The pointer points into library and is null when
// neither form matches.
const Predef *find(std::span<const Predef> library, std::string_view name)
{
    for (const Predef &p : library)
        if (p.name == name)
            return &p;
    if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0]))) {
        const char c = name[0];
        const char other = std::islower(static_cast<unsigned char>(c))
            ? static_cast<char>(std::toupper(static_cast<unsigned char>(c)))
            : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const Predef &p : library)
            if (p.name.size() == 1 && p.name[0] == other)
                return &p;
    }
    return nullptr;
}

} // namespace

BigTextResult lay_out_big_text(std::string_view text, std::span<const Predef> library,
                               const FieldCodes &over, const BigTextOptions &options)
{
    BigTextResult result;
    result.codes = over;
    struct Item {
        const Predef *predef = nullptr; // nothing for a blank
        int advance = 0;
    };
    std::vector<Item> items;
    int total = 0;
    // The first pass only measures, so a missing character or an overlong text is refused before
    // any cell of the result is changed from over.
    for (std::string_view c : characters(text)) {
        Item item;
        if (c == " ") {
            // A blank advances by options.space and adds no gap. A character advances by its width
            // plus options.gap.
            item.advance = options.space;
        } else {
            item.predef = find(library, c);
            if (!item.predef) {
                result.error = "there is no predefined character \"" + std::string(c) + "\"";
                return result;
            }
            item.advance = item.predef->width + options.gap;
        }
        items.push_back(item);
        total += item.advance;
    }
    // The gap after the last character is no part of the text.
    if (!items.empty() && items.back().predef)
        total -= options.gap;
    result.used_columns = total;
    // Example: two characters 5 wide with gap 1 advance 6 + 6 = 12, less the trailing gap gives
    // 11, so centring starts at (40 - 11) / 2 = 14. A total wider than the field makes the centred
    // start negative, which the check below refuses.
    const int start = options.centre ? (kFieldColumns - total) / 2 : options.start_column;
    if (total > kFieldColumns || start < 0 || start + total > kFieldColumns) {
        // The message clamps a negative start to 0, so it always names a column inside the field.
        result.error = "the text is " + std::to_string(total) + " columns wide and does not fit in "
            + std::to_string(kFieldColumns - std::max(start, 0)) + " from column "
            + std::to_string(std::max(start, 0));
        return result;
    }
    int column = start;
    // A blank writes nothing, so the cells under it keep over's codes. Rows past the field's
    // bottom are dropped from each character.
    for (const Item &item : items) {
        if (item.predef) {
            const Predef &p = *item.predef;
            for (int r = 0; r < p.height && r < kFieldRows; ++r)
                for (int c = 0; c < p.width; ++c)
                    result.codes[cell_index(r, column + c)] = p.at(r, c);
        }
        column += item.advance;
    }
    result.ok = true;
    return result;
}

} // namespace glintmark

#endif
