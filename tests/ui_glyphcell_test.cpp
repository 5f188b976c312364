// A glyph cell's picture below 1x: drawn at its own pixels, centred, so no
// row or column of the glyph is dropped; what the cell cannot hold is its
// blank margin.

#include "core/glyphs.h"
#include "render/artwork.h"
#include "render/picturecache.h"
#include "ui/captionframe.h"
#include "ui/cellarray.h"
#include "ui/controls.h"
#include "ui/glyphcell.h"
#include "ui/voradlogo.h"

#include <QImage>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace glintmark;
using namespace glintmark::ui;

namespace {

struct Small {
    double zoom;
    char glyph;
    bool allInk; // the cell is large enough for the glyph's ink
};

class GlyphCellZoomTest : public ::testing::TestWithParam<Small> {};

} // namespace

TEST_P(GlyphCellZoomTest, BelowOneTheGlyphKeepsEveryPixelItsCellShows)
{
    const Small c = GetParam();
    QWidget parent;
    setZoom(&parent, c.zoom);
    CellLook look;
    look.border = false;
    show_picture(look, code_look(static_cast<unsigned char>(c.glyph)));
    auto *cell = new GlyphCell(0, &parent);
    cell->setLook(look);
    setZoom(&parent, c.zoom);
    const QImage glyph = render::PictureCache::image(look.picture).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(glyph.isNull());
    ASSERT_LT(cell->width(), glyph.width()) << "the cell must be smaller than its picture";

    const QImage shown = cell->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Centred: the cell shows the picture's middle, pixel for pixel.
    const int dx = (glyph.width() - shown.width() + 1) / 2;
    const int dy = (glyph.height() - shown.height() + 1) / 2;
    int ink = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb want = glyph.pixel(x + dx, y + dy);
            ASSERT_EQ(shown.pixel(x, y), want) << c.glyph << " at " << c.zoom << ": " << x << "," << y;
            ink += qGreen(want) > 128;
        }
    }
    // Down to about 0.86x the glyph's ink is all there: none of it lay in
    // the margin left out.
    if (!c.allInk)
        return;
    int allInk = 0;
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
            allInk += qGreen(glyph.pixel(x, y)) > 128;
    EXPECT_EQ(ink, allInk) << c.glyph << " at " << c.zoom;
}

// "a" read "m", "$" read "h" and "8" read "3" when rows were dropped.
INSTANTIATE_TEST_SUITE_P(Factors, GlyphCellZoomTest,
                         ::testing::Values(Small{0.9, 'a', true}, Small{0.93, '$', false}, Small{0.86, '8', true},
                                           Small{0.93, 'M', true}, Small{0.75, '8', false},
                                           Small{0.5, 'a', false}));

// A cell draws the picture cache's own image, and the title cell the packed
// title: no cell keeps pixels of its own.
TEST(GlyphCellPicture, DrawsThePackedPicturesWithoutACopy)
{
    QWidget parent;
    auto *cell = new GlyphCell(0, &parent);
    const Picture a = Picture::letter(29);
    cell->setLook({a, false, 210, 210});
    EXPECT_TRUE(cell->image().isNull()) << "taken before the cell is first drawn";
    const QImage shown = cell->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage glyph = render::PictureCache::image(a);
    ASSERT_FALSE(cell->image().isNull());
    EXPECT_EQ(cell->image().constBits(), glyph.constBits());
    EXPECT_EQ(shown.copy(QRect(QPoint(0, 0), glyph.size())), glyph);

    const VoradLogo logo(&parent);
    const QImage title = render::artwork_image("title");
    ASSERT_FALSE(title.isNull());
    EXPECT_EQ(logo.Image67->image().constBits(), title.constBits());
    EXPECT_EQ(logo.Image67->grab().toImage().convertToFormat(QImage::Format_RGB32), title);
}

// The members of an array share one click handler: a left click released
// inside a member reaches it with the member's index, also after the array
// was moved; a right click, or a press released outside, does not.
TEST(CellArray, AClickOnAMemberReachesTheArraysHandlerWithItsIndex)
{
    QWidget parent;
    parent.resize(400, 100);
    std::vector<int> heard;
    CellArray array(&parent, QStringLiteral("cells"), 5, 3, [](int k) { return QPoint(240 * (k - 5), 0); });
    array.onClick([&heard](int k) { heard.push_back(k); });
    const CellArray moved = std::move(array);
    QTest::mouseClick(moved.at(6), Qt::LeftButton);
    QTest::mouseClick(moved.at(7), Qt::RightButton);
    QTest::mousePress(moved.at(5), Qt::LeftButton);
    QTest::mouseRelease(moved.at(5), Qt::LeftButton, {}, QPoint(-4, -4));
    QTest::mouseClick(moved.at(5), Qt::LeftButton);
    EXPECT_EQ(heard, (std::vector<int>{6, 5}));
}

// The thin line around a cell is one pixel on each edge of what the cell
// shows, at every zoom and where a widened neighbour narrows it, and nothing
// of it falls inside or beyond.
TEST(GlyphCellBorder, IsOnePixelOnEachEdgeOfWhatTheCellShows)
{
    struct Case {
        double zoom;
        int shownTwips; // 0: the whole cell
    };
    for (const Case c : {Case{1, 0}, Case{1.5, 0}, Case{2, 0}, Case{1.37, 0}, Case{1, 150}, Case{2, 150}}) {
        QWidget parent;
        setZoom(&parent, c.zoom);
        auto *cell = new GlyphCell(0, &parent);
        setZoom(&parent, c.zoom);
        cell->setShownWidth(c.shownTwips);
        ASSERT_TRUE(cell->hasBorder());
        const QRect ring = cell->shownRect();
        const QImage shown = cell->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), cell->size());
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const bool onRing = ring.contains(x, y)
                                    && (x == ring.left() || x == ring.right() || y == ring.top() || y == ring.bottom());
                EXPECT_EQ(shown.pixel(x, y) == colour::grey.rgb(), onRing)
                    << c.zoom << "x, shown " << c.shownTwips << ": " << x << "," << y;
            }
        }
    }
}

// A group's frame: the same one-pixel line just inside its edges, below the
// caption's middle where it has one, and broken by the caption.
TEST(CaptionFrameOutline, RunsJustInsideTheFramesEdges)
{
    for (const QString caption : {QString(), QStringLiteral("Logo Field")}) {
        CaptionFrame frame("Frame9", caption, colour::green, colour::black, nullptr);
        frame.resize(180, 60);
        const int lineTop = caption.isEmpty() ? 0 : frame.fontMetrics().height() / 2;
        const QRect ring(0, lineTop, frame.width(), frame.height() - lineTop);
        const QImage shown = frame.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const auto grey = [&shown](int x, int y) { return shown.pixel(x, y) == colour::grey.rgb(); };
        for (int y = ring.top(); y <= ring.bottom(); ++y) {
            EXPECT_TRUE(grey(ring.left(), y)) << y;
            EXPECT_TRUE(grey(ring.right(), y)) << y;
            for (int x = ring.left() + 1; x < ring.right(); ++x) {
                if (y != ring.top())
                    EXPECT_EQ(grey(x, y), y == ring.bottom()) << x << "," << y;
            }
        }
        // The top line runs left of the caption and right of it, not through it.
        EXPECT_TRUE(grey(3, ring.top()));
        EXPECT_TRUE(grey(ring.right() - 1, ring.top()));
        EXPECT_EQ(grey(20, ring.top()), caption.isEmpty());
    }
}
