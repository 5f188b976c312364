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

// The look-alike of a small special picture, found by the code its palette
// position gives.
const LookAlike *graphic(Picture picture)
{
    if (picture.set != PictureSet::SmallSpecial)
        return nullptr;
    static const GlyphCodes codes = make_glyph_codes();
    const int code = codes[picture.index];
    for (const LookAlike &g : kGraphics)
        if (g.code == code)
            return &g;
    return nullptr;
}

} // namespace

std::string_view look_alike(Code code)
{
    const Picture picture = code_look(code);
    if (picture.isEmpty())
        return " ";
    if (picture.set == PictureSet::Letters)
        return glyph_name(picture); // the character the picture shows
    if (const LookAlike *g = graphic(picture))
        return g->text;
    return kNoPicture;
}

std::string_view colour_of(Code code)
{
    const Picture picture = code_look(code);
    if (const LookAlike *g = graphic(picture))
        return g->colour;
    if (picture.set == PictureSet::Placeholder)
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
