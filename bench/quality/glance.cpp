/*
 * Scores how a logo reads at a glance against the picture it was made from. Each image is placed
 * on a zero-padded canvas, decoded to linear light, Gaussian-blurred and converted to CIE L*a*b*
 * planes. glance tries every move of 0 to kMove pixels to find the one with the least lightness
 * difference. It then takes SSIM on lightness at the better of that move and the matcher's own,
 * and finally a mean colour difference at the winning move over the inked region. lost_ink and
 * glance_view reuse the same linear-light table and blur.
 */
#include "quality/glance.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cmath>
#include <limits>
#include <vector>

namespace glintmark::quality {

namespace {

// Moves run from 0 to kMove inclusive, 14 values on each axis; the canvas is this much wider and
// taller so that a moved picture still has room.
constexpr int kMove = 13;   // the matcher's largest move
// A blur of sigma 2 reaches ceil(3 * 2) = 6 pixels, so an 8-pixel border of zeros holds its whole
// spread around the picture.
constexpr int kMargin = 8;  // room for the blur on every side

// A float plane, zero outside.
struct Plane {
    int width = 0;
    int height = 0;
    std::vector<double> v;
    // Every value starts at zero, so canvas pixels that are never written count as black.
    Plane(int w, int h) : width(w), height(h), v(static_cast<std::size_t>(w) * h, 0.0) {}
    double &at(int x, int y) { return v[static_cast<std::size_t>(y) * width + x]; }
    double at(int x, int y) const { return v[static_cast<std::size_t>(y) * width + x]; }
};

double linear(std::uint8_t value)
{
    // Built once on first use: the sRGB decoding curve for each 8-bit value; for example, 255
    // gives 1.0 and 10 gives 0.0392 / 12.92, about 0.00304.
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            t[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return table[value];
}

std::vector<double> gaussian(double sigma)
{
    // The kernel is cut at three sigmas and normalised to sum 1: sigma 2 gives radius 6 and 13
    // taps, and sigma 1.5 gives radius 5 and 11 taps.
    const int radius = static_cast<int>(std::ceil(3 * sigma));
    std::vector<double> k(2 * radius + 1);
    double sum = 0;
    for (int i = -radius; i <= radius; ++i)
        sum += k[i + radius] = std::exp(-0.5 * i * i / (sigma * sigma));
    for (double &x : k)
        x /= sum;
    return k;
}

// Separable blur; outside the plane counts as zero when `clamp` is false,
// as the nearest edge pixel when true.
Plane blur(const Plane &in, double sigma, bool clamp)
{
    const std::vector<double> k = gaussian(sigma);
    const int r = static_cast<int>(k.size() / 2);
    Plane across(in.width, in.height), out(in.width, in.height);
    // The horizontal pass writes into `across` and the vertical pass reads it. Taps skipped
    // outside the plane are not renormalised, so unclamped edges fade toward zero.
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x) {
            double s = 0;
            for (int i = -r; i <= r; ++i) {
                int xx = x + i;
                if (xx < 0 || xx >= in.width) {
                    if (!clamp)
                        continue;
                    xx = std::clamp(xx, 0, in.width - 1);
                }
                s += k[i + r] * in.at(xx, y);
            }
            across.at(x, y) = s;
        }
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x) {
            double s = 0;
            for (int i = -r; i <= r; ++i) {
                int yy = y + i;
                if (yy < 0 || yy >= in.height) {
                    if (!clamp)
                        continue;
                    yy = std::clamp(yy, 0, in.height - 1);
                }
                s += k[i + r] * across.at(x, yy);
            }
            out.at(x, y) = s;
        }
    return out;
}

struct Lab {
    Plane l, a, b;
};

double lab_f(double t)
{
    // The CIE L*a*b* companding function: a cube root above (6/29)^3 and the linear segment below
    // it, so that pure black maps to L* 0.
    return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16) / 116;
}

// The picture on a canvas with room for every move and the blur, its top
// left at (kMargin, kMargin), blurred in linear light, then as CIE L*a*b*.
Lab canvas_lab(const RgbImage &picture, double sigma)
{
    // For example, a 560 x 56 picture gives a 589 x 85 canvas with the picture's top left at (8,
    // 8).
    const int w = picture.width + kMove + 2 * kMargin;
    const int h = picture.height + kMove + 2 * kMargin;
    std::array<Plane, 3> rgb{Plane(w, h), Plane(w, h), Plane(w, h)};
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            for (int c = 0; c < 3; ++c)
                rgb[c].at(x + kMargin, y + kMargin) = linear(picture.bytes[picture.offset(x, y) + c]);
    for (Plane &p : rgb)
        p = blur(p, sigma, false);
    Lab lab{Plane(w, h), Plane(w, h), Plane(w, h)};
    for (std::size_t i = 0; i < lab.l.v.size(); ++i) {
        const double r = rgb[0].v[i], g = rgb[1].v[i], b = rgb[2].v[i];
        // XYZ from linear sRGB, with X and Z divided by the D65 white point; Y needs no division
        // because white has Y equal to 1.
        const double fx = lab_f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
        const double fy = lab_f(0.2126 * r + 0.7152 * g + 0.0722 * b);
        const double fz = lab_f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
        lab.l.v[i] = 116 * fy - 16;
        lab.a.v[i] = 500 * (fx - fy);
        lab.b.v[i] = 200 * (fy - fz);
    }
    return lab;
}

