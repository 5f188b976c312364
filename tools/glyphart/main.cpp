// Draws every glyph picture, the title and the application icon, and writes
// them as PNG files into a folder:
//
//   glintmark_glyphart OUTPUT_FOLDER [--contact-sheet FILE]
//
// The pictures are checked against the glyph table first (names, order and
// pixel sizes), so the art cannot drift from what the model expects. With
// --contact-sheet it also writes one large overview image of everything,
// enlarged, with a few sample logo lines, for looking the art over.

#include "art.h"

#include "core/glyphs.h"
#include "core/picture.h"

#include <QDir>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <string>

using namespace glyphart;
using glintmark::Picture;
using glintmark::PictureSet;

namespace {

// A rendered picture with the file name it is saved under inside the output folder.
struct NamedImage {
    QString file;
    QImage image;
};

// Pads the index to at least two digits: numbered("graphic", 3) gives graphic_03.png.
QString numbered(const char *stem, int index)
{
    return QString("%1_%2.png").arg(stem).arg(index, 2, 10, QChar('0'));
}

// Checks a drawn picture against the glyph table entry for the same slot. The art's name must
// equal glyph_name and its size must equal picture_size, so a bitmap listed out of order or drawn
// a pixel too wide stops the run with ArtError.
void expect_fit(const QImage &image, Picture picture, std::string_view art_name)
{
    const std::string_view name = glintmark::glyph_name(picture);
    if (art_name != name)
        throw ArtError("art \"" + std::string(art_name) + "\" stands where the glyph table has \""
                       + std::string(name) + "\"");
    const glintmark::PixelSize size = glintmark::picture_size(picture);
    if (image.width() != size.width || image.height() != size.height)
        throw ArtError("\"" + std::string(name) + "\" is drawn " + std::to_string(image.width())
                       + " x " + std::to_string(image.height()) + ", the glyph table wants "
                       + std::to_string(size.width) + " x " + std::to_string(size.height));
}

// Renders one bitmap, naming the picture in any complaint about it.
QImage render_named(const Bitmap &rows, const QString &file)
{
    // render's own message says only what is wrong; the rethrow puts the file name in front, as in
    // "graphic_03.png: empty bitmap".
    try {
        return render(rows);
    } catch (const ArtError &e) {
        throw ArtError(file.toStdString() + ": " + e.what());
    }
}

// Renders and checks every picture in the order it will be saved: each special glyph as a large
// and a small file, then the letters, then the title and one icon per size. Any failed check
// throws before a single file is written.
std::vector<NamedImage> draw_everything()
{
    std::vector<NamedImage> out;

    const auto &specials = special_art();
    // The art list and the glyph table must agree in count, because index k of one is checked
    // against Picture k of the other.
    if (static_cast<int>(specials.size()) != picture_count(PictureSet::Special))
        throw ArtError("wrong number of special glyphs");
    for (int k = 0; k < static_cast<int>(specials.size()); ++k) {
        const QString large_file = numbered("graphic", k);
        const QString small_file = numbered("graphic_small", k);
        QImage large = render_named(specials[k].large, large_file);
        QImage small = render_named(specials[k].small, small_file);
        // Both twins carry one name, checked against the large and the small table entry in turn.
        expect_fit(large, Picture::special(k), specials[k].name);
        expect_fit(small, Picture::smallSpecial(k), specials[k].name);
        out.push_back({large_file, large});
        out.push_back({small_file, small});
    }

    const auto &letters = letter_art();
    if (static_cast<int>(letters.size()) != picture_count(PictureSet::Letters))
        throw ArtError("wrong number of letters");
    for (int k = 0; k < static_cast<int>(letters.size()); ++k) {
        const QString file = numbered("letters_normal", k);
        QImage image = render_named(letters[k].rows, file);
        expect_fit(image, Picture::letter(k), letters[k].name);
        // Every pixel of a letter's rightmost column must be background black, or the run stops.
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(image.width() - 1, y) != palette_colour('.'))
                throw ArtError(file.toStdString() + ": the last column must stay black");
        out.push_back({file, image});
    }

    out.push_back({"title.png", draw_title()});
    for (int size : icon_sizes())
        out.push_back({QString("icon_%1.png").arg(size), draw_icon(size)});
    return out;
}

