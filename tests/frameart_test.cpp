// The frame piece sets checked against the glyph pictures: each piece's ink
// meets its neighbours' at the edges they share, a frame's outer ends close
// it, and a set has vertical pieces exactly when its pictures join top to
// bottom.

#include "render/logoimage.h"
#include "core/framepieces.h"
#include "core/glyphs.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace glintmark;

namespace {

using Edge = std::vector<bool>;

bool is_ink(QRgb c) { return (c & 0xffffffu) != 0; }

// The ink along the four edges of a glyph picture.
struct Edges {
    Edge left, right, top, bottom;
};

Edges edges_of(const QImage &image)
{
    Edges e;
    const int w = image.width(), h = image.height();
    for (int y = 0; y < h; ++y) {
        e.left.push_back(is_ink(image.pixel(0, y)));
        e.right.push_back(is_ink(image.pixel(w - 1, y)));
    }
    for (int x = 0; x < w; ++x) {
        e.top.push_back(is_ink(image.pixel(x, 0)));
        e.bottom.push_back(is_ink(image.pixel(x, h - 1)));
    }
    return e;
}

bool touches(const Edge &edge) { return std::find(edge.begin(), edge.end(), true) != edge.end(); }
bool fills(const Edge &edge) { return std::find(edge.begin(), edge.end(), false) == edge.end(); }

// The set that draws the field's cells (small) or the palettes' (large).
Edges piece_edges(Code code, PictureSet set)
{
    const CodePicture drawn = picture_for_code(code);
    EXPECT_EQ(drawn.kind, CodePicture::Kind::Glyph) << int(code);
    const Picture picture{set, drawn.picture.index};
    const QImage image = render::picture_image(picture).convertToFormat(QImage::Format_RGB32);
    EXPECT_FALSE(image.isNull()) << int(code);
    return edges_of(image);
}

std::string describe(FrameSet set, PictureSet pictures)
{
    return std::string(frame_set_name(set)) + (pictures == PictureSet::SmallSpecial ? " (small)" : " (large)");
}

constexpr PictureSet kPictureSets[] = {PictureSet::Special, PictureSet::SmallSpecial};

// A horizontal side: its left end's ink meets the middle's, the middle meets
// itself, and the middle meets the right end; each outer end either stops
// inside its cell or closes it with a wall the height of the cell.
void expect_horizontal_side(Code leftEnd, Code middle, Code rightEnd, const std::string &what, PictureSet pictures)
{
    const Edges l = piece_edges(leftEnd, pictures), m = piece_edges(middle, pictures),
                r = piece_edges(rightEnd, pictures);
    EXPECT_TRUE(touches(m.left) && touches(m.right)) << what << ": the middle does not reach both sides";
    EXPECT_FALSE(fills(m.left)) << what << ": the middle is a tile, not a bar";
    EXPECT_EQ(l.right, m.left) << what << ": the left end does not meet the middle";
    EXPECT_EQ(m.right, m.left) << what << ": the middle does not meet itself";
    EXPECT_EQ(m.right, r.left) << what << ": the middle does not meet the right end";
    EXPECT_TRUE(!touches(l.left) || fills(l.left)) << what << ": the left end is open to the left";
    EXPECT_TRUE(!touches(r.right) || fills(r.right)) << what << ": the right end is open to the right";
}

// A vertical side: the corner meets the side piece, the side meets itself
// and the bottom corner, and the outer side is one wall.
void expect_vertical_side(Code topCorner, Code side, Code bottomCorner, bool onTheLeft, const std::string &what,
                          PictureSet pictures)
{
    const Edges t = piece_edges(topCorner, pictures), s = piece_edges(side, pictures),
                b = piece_edges(bottomCorner, pictures);
    EXPECT_TRUE(touches(s.top) && touches(s.bottom)) << what << ": the side does not reach top and bottom";
    EXPECT_EQ(t.bottom, s.top) << what << ": the top corner does not meet the side";
    EXPECT_EQ(s.bottom, s.top) << what << ": the side does not meet itself";
    EXPECT_EQ(s.bottom, b.top) << what << ": the side does not meet the bottom corner";
    EXPECT_TRUE(fills(onTheLeft ? s.left : s.right)) << what << ": the side's outer edge is no wall";
}

TEST(FrameArt, TheTopAndBottomRowsJoinFromEndToEnd)
{
    for (const PictureSet pictures : kPictureSets) {
        for (const FrameSet set : kFrameSets) {
            const FramePieces p = frame_pieces(set);
            const std::string what = describe(set, pictures);
            expect_horizontal_side(p.topLeft, p.top, p.topRight, what + " top", pictures);
            expect_horizontal_side(p.bottomLeft, p.bottom, p.bottomRight, what + " bottom", pictures);
        }
    }
}

TEST(FrameArt, ASetHasVerticalPiecesExactlyWhenItsPicturesJoinTopToBottom)
{
    for (const PictureSet pictures : kPictureSets) {
        for (const FrameSet set : kFrameSets) {
            const FramePieces p = frame_pieces(set);
            const std::string what = describe(set, pictures);
            if (p.left) {
                expect_vertical_side(p.topLeft, *p.left, p.bottomLeft, true, what + " left side", pictures);
            }
            if (p.right) {
                expect_vertical_side(p.topRight, *p.right, p.bottomRight, false, what + " right side", pictures);
            }
            // Without vertical pieces no piece of the set could stand on
            // another: none has ink on its top and its bottom edge.
            if (!p.left || !p.right) {
                for (const Code piece : {p.topLeft, p.top, p.topRight, p.bottomLeft, p.bottom, p.bottomRight}) {
                    const Edges e = piece_edges(piece, pictures);
                    EXPECT_FALSE(touches(e.top) && touches(e.bottom))
                        << what << ": piece " << int(piece) << " would join vertically, yet the set has no sides";
                }
            }
        }
    }
}

// The sets are all the glyph set offers: every special glyph that joins its
// neighbours left and right as a bar does is a middle of one of them. A bar
// has the same ink on both side edges, never the whole edge (a tile), and
// sits centred in its cell (the dark tile's shadow leaves it off-centre), so
// a frame's top and bottom rows look alike.
TEST(FrameArt, EveryBarShapedGlyphIsTheMiddleOfASet)
{
    const GlyphCodes codes = make_glyph_codes();
    for (int k = 0; k < kSpecialCount; ++k) {
        const Code code = static_cast<Code>(codes[k]);
        const Edges e = piece_edges(code, PictureSet::Special);
        const bool centred = std::equal(e.left.begin(), e.left.end(), e.left.rbegin());
        const bool barShaped = touches(e.left) && !fills(e.left) && e.left == e.right && centred;
        bool middle = false;
        for (const FrameSet set : kFrameSets)
            middle = middle || frame_pieces(set).top == code;
        EXPECT_EQ(barShaped, middle) << glyph_name(picture_for_code(code).picture) << " (" << int(code) << ")";
    }
}

} // namespace
