#include "render/textpicture.h"

#include "render/fontfamilies.h"
#include "render/glyphtiles.h"
#include "render/picturereader.h"
#include "render/rowhint.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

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
// Strokes are thickened until a stem is this many cells wide: a stem that
// fills its cells becomes green squares, a thinner one a fringe of signs.
constexpr double kStemCells = 1.0;
// A letter's ink left less than this share of a cell goes unnoticed: the
// next letter may start in the cell after it.
constexpr double kSliver = 0.25;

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

// A counter (the hole of o, e, a) needs a row of ground between two rows of
// strokes: the letters without ascenders read only when they have this many
// rows.
constexpr int kShortLetterRows = 3;
// How far, as a share of the x-height, a letter's top or bottom may miss
// the x-height or the baseline and still sit on it (round letters overshoot).
constexpr double kOvershoot = 0.15;

// One character of the text where it is drawn at the drawing size: its
// origin, and its ink box from the origin.
struct Piece {
    QString text;
    double x = 0;
    QRect ink;
};

// Where the text's ink lies up and down, from the baseline (y = 0, down is
// positive): its top and bottom, and the top of its short letters (those
// with no ascender, such as a, o, x) when it has any.
struct Heights {
    double top = 0;
    double bottom = 0;
    std::optional<double> shortTop;
    double baseline = 0; // the lowest bottom of the letters on the baseline (round ones overshoot it)
    bool ascends = false;  // some ink (a cap, an ascender, a dot) rises above the short letters
    bool descends = false; // some ink reaches below the baseline
    bool floats = false;   // a mark (an accent, a degree sign) lies wholly above the short letters
};

std::optional<Heights> heights_of(const QString &text, const QFont &font)
{
    const QFontMetricsF metrics(font);
    const QRectF all = metrics.tightBoundingRect(text);
    if (all.isEmpty())
        return std::nullopt;
    Heights h;
    h.top = all.top();
    h.bottom = all.bottom();
    const QRectF x = metrics.tightBoundingRect(QStringLiteral("x"));
    const double slack = kOvershoot * x.height();
    for (const QChar c : text) {
        if (!c.isLetter())
            continue;
        const QRectF ink = metrics.tightBoundingRect(QString(c));
        if (ink.isEmpty())
            continue;
        if (std::abs(ink.top() - x.top()) <= slack)
            h.shortTop = std::min(h.shortTop.value_or(ink.top()), ink.top());
        if (std::abs(ink.bottom()) <= slack)
            h.baseline = std::max(h.baseline, ink.bottom());
    }
    h.ascends = h.shortTop && h.top < *h.shortTop - slack;
    h.descends = h.bottom > slack;
    // The outline, not the metrics: a mark's tight box in the metrics runs
    // down to the baseline.
    for (const QChar c : text) {
        if (c.isLetter() || !h.shortTop)
            continue;
        QPainterPath mark;
        mark.addText(0, 0, font, QString(c));
        const QRectF ink = mark.boundingRect();
        h.floats = h.floats || (!ink.isEmpty() && ink.bottom() <= *h.shortTop);
    }
    return h;
}

// The short letters are the body of a word: when a row for the ascenders
// (and one for the descenders) would leave them too few rows for their
// counters, the ink above them goes, so caps and ascenders stand as tall as
// the short letters (a word's shapes survive that better than holes that
// fill in). A mark above the short letters would vanish with it, so then
// the ascenders keep their row.
bool drops_ascenders(const Heights &h, int rows)
{
    return h.ascends && !h.floats && rows - 1 - (h.descends ? 1 : 0) < kShortLetterRows;
}

// The text measured at the size it is drawn at: about kOversample times the
// rows high, found from its ink at the measuring size. Strokes are thickened
// so a stem fills a cell, and each character's ink starts on a cell's edge,
// as near its own place as the grid allows with a blank cell between
// letters: stems become whole cells instead of straddling two. Characters
// are placed one by one, so ligatures give way to their letters.
struct Measure {
    QFont font;
    std::vector<Piece> pieces;
    int top = 0;       // the ink's top and height at the drawing size
    int inkHeight = 0;
    int inkWidth = 0;  // at the drawing size, the pieces as placed
    int width = 0;     // the ink's width in pixels once it is `height` high
    double pen = 0;    // the outline's pen, thickening the strokes
    // The rows to put on cell edges, at the drawing size from the top of
    // the picture: the top of the short letters under a row of ascenders,
    // and the baseline over a row of descenders (both thickened).
    std::optional<double> shortTop;
    std::optional<double> baseline;
};