// Renders the art behind one picture id again without the name and size checks, for the contact
// sheet. Sets with no picture file give a null QImage, which the drawing loops below treat as
// nothing to draw.
QImage picture_image(Picture p)
{
    const int k = p.index;
    switch (p.set) {
    case PictureSet::Special:
        return render(special_art()[k].large);
    case PictureSet::SmallSpecial:
        return render(special_art()[k].small);
    case PictureSet::Letters:
        return render(letter_art()[k].rows);
    case PictureSet::Placeholder: // drawn by the program, not a picture file
    case PictureSet::None:
        break;
    }
    return {};
}

// An overview for looking the art over: each set on a grid, enlarged, then a
// few logo lines laid out as the logo field lays out cells (16 pixels apart).
QImage contact_sheet()
{
    // Grid steps: a letter slot is 16 pixels at zoom 4 plus 12 of gap, so 76 in all. A special
    // slot is 28 * 4 + 12 = 124.
    constexpr int kZoom = 4;
    constexpr int kPitch = 16 * kZoom + 12;
    constexpr int kPerRow = 16;
    constexpr int kSpecialPitch = 28 * kZoom + 12;
    constexpr int kSpecialsPerRow = 12;
    const QRgb backdrop = qRgb(40, 44, 60);

    // Lines of the sample logo: codes as a console would store them.
    const std::vector<std::vector<int>> lines{
        {144, 'G', 'l', 'i', 'n', 't', 'm', 'a', 'r', 'k', ' ', 'v', '1', '.', '2', 145,
         ' ', 141, ' ', 147, 146, 154, 148},
        {'T', 'h', 'e', ' ', 'q', 'u', 'i', 'c', 'k', ' ', 'b', 'r', 'o', 'w', 'n', ' ',
         'f', 'o', 'x', ' ', 'j', 'u', 'm', 'p', 's', '!'},
        {'T', 'H', 'E', ' ', 'L', 'A', 'Z', 'Y', ' ', 'D', 'O', 'G', ' ', '0', '1', '2', '3',
         '4', '5', '6', '7', '8', '9', ' ', 'O', 'Q'},
        {157, 158, 158, 159, ' ', 128, 129, 129, 130, ' ', 155, 155, 155, ' ', 156, 131, 132,
         137, 139, 139, ' ', 149, 150, 151, 152, 153},
        {'(', 'a', '+', 'b', ')', '*', '[', 'c', ']', '/', '{', 'd', '}', '\\', '<', '>', '=',
         '-', '_', ',', ';', ':', '?', '@', '#', '$', '%', '&', '^', '\''},
        {155, 155, 155, 155, 155, 155, 155, 155, 155, 155, 155, 155, 155, 155, 155, 155, 155,
         155, 155, 155, 155, 155, 155, 155, 155, 155, 155, 155, 155, 155},
    };
    constexpr int kSampleZoom = 3;
    const int sample_cols = 30;

    // Ceiling division: with 16 per row, 91 letters need (91 + 15) / 16 = 6 grid rows.
    const int letter_rows = (glintmark::kLetterCount + kPerRow - 1) / kPerRow;
    const int special_rows = (glintmark::kSpecialCount + kSpecialsPerRow - 1) / kSpecialsPerRow;
    // The widest section sets the width. Letters take 16 * 76 = 1216, specials 12 * 124 = 1488 and
    // samples 30 * 16 * 3 = 1440, so the sheet is 1488 plus 24 of margin.
    const int width = std::max({kPerRow * kPitch, kSpecialsPerRow * kSpecialPitch,
                                sample_cols * 16 * kSampleZoom})
                      + 24;
    int height = 12;
    // The special rows are counted twice, once for the large set and once for the small set below
    // it.
    height += letter_rows * kPitch + 2 * special_rows * kSpecialPitch + 24;
    height += static_cast<int>(lines.size()) * 16 * kSampleZoom + 24;
    // Room for the title at double zoom (30 rows become 60), its gap, and 256 rows for the icons.
    // blit drops anything that reaches past the sheet.
    height += 30 * 2 + 24 + 256 + 24;

    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(backdrop);
    // Enlarges an image and copies it with its top-left corner at (left, top). Pixels past the
    // right or bottom edge of the sheet are dropped.
    auto blit = [&sheet](const QImage &image, int left, int top, int zoom) {
        const QImage big = enlarge(image, zoom);
        for (int y = 0; y < big.height(); ++y)
            for (int x = 0; x < big.width(); ++x)
                if (left + x < sheet.width() && top + y < sheet.height())
                    sheet.setPixel(left + x, top + y, big.pixel(x, y));
    };

    int top = 12;
    // Letter k lands in column k % 16 and row k / 16, so letter 17 sits in the second column of
    // the second row.
    for (int k = 0; k < glintmark::kLetterCount; ++k)
        blit(picture_image(Picture::letter(k)), 12 + (k % kPerRow) * kPitch,
             top + (k / kPerRow) * kPitch, kZoom);
    top += letter_rows * kPitch + 12;
    // The small set follows the large set on the same grid pitch.
    for (PictureSet set : {PictureSet::Special, PictureSet::SmallSpecial}) {
        for (int k = 0; k < glintmark::kSpecialCount; ++k)
            blit(picture_image({set, k}), 12 + (k % kSpecialsPerRow) * kSpecialPitch,
                 top + (k / kSpecialsPerRow) * kSpecialPitch, kZoom);
        top += special_rows * kSpecialPitch;
    }
    top += 12;
    for (const auto &line : lines) {
        // Each sample line is first laid out at true size, one 16-pixel step per code, and then
        // enlarged as a whole. Codes past the 30th are not drawn.
        QImage strip(sample_cols * 16, 16, QImage::Format_RGB32);
        strip.fill(qRgb(0, 0, 0));
        for (int c = 0; c < static_cast<int>(line.size()) && c < sample_cols; ++c) {
            // code_look turns a stored code into the picture that shows it. Cells are placed 16
            // pixels apart whatever their own width, as the logo field lays them out.
            const QImage cell = picture_image(glintmark::code_look(line[c]));
            for (int y = 0; y < cell.height(); ++y)
                for (int x = 0; x < cell.width(); ++x)
                    strip.setPixel(c * 16 + x, y, cell.pixel(x, y));
        }
        blit(strip, 12, top, kSampleZoom);
        top += 16 * kSampleZoom;
    }
    top += 24;
    blit(draw_title(), 12, top, 2);
    top += 30 * 2 + 24;
    int left = 12;
    // Icons sit side by side at true size, each one 16 pixels after the previous one ends.
    for (int size : icon_sizes()) {
        blit(draw_icon(size), left, top, 1);
        left += size + 16;
    }
    return sheet;
}

} // namespace