// The region compared, in frame coordinates: where either picture has ink,
// grown by the blur, inside the frame grown by the move.
struct Region {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Ink is any pixel whose three channels do not sum to zero. The prepared picture counts at its
// moved place and the logo at its own. When neither image has ink, the whole frame grown by the
// move is compared.
Region ink_region(const RgbImage &prepared, const RgbImage &logo, int dx, int dy)
{
    int x0 = INT32_MAX, y0 = INT32_MAX, x1 = -1, y1 = -1;
    const auto take = [&](const RgbImage &p, int ox, int oy) {
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                const std::size_t o = p.offset(x, y);
                if (p.bytes[o] + p.bytes[o + 1] + p.bytes[o + 2] == 0)
                    continue;
                x0 = std::min(x0, x + ox);
                y0 = std::min(y0, y + oy);
                x1 = std::max(x1, x + ox);
                y1 = std::max(y1, y + oy);
            }
    };
    take(prepared, dx, dy);
    take(logo, 0, 0);
    const int w = prepared.width + dx, h = prepared.height + dy;
    if (x1 < 0)
        return {0, 0, w, h};
    // The bounds are grown by 4 pixels and kept inside 0 to w or 0 to h; for example, ink starting
    // at x0 = 2 gives left = max(0, -2) = 0.
    const int grow = 4;
    Region r;
    r.left = std::max(0, x0 - grow);
    r.top = std::max(0, y0 - grow);
    r.width = std::min(w, x1 + 1 + grow) - r.left;
    r.height = std::min(h, y1 + 1 + grow) - r.top;
    return r;
}

// `plane` read at (x - dx, y - dy): the picture moved right and down.
Plane crop(const Plane &plane, Region region, int dx, int dy)
{
    // Output pixel (x, y) samples the canvas at the region's corner plus the margin, less the
    // move, so the prepared picture moved by (dx, dy) lines up with the logo cropped at (0, 0).
    Plane out(region.width, region.height);
    for (int y = 0; y < region.height; ++y)
        for (int x = 0; x < region.width; ++x)
            out.at(x, y) = plane.at(x + region.left + kMargin - dx, y + region.top + kMargin - dy);
    return out;
}

// Local means, variances and covariance come from a clamped Gaussian blur of sigma 1.5. The score
// is the mean SSIM over every pixel of the region.
double ssim(const Plane &x, const Plane &y)
{
    // Lightness runs 0 to 100.
    const double c1 = (0.01 * 100) * (0.01 * 100);
    // With a lightness range of 100 this gives c1 = 1 and c2 = 9, the usual stabilisers that keep
    // flat dark areas from dividing by nearly zero.
    const double c2 = (0.03 * 100) * (0.03 * 100);
    Plane xx(x.width, x.height), yy(x.width, x.height), xy(x.width, x.height);
    for (std::size_t i = 0; i < x.v.size(); ++i) {
        xx.v[i] = x.v[i] * x.v[i];
        yy.v[i] = y.v[i] * y.v[i];
        xy.v[i] = x.v[i] * y.v[i];
    }
    const Plane mx = blur(x, 1.5, true), my = blur(y, 1.5, true);
    const Plane sxx = blur(xx, 1.5, true), syy = blur(yy, 1.5, true), sxy = blur(xy, 1.5, true);
    double sum = 0;
    for (std::size_t i = 0; i < x.v.size(); ++i) {
        const double ux = mx.v[i], uy = my.v[i];
        const double vx = sxx.v[i] - ux * ux, vy = syy.v[i] - uy * uy, cxy = sxy.v[i] - ux * uy;
        sum += ((2 * ux * uy + c1) * (2 * cxy + c2)) / ((ux * ux + uy * uy + c1) * (vx + vy + c2));
    }
    return sum / static_cast<double>(x.v.size());
}

} // namespace

