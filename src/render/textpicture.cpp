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
#include <optional>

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

int columns_for(double width)
{
    return std::max(1, static_cast<int>(std::ceil(width / kTileSide - 1e-9)));
}

// The text measured at the size it is drawn at: about kOversample times the
// rows high, found from its ink at the measuring size.
struct Measure {
    QFont font;
    QRect inked; // the ink at the drawing size, from the drawing origin
    int width = 0; // the ink's width in pixels once it is `height` high
};

std::optional<Measure> measure(const QString &text, const TextFont &font, int height)
{
    const QRectF first = QFontMetricsF(font_of(font, kMeasureSize)).tightBoundingRect(text);
    if (first.isEmpty())
        return std::nullopt;
    Measure m;
    m.font = font_of(font, static_cast<int>(std::lround(kMeasureSize * kOversample * height / first.height())));
    m.inked = QFontMetrics(m.font).tightBoundingRect(text);
    if (m.inked.isEmpty())
        return std::nullopt;
    m.width = std::max(1, static_cast<int>(std::lround(static_cast<double>(m.inked.width()) * height
                                                        / m.inked.height())));
    return m;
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
    const auto m = measure(text, font, rows * kTileSide);
    return m ? columns_for(m->width) : 0;
}

RgbImage text_picture(const QString &text, const TextFont &font, int rows, int spareColumns)
{
    if (!drawable(text, rows))
        return {};
    const int height = rows * kTileSide;
    const auto m = measure(text, font, height);
    if (!m || columns_for(m->width) > kFieldColumns)
        return {};
    // Drawn large, then averaged down to exactly the rows.
    QImage image(m->inked.width(), m->inked.height(), QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        painter.setFont(m->font);
        painter.setPen(Qt::white);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.drawText(QPoint(-m->inked.left(), -m->inked.top()), text);
    }
    const auto big = picture_from_image(image).picture;
    if (!big)
        return {};
    const RgbImage ink = scale_picture(*big, m->width, height);
    const int columns = columns_for(m->width) + std::max(spareColumns, 0);
    RgbImage picture = RgbImage::black(columns * kTileSide, height);
    for (int y = 0; y < height; ++y)
        std::copy_n(ink.bytes.begin() + static_cast<std::ptrdiff_t>(ink.offset(0, y)), m->width * 3,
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