int main(int argc, char **argv)
{
    QString folder;
    QString sheet_file;
    bool usage_error = false;
    // --contact-sheet takes the next argument, and the first argument not starting with -- becomes
    // the folder. Anything else is a usage error, including a second folder or a --contact-sheet
    // with nothing after it.
    for (int i = 1; i < argc && !usage_error; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == "--contact-sheet" && i + 1 < argc)
            sheet_file = QString::fromLocal8Bit(argv[++i]);
        else if (folder.isEmpty() && !arg.startsWith("--"))
            folder = arg;
        else
            usage_error = true;
    }
    if (usage_error || folder.isEmpty()) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [--contact-sheet FILE]\n", argv[0]);
        return 2;
    }

    try {
        // Everything is drawn and checked before the folder is created, so a failed check writes
        // nothing.
        const std::vector<NamedImage> images = draw_everything();
        if (!QDir().mkpath(folder)) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
            return 1;
        }
        for (const NamedImage &n : images) {
            const QString path = QDir(folder).filePath(n.file);
            if (!n.image.save(path, "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
        std::printf("wrote %zu pictures to %s\n", images.size(), qPrintable(folder));
        // The contact sheet is drawn only after all pictures are saved, so if it fails the run
        // returns 1 with the pictures already written.
        if (!sheet_file.isEmpty()) {
            if (!contact_sheet().save(sheet_file, "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(sheet_file));
                return 1;
            }
            std::printf("wrote contact sheet %s\n", qPrintable(sheet_file));
        }
    } catch (const ArtError &e) {
        // Any ArtError from drawing, checking or the contact sheet ends here with exit status 1,
        // where a usage error gives 2.
        std::fprintf(stderr, "glyph art: %s\n", e.what());
        return 1;
    }
    return 0;
}
