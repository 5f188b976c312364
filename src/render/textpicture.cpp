#include "render/textpicture.h"

#include "render/fontfamilies.h"
#include "render/glyphtiles.h"
#include "render/picturereader.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace glintmark::render {

namespace {

// Text is drawn this many times larger than its cells and then averaged
// down, so its ink box lands on the rows exactly and its edges are smooth.
constexpr int kOversample = 4;
// The size the ink is first measured at.
constexpr int kMeasureSize = 200;

QFont font_of(const TextFont &font, int pixelSize)
{
    QFont qfont(font.family);
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    qfont.setStyleStrategy(QFont::PreferAntialias);
    qfont.setPixelSize(std::max(pixelSize, 1));
    return qfont;
}

bool drawable(const QString &text, int rows)
{
    return !text.isEmpty() && text.size() <= kTextMaxLength && rows >= kTextRowsMin && rows <= kTextRowsMax;
}

// The ink of the text at the measuring size; empty when the text has none.
QRectF measured_ink(const QString &text, const TextFont &font)
{
    return QFontMetricsF(font_of(font, kMeasureSize)).tightBoundingRect(text);
}

// The ink's width in pixels once its height is `height`.
double ink_width(const QRectF &ink, int height)
{
    return ink.width() * height / ink.height();
}

int columns_for(double width)
{
    return std::max(1, static_cast<int>(std::ceil(width / kTileSide - 1e-9)));
}

} // namespace

bool is_font_installed(const QString &family)
{
    return !family.isEmpty() && resolve_font_family(family).problem.isEmpty();
}

int text_columns(const QString &text, const TextFont &font, int rows)
{
    if (!drawable(text, rows))
        return 0;
    const QRectF ink = measured_ink(text, font);
    if (ink.isEmpty())
        return 0;
    return columns_for(ink_width(ink, rows * kTileSide));
}

RgbImage text_picture(const QString &text, const TextFont &font, int rows, int spareColumns)
{
    if (!drawable(text, rows))
        return {};
    const int height = rows * kTileSide;
    const QRectF measured = measured_ink(text, font);
    if (measured.isEmpty() || columns_for(ink_width(measured, height)) > kFieldColumns)
        return {};
    // Drawn large, at the size whose ink is about kOversample times the rows,
    // then averaged down to exactly the rows.
    const int size = static_cast<int>(std::lround(kMeasureSize * kOversample * height / measured.height()));
    const QFont qfont = font_of(font, size);
    const QRect inked = QFontMetrics(qfont).tightBoundingRect(text);
    if (inked.isEmpty())
        return {};
    QImage image(inked.width(), inked.height(), QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        painter.setFont(qfont);
        painter.setPen(Qt::white);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.drawText(QPoint(-inked.left(), -inked.top()), text);
    }
    const auto big = picture_from_image(image).picture;
    if (!big)
        return {};
    const int width = std::max(1, static_cast<int>(std::lround(static_cast<double>(inked.width()) * height
                                                                / inked.height())));
    const RgbImage ink = scale_picture(*big, width, height);
    const int columns = columns_for(width) + std::max(spareColumns, 0);
    RgbImage picture = RgbImage::black(columns * kTileSide, height);
    for (int y = 0; y < height; ++y)
        std::copy_n(ink.bytes.begin() + static_cast<std::ptrdiff_t>(ink.offset(0, y)), width * 3,
                    picture.bytes.begin() + static_cast<std::ptrdiff_t>(picture.offset(0, y)));
    return picture;
}

TextConversion convert_text_picture(const QString &text, const TextFont &font, int rows, ColourFamily colours,
                                    GlyphChoice glyphs)
{
    TextConversion made;
    TextBlock &block = made.block;
    if (text.size() > kTextMaxLength) {
        block.problem = QStringLiteral("the text is longer than %1 characters").arg(kTextMaxLength);
        return made;
    }
    // Measured first: text too wide for the field is refused before it is
    // drawn.
    block.columns = text_columns(text, font, rows);
    block.rows = rows;
    if (block.columns == 0 || block.columns > kFieldColumns)
        return made;
    // One spare black column, where it fits, lets the position search move
    // the text right without pushing its last letter out.
    const int spare = block.columns < kFieldColumns ? 1 : 0;
    const RgbImage picture = text_picture(text, font, rows, spare);
    if (!picture.isValid())
        return made;
    if (picture.width > kLogoPixelWidth) {
        // Drawn, the ink came out a column wider than measured.
        block.columns = picture.width / kTileSide - spare;
        return made;
    }
    PictureSettings settings;
    settings.colours = colours;
    const int columns = picture.width / kTileSide;
    made.prepared = prepare_picture(picture, settings, picture.width, picture.height);
    MatchOptions options;
    // Text reads in the letters and the green square even when its colours
    // are kept.
    options.glyphs = colours == ColourFamily::Keep && glyphs == GlyphChoice::All ? GlyphChoice::Text
                                                                               : glyphs_for(colours, glyphs);
    options.mode = MatchMode::Shape;
    const auto match = glyph_matcher().match(made.prepared, options);
    if (!match)
        return made;
    made.match = *match;
    // The spare column goes again when the text left it blank.
    int used = columns;
    const auto blank_column = [&](int c) {
        for (int r = 0; r < rows; ++r)
            if (match->codes[static_cast<std::size_t>(r * columns + c)] != kBlankCode)
                return false;
        return true;
    };
    while (used > block.columns && blank_column(used - 1))
        --used;
    block.columns = used;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < used; ++c)
            block.codes.push_back(match->codes[static_cast<std::size_t>(r * columns + c)]);
    return made;
}

TextBlock text_to_codes(const QString &text, const TextFont &font, int rows, ColourFamily colours,
                        GlyphChoice glyphs)
{
    return convert_text_picture(text, font, rows, colours, glyphs).block;
}

QString text_rows_advice(int rows)
{
    if (rows > kTextRowsMin)
        return {};
    return QStringLiteral("At 2 rows no arrangement of glyphs makes a word legible: the predefined "
                          "characters or plain letter glyphs read better.");
}

} // namespace glintmark::render
