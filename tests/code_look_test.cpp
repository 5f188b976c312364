// One look per code on every path that draws a code from its number: the
// field, a stamp, the list preview, the editor, the logo picture and the
// terminal. The palette's apostrophe (96) shows the apostrophe picture; a
// code without a glyph shows the placeholder; the blank shows nothing.
#include "cli/terminaltext.h"
#include "core/brush.h"
#include "core/cell.h"
#include "core/glyphs.h"
#include "core/state.h"
#include "predef/predefeditor.h"
#include "predef/predeflist.h"
#include "document/charactereditor.h"
#include "predef/predeflibrary.h"
#include "render/logoimage.h"

#include "support.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace glintmark;
using namespace glintmark::testing;

namespace {

struct LookCase {
    Code code;
    Picture picture;
    std::string_view terminal;
};

const LookCase kCases[] = {
    {96, Picture::letter(8), "'"},          // what the palette's apostrophe gives
    {39, Picture::letter(8), "'"},
    {200, Picture::placeholder(), "\u25a1"}, // no glyph picture
    {7, Picture::placeholder(), "\u25a1"},
    {'A', Picture::letter(29), "A"},
    {145, Picture::smallSpecial(0), "\u2773"},
    {32, Picture::empty(), " "},
};

// The pixels a cell of the logo picture shows, 14 x 14 from its top left.
QImage cell_pixels(const QImage &logo, int column)
{
    return logo.copy(column * render::kCellPixels, 0, render::kCellPixels, render::kCellPixels);
}

// The picture as a cell draws it: cut to the cell, on black.
QImage expected_pixels(Picture picture)
{
    QImage cell(render::kCellPixels, render::kCellPixels, QImage::Format_RGB32);
    cell.fill(Qt::black);
    const QImage art = picture.set == PictureSet::Placeholder ? render::placeholder_image()
                                                              : render::picture_image(picture);
    for (int y = 0; y < std::min(art.height(), render::kCellPixels); ++y)
        for (int x = 0; x < std::min(art.width(), render::kCellPixels); ++x)
            cell.setPixel(x, y, art.pixel(x, y));
    return cell;
}

} // namespace

TEST(CodeLook, EveryDrawingPathShowsTheSamePicture)
{
    for (const LookCase &c : kCases) {
        SCOPED_TRACE(int(c.code));
        EXPECT_EQ(code_look(c.code), c.picture);
        EXPECT_EQ(cell_for_code(c.code).look.picture, c.picture);                 // field, opened files
        EXPECT_EQ(stamp_block(make_predef({{0, c.code}}, 1, 1).codes, 1, 1).looks[0].picture, c.picture);

        PredefLibrary library;
        add_entry(library, "one", make_predef({{3, c.code}}, 4, 1));
        library.select(0);
        EXPECT_EQ(library.preview().cells[3].picture, c.picture);                 // list preview
        State state;
        CharacterEditor editor;
        ASSERT_EQ(editor.startEdit(state, library), EditorStart::Started);
        EXPECT_EQ(editor.view().cells[3].picture, c.picture);                     // editor

        FieldCodes codes = blank_field_codes();
        codes[2] = c.code;
        EXPECT_EQ(cell_pixels(render::logo_image(codes), 2), expected_pixels(c.picture)); // PNG
        EXPECT_EQ(cli::look_alike(c.code), c.terminal);                           // show
    }
}
