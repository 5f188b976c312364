/*
 * Turns text, or a block of glyph codes, into cells placed over a copy of the field.
 * lay_out_big_text looks up each character in the library (the exact name first, then the other
 * ASCII case) and measures the pieces and their offsets. It gathers every reason to refuse into
 * one error text, and only when there is none writes each piece's whole block from the start row.
 * lay_out_glyph_block runs the same start, width and height checks on a block that is already
 * matched, stopping at the first failure. A refused result keeps the field as given in cells.
 */
#include "predef/bigtext.h"

#include "core/letters.h"
#include "core/brush.h"

#include <algorithm>

namespace glintmark {

namespace {

// The first entry with the name wins, so a later duplicate in the library is never used; null when
// none matches.
const Predef *find_named(std::span<const Predef> library, const std::string &name)
{
    const auto found = std::find_if(library.begin(), library.end(),
                                    [&](const Predef &p) { return p.name == name; });
    return found == library.end() ? nullptr : &*found;
}

// Only ASCII letters swap case; any other character, accented letters included, comes back
// unchanged, which find_character takes as having no other case.
char32_t other_case(char32_t ch)
{
    if (ch >= U'a' && ch <= U'z')
        return ch - U'a' + U'A';
    if (ch >= U'A' && ch <= U'Z')
        return ch - U'A' + U'a';
    return ch;
}

// For U'a' the lookup tries "a", then "A"; a digit or a punctuation mark gets only the exact
// lookup.
const Predef *find_character(std::span<const Predef> library, char32_t ch)
{
    if (const Predef *exact = find_named(library, encode_utf8(ch)))
        return exact;
    const char32_t other = other_case(ch);
    return other == ch ? nullptr : find_named(library, encode_utf8(other));
}

// Zero width or height passes: such a piece writes no cells but still moves the next start on by
// its width plus the gap.
bool has_stampable_size(const Predef &p)
{
    return p.width >= 0 && p.width <= kBlockColumns && p.height >= 0 && p.height <= kBlockRows;
}

// Its offset becomes an absolute column only once centring has fixed the first column.
struct Piece {
    int offset; // from where the text starts
    const Predef *predef;
};

std::string quoted_list(const std::vector<std::string> &names)
{
    std::string out;
    for (const std::string &name : names) {
        if (!out.empty())
            out += ", ";
        out += "\"" + name + "\"";
    }
    return out;
}

// Keeps first-seen order and drops repeats, so "aa" with no "a" in the library reports it once.
void add_once(std::vector<std::string> &names, const std::string &name)
{
    if (std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(name);
}

std::string columns_text(int n)
{
    return std::to_string(n) + (n == 1 ? " column" : " columns");
}

// Why the options' start lies outside the field, or nothing.
std::string start_problem(const BigTextOptions &options)
{
    // With centre set the start column is not checked, since it is not used; the row is always
    // checked.
    if (!options.centre && (options.start_column < 0 || options.start_column >= kFieldColumns))
        return "the start column must lie in the row (0 to 39)";
    if (options.start_row < 0 || options.start_row >= kFieldRows)
        return "the start row must lie in the field (0 to 3)";
    return {};
}

// "too tall by 1 row from row 3": text of `height` rows from start_row.
std::string too_tall_text(const BigTextOptions &options, int too_tall_by)
{
    // Shown one-based: start_row 2 and a text 3 rows high over 4 rows gives "too tall by 1 row
    // from row 3".
    return "too tall by " + std::to_string(too_tall_by) + (too_tall_by == 1 ? " row" : " rows") + " from row "
           + std::to_string(options.start_row + 1);
}

} // namespace

BigTextResult lay_out_big_text(std::string_view text, std::span<const Predef> library,
                               const FieldCells &over, const BigTextOptions &options)
{
    BigTextResult result;
    result.cells = over;
    // The options are checked before anything is measured, so a bad option gives only its own
    // error, with no missing list or widths.
    if (options.gap < 0 || options.gap > 3) {
        result.error = "the gap must be 0 to 3 columns";
        return result;
    }
    if (options.space < 1 || options.space > 10) {
        result.error = "a space must be 1 to 10 columns wide";
        return result;
    }
    if (const std::string problem = start_problem(options); !problem.empty()) {
        result.error = problem;
        return result;
    }

    std::vector<Piece> pieces;
    std::vector<std::string> damaged;
    // next is where the following character would start and end is the right edge of the last one
    // placed; keeping them apart means trailing spaces and the last gap take no room.
    int next = 0;
    int end = 0;
    int height = 0;
    // With gap 1, "Hi" whose characters are 5 and 3 wide gives offsets 0 and 6, end 9 and next 10;
    // a leading space of width 3 would move both offsets on by 3.
    for (const char32_t ch : decode_utf8(text)) {
        if (ch == U' ') {
            next += options.space;
            continue;
        }
        const Predef *predef = find_character(library, ch);
        if (!predef) {
            add_once(result.missing, encode_utf8(ch));
            continue;
        }
        if (!has_stampable_size(*predef)) {
            add_once(damaged, encode_utf8(ch));
            continue;
        }
        pieces.push_back({next, predef});
        height = std::max(height, predef->height);
        end = next + predef->width;
        next = end + options.gap;
    }
    result.used_columns = end;

    // Centring a 27-column text in a 40-column row starts it at column 6; the integer halving
    // leaves an odd spare column on the right.
    const int first = options.centre ? (kFieldColumns - end) / 2 : options.start_column;
    result.too_wide_by = options.centre ? std::max(0, end - kFieldColumns)
                                        : std::max(0, first + end - kFieldColumns);
    result.too_tall_by = std::max(0, options.start_row + height - kFieldRows);

    // Every problem is collected, so one message can say both that a character is missing and that
    // the rest is too wide.
    std::vector<std::string> reasons;
    if (text.empty())
        reasons.push_back("no text");
    if (!result.missing.empty())
        reasons.push_back("no predefined character for " + quoted_list(result.missing));
    if (!damaged.empty())
        reasons.push_back("no usable size for " + quoted_list(damaged));
    if (result.too_wide_by > 0)
        reasons.push_back("too wide by " + columns_text(result.too_wide_by));
    if (result.too_tall_by > 0)
        reasons.push_back(too_tall_text(options, result.too_tall_by));
    for (const std::string &reason : reasons) {
        if (!result.error.empty())
            result.error += "; ";
        result.error += reason;
    }
    if (!reasons.empty())
        return result;

    for (const Piece &piece : pieces) {
        // The gap is never negative, so each piece starts at or after the end of the one before
        // and no two blocks overlap.
        const int column = first + piece.offset;
        for (int row = 0; row < piece.predef->height; ++row) {
            for (int j = 0; j < piece.predef->width; ++j)
                result.cells[cell_index(options.start_row + row, column + j)] =
                    stamped_cell(piece.predef->at(row, j));
        }
    }
    result.ok = true;
    return result;
}

BigTextResult lay_out_glyph_block(std::span<const Code> codes, int width, int height, const FieldCells &over,
                                  const BigTextOptions &options)
{
    BigTextResult result;
    result.cells = over;
    // Unlike lay_out_big_text, this stops at the first failure, so the error names one problem.
    if (const std::string problem = start_problem(options); !problem.empty()) {
        result.error = problem;
        return result;
    }
    if (width <= 0 || height <= 0) {
        result.error = "no text";
        return result;
    }
    result.used_columns = width;
    const int first = options.centre ? (kFieldColumns - width) / 2 : options.start_column;
    result.too_wide_by = options.centre ? std::max(0, width - kFieldColumns)
                                        : std::max(0, first + width - kFieldColumns);
    if (result.too_wide_by > 0) {
        result.error = "too wide by " + columns_text(result.too_wide_by);
        return result;
    }
    result.too_tall_by = std::max(0, options.start_row + height - kFieldRows);
    // A block taller than the whole field is not called too tall: it falls to the size error
    // below, while too_tall_by still holds the overhang.
    if (result.too_tall_by > 0 && height <= kFieldRows) {
        result.error = too_tall_text(options, result.too_tall_by);
        return result;
    }
    // The code count is checked last, so a block that is too wide or too tall is refused before
    // its codes are looked at; the product is taken in std::size_t, not int.
    if (height > kFieldRows || codes.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        result.error = "no usable size for the text";
        return result;
    }
    // Code row * width + j goes to field row start_row + row, column first + j.
    for (int row = 0; row < height; ++row) {
        for (int j = 0; j < width; ++j)
            result.cells[cell_index(options.start_row + row, first + j)] = cell_for_code(codes[row * width + j]);
    }
    result.ok = true;
    return result;
}

std::string big_text_status(const BigTextResult &result)
{
    // Also words a refused result, as used_columns is filled in before most refusals.
    return "uses " + std::to_string(result.used_columns) + " of " + std::to_string(kFieldColumns)
           + " columns";
}

} // namespace glintmark