std::optional<Measure> measure(const QString &text, const TextFont &font, int height)
{
    const int rows = height / kTileSide;
    const auto first = heights_of(text, font_of(font, kMeasureSize));
    if (!first)
        return std::nullopt;
    const bool dropAscenders = drops_ascenders(*first, rows);
    const double firstHeight = first->bottom - (dropAscenders ? *first->shortTop : first->top);
    if (firstHeight <= 0)
        return std::nullopt;
    Measure m;
    m.font = font_of(font, static_cast<int>(std::lround(kMeasureSize * kOversample * height / firstHeight)));
    const QFontMetrics metrics(m.font);
    const QFontMetricsF exact(m.font);
    const QRect inked = metrics.tightBoundingRect(text);
    const auto drawn = heights_of(text, m.font);
    if (inked.isEmpty() || !drawn)
        return std::nullopt;
    const int inkTop = dropAscenders ? static_cast<int>(std::floor(*drawn->shortTop)) : inked.top();
    const int inkHeight = inked.bottom() + 1 - inkTop;
    // The pen that makes a stem (the ink of "l") kStemCells wide, where the
    // cell grows with the ink it thickens.
    const double stem = metrics.tightBoundingRect(QStringLiteral("l")).width();
    const double stemShare = kStemCells * kTileSide / height;
    if (stem > 0)
        m.pen = std::max(0.0, (stemShare * inkHeight - stem) / (1.0 - stemShare));
    const int grow = static_cast<int>(std::ceil(m.pen / 2));
    m.top = inkTop - grow;
    m.inkHeight = inkHeight + 2 * grow;
    if (drawn->ascends && !dropAscenders)
        m.shortTop = *drawn->shortTop - m.pen / 2 - m.top;
    if (drawn->descends)
        m.baseline = drawn->baseline + m.pen / 2 - m.top;
    // A cell's side at the drawing size.
    const double cell = static_cast<double>(kTileSide) * m.inkHeight / height;
    double shift = 0;      // how far snapping has moved the text so far
    double lastRight = 0;  // the placed ink's right edge
    for (int i = 0; i < text.size();) {
        const int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        Piece piece{text.mid(i, length), exact.horizontalAdvance(text.left(i)), {}};
        piece.ink = metrics.tightBoundingRect(piece.text);
        if (!piece.ink.isEmpty())
            piece.ink.adjust(-grow, -grow, grow, grow);
        i += length;
        if (piece.ink.isEmpty())
            continue;
        const double left = piece.x + piece.ink.left();
        if (m.pieces.empty()) {
            shift = -left;
        } else {
            // The nearest cell edge, but letters that had room between
            // them keep a whole blank cell.
            double snapped = std::round((left + shift) / cell) * cell;
            if (left + shift + 2 * grow > lastRight) // apart before the thickening
                snapped = std::max(snapped, (std::ceil(lastRight / cell - kSliver) + 1) * cell);
            shift = snapped - left;
        }
        piece.x += shift;
        lastRight = std::max(lastRight, piece.x + piece.ink.right() + 1);
        m.pieces.push_back(piece);
    }
    if (m.pieces.empty())
        return std::nullopt;
    // Out to the edge of the last cell the ink reaches, where a stem may
    // be moved onto a whole column.
    m.inkWidth = std::max(1, static_cast<int>(std::ceil(std::ceil(lastRight / cell - 1e-9) * cell)));
    m.width = std::max(1, static_cast<int>(std::lround(static_cast<double>(m.inkWidth) * height / m.inkHeight)));
    return m;
}

// The map that puts the top of the short letters and the baseline on the
// nearest edges of cells, each at least a row from the other and from the
// picture's edges, so the short letters fill whole rows.
std::vector<RowAnchor> zone_rows(const Measure &m, double cell)
{
    std::vector<RowAnchor> map{{0, 0}};
    const double height = m.inkHeight;
    for (const auto &at : {m.shortTop, m.baseline}) {
        if (!at)
            continue;
        const double to = std::round(*at / cell) * cell;
        if (to < map.back().to + cell || to > height - cell || *at <= map.back().from || *at >= height)
            continue;
        map.push_back({*at, to});
    }
    map.push_back({height, height});
    return map;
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
    // Drawn large, letter by letter, each letter's stems moved onto whole
    // columns of cells and its bars onto whole rows, then averaged down to
    // exactly the rows.
    QImage image(m->inkWidth, m->inkHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    const double cell = static_cast<double>(kTileSide) * m->inkHeight / height;
    const std::vector<RowAnchor> zones = zone_rows(*m, cell);
    for (const Piece &piece : m->pieces) {
        const int left = std::max(0, static_cast<int>(std::floor(piece.x + piece.ink.left())) - 1);
        // Room for the last stem to move out to the edge of its cell.
        const int right =
            std::min(image.width(), static_cast<int>(std::ceil(piece.x + piece.ink.right() + cell / 2)) + 2);
        if (right <= left)
            continue;
        QImage letter(right - left, image.height(), QImage::Format_RGB32);
        letter.fill(Qt::black);
        {
            QPainter painter(&letter);
            painter.setRenderHint(QPainter::Antialiasing, true);
            if (m->pen > 0)
                painter.setPen(QPen(Qt::white, m->pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            else
                painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::white);
            QPainterPath path;
            path.addText(QPointF(piece.x - left, -m->top), m->font, piece.text);
            painter.drawPath(path);
        }
        // Letters may touch: the lighter of the two wins.
        const QImage hinted =
            hint_rows(hint_columns(map_rows(letter, zones), cell, piece.x + piece.ink.left() - left), cell);
        for (int y = 0; y < image.height(); ++y) {
            const auto *from = reinterpret_cast<const QRgb *>(hinted.constScanLine(y));
            auto *to = reinterpret_cast<QRgb *>(image.scanLine(y)) + left;
            for (int x = 0; x < hinted.width(); ++x)
                to[x] = std::max(to[x], from[x]);
        }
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
