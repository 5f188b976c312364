#include "cli/terminaltext.h"

#include "core/glyphs.h"

#include <array>

namespace glintmark::cli {

namespace {

struct LookAlike {
    Code code;
    std::string_view text;
    std::string_view colour;
};

// One entry for each graphic glyph, in the order of its code.
constexpr std::array<LookAlike, 24> kGraphics{{
    {128, "\u258f", "36"},       // slot left
    {129, "\u2581", "36"},       // slot middle
    {130, "\u2595", "36"},       // slot right
    {131, "\u25a3", "31"},       // tile, red mark
    {132, "\u2592", "33"},       // olive tile
    {137, "\u2593", "90"},       // dark tile
    {139, "\u25a0", "32"},       // green square
    {141, "\u25ba", "37"},       // arrow right
    {144, "\u2772", "37"},       // bracket left
    {145, "\u2773", "37"},       // bracket right
    {146, "\U0001d7ce", "33"},   // gold 0
    {147, "\U0001d7cf", "33"},
    {148, "\U0001d7d0", "33"},
    {149, "\U0001d7d1", "33"},
    {150, "\U0001d7d2", "33"},
    {151, "\U0001d7d3", "33"},
    {152, "\U0001d7d4", "33"},
    {153, "\U0001d7d5", "33"},
    {154, "\U0001d7d6", "33"},   // gold 8
    {155, "\u2594", "37"},       // tile, top line
    {156, "\u25aa", "37"},       // tile, dot
    {157, "\u257a", "36"},       // bar left
    {158, "\u2501", "36"},       // bar middle
    {159, "\u2578", "36"},       // bar right
}};

constexpr std::string_view kNoPicture = "\u25a1";

const LookAlike *graphic(Code code)
{
    for (const LookAlike &g : kGraphics)
        if (g.code == code)
            return &g;
    return nullptr;
}

// The printable ASCII characters, one string_view each.
constexpr std::array<char, 128> ascii_table()
{
    std::array<char, 128> table{};
    for (int c = 0; c < 128; ++c)
        table[c] = static_cast<char>(c);
    return table;
}
constexpr std::array<char, 128> kAscii = ascii_table();

} // namespace

std::string_view look_alike(Code code)
{
    const CodePicture drawn = picture_for_code(static_cast<std::int64_t>(code));
    switch (drawn.kind) {
    case CodePicture::Kind::Blank:
        return " ";
    case CodePicture::Kind::None:
        return kNoPicture;
    case CodePicture::Kind::Glyph:
        break;
    }
    if (code < 128 && drawn.picture.set == PictureSet::Letters)
        return {&kAscii[code], 1};
    if (const LookAlike *g = graphic(code))
        return g->text;
    return kNoPicture;
}

std::string_view colour_of(Code code)
{
    if (const LookAlike *g = graphic(code))
        return g->colour;
    if (look_alike(code) == kNoPicture)
        return "2"; // faint
    return {};
}

std::string terminal_rows(const FieldCodes &codes, bool colours)
{
    std::string out;
    for (int row = 0; row < kFieldRows; ++row) {
        for (int column = 0; column < kFieldColumns; ++column) {
            const Code code = codes[cell_index(row, column)];
            const std::string_view colour = colours ? colour_of(code) : std::string_view();
            if (!colour.empty())
                out.append("\x1b[").append(colour).append("m");
            out.append(look_alike(code));
            if (!colour.empty())
                out.append("\x1b[0m");
        }
        out.push_back('\n');
    }
    return out;
}

} // namespace glintmark::cli