Glance glance(const RgbImage &prepared, const RgbImage &logo, int matchRight, int matchDown)
{
    Glance best;
    // A default Glance, with every figure zero, comes back when either image is invalid or the two
    // sizes differ.
    if (!prepared.isValid() || !logo.isValid() || prepared.width != logo.width
        || prepared.height != logo.height)
        return best;
    const Lab p = canvas_lab(prepared, 2.0);
    const Lab q = canvas_lab(logo, 2.0);
    const int w = prepared.width, h = prepared.height;

    // The alignment where the lightness differs least, and the matcher's
    // own; SSIM at the better of the two.
    double leastDifference = std::numeric_limits<double>::max();
    int bestRight = 0, bestDown = 0;
    // This is an exhaustive search over 196 moves. Each one scores the mean squared L* difference
    // over the frame grown by that move, (w + dx) x (h + dy). A strict less-than keeps the first
    // move found on a tie, scanning rows of dy outward.
    for (int dy = 0; dy <= kMove; ++dy)
        for (int dx = 0; dx <= kMove; ++dx) {
            double d = 0;
            for (int y = 0; y < h + dy; ++y)
                for (int x = 0; x < w + dx; ++x) {
                    const double e = q.l.at(x + kMargin, y + kMargin) - p.l.at(x + kMargin - dx, y + kMargin - dy);
                    d += e * e;
                }
            d /= static_cast<double>((w + dx) * (h + dy));
            if (d < leastDifference) {
                leastDifference = d;
                bestRight = dx;
                bestDown = dy;
            }
        }
    // SSIM is not below -1, so the first candidate is always taken. Because the comparison is
    // strict, a tie keeps the least-difference move rather than the matcher's.
    best.ssim = -1;
    for (const auto &[dx, dy] : {std::pair{bestRight, bestDown}, std::pair{matchRight, matchDown}}) {
        const Region region = ink_region(prepared, logo, dx, dy);
        const double s = ssim(crop(p.l, region, dx, dy), crop(q.l, region, 0, 0));
        if (s > best.ssim) {
            best.ssim = s;
            best.right = dx;
            best.down = dy;
        }
    }

    // The colour figure uses a lighter 1-pixel blur. The mean CIE76 difference, the Euclidean
    // distance over L, a and b, is taken over the region at the chosen move.
    const Lab p1 = canvas_lab(prepared, 1.0);
    const Lab q1 = canvas_lab(logo, 1.0);
    const Region region = ink_region(prepared, logo, best.right, best.down);
    const Plane pl = crop(p1.l, region, best.right, best.down), pa = crop(p1.a, region, best.right, best.down),
                pb = crop(p1.b, region, best.right, best.down);
    const Plane ql = crop(q1.l, region, 0, 0), qa = crop(q1.a, region, 0, 0), qb = crop(q1.b, region, 0, 0);
    double sum = 0;
    for (std::size_t i = 0; i < pl.v.size(); ++i) {
        const double dl = ql.v[i] - pl.v[i], da = qa.v[i] - pa.v[i], db = qb.v[i] - pb.v[i];
        sum += std::sqrt(dl * dl + da * da + db * db);
    }
    best.deltaE = sum / (static_cast<double>(region.width) * region.height);
    return best;
}

// A pixel is lost when the move carries it past the frame; for example, with a width of 560 and
// right = 3, columns 557 to 559 are lost. The weights are the linear luminance coefficients. A
// picture with no light returns 0 rather than dividing by zero.
double lost_ink(const RgbImage &prepared, int right, int down)
{
    double all = 0, lost = 0;
    for (int y = 0; y < prepared.height; ++y)
        for (int x = 0; x < prepared.width; ++x) {
            const std::size_t o = prepared.offset(x, y);
            const double luminance = 0.2126 * linear(prepared.bytes[o]) + 0.7152 * linear(prepared.bytes[o + 1])
                                     + 0.0722 * linear(prepared.bytes[o + 2]);
            all += luminance;
            if (x + right >= prepared.width || y + down >= prepared.height)
                lost += luminance;
        }
    return all > 0 ? lost / all : 0;
}

} // namespace glintmark::quality

namespace glintmark::quality {

RgbImage glance_view(const RgbImage &picture)
{
    RgbImage out = RgbImage::black(picture.width, picture.height);
    // Each channel is decoded to linear light, blurred with zero outside, clamped to 0..1 and
    // re-encoded with the sRGB curve; a value of 1 gives 1.055 - 0.055 = 1, which is 255.
    for (int c = 0; c < 3; ++c) {
        Plane p(picture.width, picture.height);
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                p.at(x, y) = linear(picture.bytes[picture.offset(x, y) + c]);
        p = blur(p, 2.0, false);
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                const double v = std::clamp(p.at(x, y), 0.0, 1.0);
                const double s = v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
                out.bytes[out.offset(x, y) + c] = static_cast<std::uint8_t>(std::lround(s * 255));
            }
    }
    return out;
}

} // namespace glintmark::quality
