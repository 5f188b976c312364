/*
 * Fills a cell for the stamp's code; the look gets a picture only when picture_for_code reports a
 * glyph.
 */
#include "core/stampedcell.h"

#include "core/glyphs.h"

namespace glintmark {

Cell stamped_cell(Code code)
{
    Cell cell;
    cell.code = code;
    const CodePicture drawn = picture_for_code(static_cast<std::int64_t>(code));
    if (drawn.kind == CodePicture::Kind::Glyph)
        show_picture(cell.look, drawn.picture);
    return cell;
}

} // namespace glintmark
