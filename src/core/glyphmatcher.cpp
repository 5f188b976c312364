/*
 * Matches a picture cut into tile-sized cells to glyph codes by least squared error between int16
 * feature vectors, optionally trying every shift of the picture up to kMaxShift pixels right and
 * down. Features are quantised L*a*b* (Colour) or a blurred luminance and colour-difference
 * encoding (Shape). The constructor builds, per mode and glyph choice, a table of distinct glyph
 * vectors padded to kLane values with their energies; match computes the picture's features, pads
 * them into a summed-area table, and for each shift copies the non-black cells into lanes that
 * best_candidates scores against the table. Per-thread scratch buffers carry the large arrays
 * between calls.
 */
#include "core/glyphmatcher.h"

#include "core/cielab.h"
#include "core/glyphs.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <map>

namespace glintmark {

namespace {

// Values per glyph in the matching tables: a tile's 588, padded with zeros so
// the dot products run in whole vectors.
constexpr int kLane = 592;
// Feature values per tile: one int16 for each RGB byte.
constexpr int kCellValues = kTileBytes;
// Feature values in one pixel row of a tile, three per pixel; copy_cell copies a cell this many at
// a time.
constexpr int kRowValues = kTileSide * 3;
// A lane must hold a whole tile and split into blocks of 16 values, the int16 count of a 256-bit
// vector.
static_assert(kLane >= kCellValues && kLane % 16 == 0);

// The 7 taps of a Gaussian of 1 pixel, normalised.
constexpr std::array<float, 7> kBlurTaps = [] {
    // The listed taps add to 0.9998; dividing by the sum makes them add to 1 up to float rounding,
    // so a flat area keeps its value through the blur.
    std::array<float, 7> taps{0.0044f, 0.054f, 0.242f, 0.399f, 0.242f, 0.054f, 0.0044f};
    float sum = 0;
    for (const float t : taps)
        sum += t;
    for (float &t : taps)
        t /= sum;
    return taps;
}();

// Rounded half away from zero, inline (std::lround is a library call).
std::int16_t quantised(float value)
{
    // The cast truncates toward zero, so adding or subtracting 0.5 first rounds: 2.5 gives 3, −2.5
    // gives −3, 2.4 gives 2.
    return static_cast<std::int16_t>(value < 0 ? value - 0.5f : value + 0.5f);
}

// Buffers a conversion needs, kept by each thread between conversions: a
// fresh buffer of this size is mapped and faulted in page by page, which
// costs more than the whole match.
struct Scratch {
    std::vector<float> plain, across; // the shape blur's passes; colour's L*a*b*
    MatchFeatures features;
    std::vector<std::int16_t> padded;
    std::vector<std::int64_t> squares;
    std::vector<std::int16_t> cells;
};

Scratch &scratch()
{
    // Each thread gets its own Scratch, so matches on different threads never share buffers; the
    // vectors keep their capacity, so later calls on that thread resize without reallocating when
    // the size fits.
    thread_local Scratch kept;
    return kept;
}

void colour_features(const RgbImage &picture, std::int16_t *to)
{
    const std::size_t values = picture.bytes.size();
    // The colour path reuses plain for its L*a*b* values; each call computes only one kind of
    // features, so the two uses do not clash.
    std::vector<float> &lab = scratch().plain;
    lab.resize(values);
    cie_lab_pixels(picture.bytes.data(), values / 3, lab.data());
    // Black is exactly zero, whatever the rounding.
    for (std::size_t i = 0; i < values; i += 3) {
        const std::uint8_t *p = picture.bytes.data() + i;
        // Black is tested on the bytes, so an all-black cell has features of exactly zero and
        // therefore energy 0, which match skips and gives the blank entry.
        const bool black = (p[0] | p[1] | p[2]) == 0;
        // Lightness is scaled by 8 and a*, b* by 4, doubling lightness's weight per unit: L* 50
        // becomes 400.
        to[i] = black ? 0 : quantised(8 * lab[i]);
        to[i + 1] = black ? 0 : quantised(4 * lab[i + 1]);
        to[i + 2] = black ? 0 : quantised(4 * lab[i + 2]);
    }
}

// The blur along each row, edges repeated: the row is copied with its end
// pixels repeated three times on either side, so the taps read straight on.
void blur_across(const std::vector<float> &from, std::vector<float> &to, int width, int height)
{
    const int values = 3 * width;
    // Nine spare values on each side hold three copies of the edge pixel.
    std::vector<float> wide(static_cast<std::size_t>(values) + 18);
    for (int y = 0; y < height; ++y) {
        const float *in = from.data() + static_cast<std::size_t>(y) * values;
        for (int i = 0; i < 9; ++i) {
            // i % 3 picks the channel, so both pads repeat the end pixel's R, G, B in order.
            wide[static_cast<std::size_t>(i)] = in[i % 3];
            wide[static_cast<std::size_t>(values + 9 + i)] = in[values - 3 + i % 3];
        }
        std::copy(in, in + values, wide.begin() + 9);
        float *out = to.data() + static_cast<std::size_t>(y) * values;
        for (int i = 0; i < values; ++i) {
            float sum = 0;
            // wide is offset by 9, so tap t at wide[i + 3t] is the same channel t − 3 pixels from
            // pixel i; for the first pixel, taps 0 to 2 fall in the left pad.
            for (int t = 0; t < 7; ++t)
                sum += kBlurTaps[static_cast<std::size_t>(t)] * wide[static_cast<std::size_t>(i + 3 * t)];
            out[i] = sum;
        }
    }
}

// The blur down each column, edges repeated: whole rows at a time.
void blur_down(const std::vector<float> &from, std::vector<float> &to, int width, int height)
{
    const std::size_t values = static_cast<std::size_t>(3) * width;
    for (int y = 0; y < height; ++y) {
        float *out = to.data() + y * values;
        std::fill(out, out + values, 0.0f);
        for (int t = -3; t <= 3; ++t) {
            // Rows past the top or bottom clamp to the edge row, the same edge repeat as across;
            // each output row is the weighted sum of seven whole rows.
            const float *in = from.data() + static_cast<std::size_t>(std::clamp(y + t, 0, height - 1)) * values;
            const float w = kBlurTaps[static_cast<std::size_t>(t + 3)];
            for (std::size_t i = 0; i < values; ++i)
                out[i] += w * in[i];
        }
    }
}

void shape_features(const RgbImage &picture, std::int16_t *to)
{
    const std::size_t values = picture.bytes.size();
    std::vector<float> &plain = scratch().plain;
    std::vector<float> &across = scratch().across;
    plain.resize(values);
    across.resize(values);
    for (std::size_t i = 0; i < values; i += 3) {
        const float r = linear_light(picture.bytes[i]), g = linear_light(picture.bytes[i + 1]),
                    b = linear_light(picture.bytes[i + 2]);
        // Rec. 709 luminance weights, applied to the linear-light channels.
        const float y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
        plain[i] = 1023 * y;
        // The two colour differences are halved, so in the squared error they count less than
        // luminance.
        plain[i + 1] = 1023 * (r - g) / 2;
        plain[i + 2] = 1023 * (b - y) / 2;
    }
    // The blur is separable: rows into across, then columns back into plain, which ends up holding
    // the 7 × 7 blur that is quantised.
    blur_across(plain, across, picture.width, picture.height);
    blur_down(across, plain, picture.width, picture.height);
    for (std::size_t i = 0; i < values; ++i)
        to[i] = quantised(plain[i]);
}

// For each cell, the candidate with the smallest energy - 2 x dot product (the
// error less the cell's own constant sum of squares), ties to the lower index.
// Four cells share every load of a glyph's values; the inner loops are plain
// int16 multiply-adds into int32 so the compiler turns them into vector
// multiply-adds, in an AVX2 copy where the processor has it.
__attribute__((target_clones("avx2", "default"))) void
best_candidates(const std::int16_t *__restrict cells, int cellCount,
                const std::int16_t *__restrict glyphs, const std::int32_t *__restrict energy,
                int glyphCount, std::int32_t *__restrict bestScore, std::int32_t *__restrict bestIndex)
{
    int c = 0;
    // Four cells per pass share each load of a glyph value; the loop after this one scores the
    // zero to three cells left over one at a time.
    for (; c + 4 <= cellCount; c += 4) {
        const std::int16_t *s0 = cells + static_cast<std::ptrdiff_t>(c) * kLane;
        const std::int16_t *s1 = s0 + kLane;
        const std::int16_t *s2 = s1 + kLane;
        const std::int16_t *s3 = s2 + kLane;
        std::int32_t b0 = INT32_MAX, b1 = INT32_MAX, b2 = INT32_MAX, b3 = INT32_MAX;
        std::int32_t i0 = 0, i1 = 0, i2 = 0, i3 = 0;
        for (int g = 0; g < glyphCount; ++g) {
            const std::int16_t *v = glyphs + static_cast<std::ptrdiff_t>(g) * kLane;
            std::int32_t d0 = 0, d1 = 0, d2 = 0, d3 = 0;
            for (int i = 0; i < kLane; ++i) {
                const std::int32_t x = v[i];
                d0 += s0[i] * x;
                d1 += s1[i] * x;
                d2 += s2[i] * x;
                d3 += s3[i] * x;
            }
            const std::int32_t e = energy[g];
            if (e - 2 * d0 < b0) { b0 = e - 2 * d0; i0 = g; }
            if (e - 2 * d1 < b1) { b1 = e - 2 * d1; i1 = g; }
            if (e - 2 * d2 < b2) { b2 = e - 2 * d2; i2 = g; }
            if (e - 2 * d3 < b3) { b3 = e - 2 * d3; i3 = g; }
        }
        bestScore[c] = b0; bestIndex[c] = i0;
        bestScore[c + 1] = b1; bestIndex[c + 1] = i1;
        bestScore[c + 2] = b2; bestIndex[c + 2] = i2;
        bestScore[c + 3] = b3; bestIndex[c + 3] = i3;
    }
    for (; c < cellCount; ++c) {
        const std::int16_t *s = cells + static_cast<std::ptrdiff_t>(c) * kLane;
        std::int32_t best = INT32_MAX;
        std::int32_t index = 0;
        for (int g = 0; g < glyphCount; ++g) {
            const std::int16_t *v = glyphs + static_cast<std::ptrdiff_t>(g) * kLane;
            std::int32_t d = 0;
            for (int i = 0; i < kLane; ++i)
                d += s[i] * static_cast<std::int32_t>(v[i]);
            const std::int32_t score = energy[g] - 2 * d;
            if (score < best) { best = score; index = g; }
        }
        bestScore[c] = best;
        bestIndex[c] = index;
    }
}

// The picture as int16 values with kMaxShift black pixels added above and to
// the left, so a cell of the picture moved by (right, down) is a plain window
// of it; and the running sums of squares that give each window's energy.
struct Padded {
    // Width and height include kMaxShift black columns on the left and black rows on top.
    int width = 0; // in pixels, padding included
    int height = 0;
    // Both vectors are the thread's scratch, so building a second Padded on the same thread
    // overwrites the first one's data.
    std::vector<std::int16_t> &values;
    std::vector<std::int64_t> &squares; // (width + 1) x (height + 1), summed area

    // In the thread's scratch buffers.
    explicit Padded(const MatchFeatures &picture)
        : width(picture.width + kMaxShift), height(picture.height + kMaxShift), values(scratch().padded),
          squares(scratch().squares)
    {
        values.assign(static_cast<std::size_t>(width) * height * 3, 0);
        // The summed-area table has an extra zero row and column, so sums at x = 0 or y = 0 need
        // no special case.
        squares.assign(static_cast<std::size_t>(width + 1) * (height + 1), 0);
        // Each picture row lands kMaxShift pixels right and down, leaving the zeroed padding
        // black.
        for (int y = 0; y < picture.height; ++y)
            std::memcpy(values.data() + at(kMaxShift, y + kMaxShift),
                        picture.values.data() + static_cast<std::size_t>(y) * picture.width * 3,
                        static_cast<std::size_t>(picture.width) * 3 * sizeof(std::int16_t));
        for (int y = 0; y < height; ++y) {
            std::int64_t row = 0;
            for (int x = 0; x < width; ++x) {
                const std::int16_t *p = values.data() + at(x, y);
                row += static_cast<std::int64_t>(p[0]) * p[0] + static_cast<std::int64_t>(p[1]) * p[1]
                       + static_cast<std::int64_t>(p[2]) * p[2];
                // row holds this row's squares up to x; adding the entry above gives the sum over
                // the whole rectangle above and to the left.
                squares[sum_at(x + 1, y + 1)] = squares[sum_at(x + 1, y)] + row;
            }
        }
    }

    std::size_t at(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * 3; }
    std::size_t sum_at(int x, int y) const { return static_cast<std::size_t>(y) * (width + 1) + x; }

    std::int64_t energy(int left, int top, int across = kTileSide, int down = kTileSide) const
    {
        const int right = left + across;
        const int bottom = top + down;
        // Inclusion-exclusion on four corners: the 2 × 2 block at (1, 1) is S(3, 3) − S(1, 3) −
        // S(3, 1) + S(1, 1).
        return squares[sum_at(right, bottom)] - squares[sum_at(left, bottom)]
               - squares[sum_at(right, top)] + squares[sum_at(left, top)];
    }

    void copy_cell(int left, int top, std::int16_t *to) const
    {
        // The tile's rows go into the lane back to back; the lane's tail past kCellValues is never
        // written here.
        for (int y = 0; y < kTileSide; ++y)
            std::memcpy(to + y * kRowValues, values.data() + at(left, top + y),
                        kRowValues * sizeof(std::int16_t));
    }
};

} // namespace

bool glyph_choice_allows(GlyphChoice choice, Code code)
{
    // The blank code passes every choice, so each table can offer a candidate for black cells.
    if (code == kBlankCode || choice == GlyphChoice::All)
        return true;
    const PictureSet set = picture_for_code(code).picture.set;
    switch (choice) {
    case GlyphChoice::Letters:
        return set == PictureSet::Letters;
    case GlyphChoice::Specials:
        return set == PictureSet::SmallSpecial;
    case GlyphChoice::Text:
        return set == PictureSet::Letters || code == 139;
    case GlyphChoice::Gold:
        return code >= 146 && code <= 154;
    case GlyphChoice::Grey:
        return code == 137 || code == 155 || code == 156;
    case GlyphChoice::Brown:
        return (code >= 128 && code <= 132) || (code >= 157 && code <= 159);
    case GlyphChoice::All:
        break;
    }
    return true;
}

namespace {

void compute_features(const RgbImage &picture, MatchMode mode, MatchFeatures &features)
{
    features.width = picture.width;
    features.height = picture.height;
    features.values.resize(picture.bytes.size());
    if (mode == MatchMode::Shape)
        shape_features(picture, features.values.data());
    else
        colour_features(picture, features.values.data());
}

} // namespace

MatchFeatures match_features(const RgbImage &picture, MatchMode mode)
{
    MatchFeatures features;
    // An invalid picture returns default features with nothing computed.
    if (picture.isValid())
        compute_features(picture, mode, features);
    return features;
}

std::vector<Code> glyph_picture_codes()
{
    std::vector<Code> codes;
    // All 256 codes are scanned in order, so the result lists the glyph codes ascending.
    for (int code = 0; code <= 255; ++code) {
        if (picture_for_code(code).kind == CodePicture::Kind::Glyph)
            codes.push_back(static_cast<Code>(code));
    }
    return codes;
}

GlyphMatcher::GlyphMatcher(std::span<const GlyphTile> tiles)
{
    // Code order: the lowest code of a run of identical tiles comes first
    // and stands for the rest.
    std::map<Code, const std::array<std::uint8_t, kTileBytes> *> byCode;
    // The blank code gets an all-black tile, static so its address stays valid; try_emplace keeps
    // this entry if the tiles also give the blank code, and keeps the first tile given for any
    // code.
    static const std::array<std::uint8_t, kTileBytes> kBlack{};
    byCode[kBlankCode] = &kBlack;
    for (const GlyphTile &tile : tiles) {
        if (picture_for_code(tile.code).kind == CodePicture::Kind::Glyph)
            byCode.try_emplace(tile.code, &tile.rgb);
    }
    for (int mode = 0; mode < kMatchModeCount; ++mode) {
        // Each tile in the mode's features, once.
        std::map<Code, MatchFeatures> featuresOf;
        for (const auto &entry : byCode) {
            // Each tile goes through the same feature code as a picture being matched, so
            // distances compare like with like.
            RgbImage tile = RgbImage::black(kTileSide, kTileSide);
            std::memcpy(tile.bytes.data(), entry.second->data(), kTileBytes);
            featuresOf[entry.first] = match_features(tile, static_cast<MatchMode>(mode));
        }
        for (int choice = 0; choice < kGlyphChoiceCount; ++choice) {
            Candidates &table = tables_[mode][choice];
            std::vector<const std::array<std::uint8_t, kTileBytes> *> kept;
            for (const auto &entry : byCode) {
                const Code code = entry.first;
                const auto *rgb = entry.second;
                if (!glyph_choice_allows(static_cast<GlyphChoice>(choice), code))
                    continue;
                // Duplicates are found on raw pixels among this choice's allowed codes only, so a
                // tile whose lower twin the choice forbids still gets in.
                if (std::any_of(kept.begin(), kept.end(), [rgb](const auto *k) { return *k == *rgb; }))
                    continue;
                kept.push_back(rgb);
                table.codes.push_back(code);
                const std::vector<std::int16_t> &values = featuresOf[code].values;
                std::int32_t energy = 0;
                for (int i = 0; i < kLane; ++i) {
                    // Values past the tile are zero, like the tail of each cell lane, so they add
                    // nothing to dot products or energy.
                    const std::int16_t v = i < kCellValues ? values[static_cast<std::size_t>(i)] : 0;
                    table.values.push_back(v);
                    energy += v * v;
                }
                // A zero-energy candidate becomes the table's blank, the code match gives to
                // all-black cells; if there are several, the last in code order wins.
                if (energy == 0)
                    table.blank = static_cast<int>(table.codes.size()) - 1;
                table.energy.push_back(energy);
            }
        }
    }
}

const GlyphMatcher::Candidates &GlyphMatcher::table(MatchMode mode, GlyphChoice choice) const
{
    // tables_ is indexed by the enum values, mode first.
    return tables_[static_cast<int>(mode)][static_cast<int>(choice)];
}

std::vector<Code> GlyphMatcher::candidates(GlyphChoice choice) const
{
    // Filtering and duplicate removal depend only on the pixels and the choice, not on the mode,
    // so the colour table's codes serve for both modes.
    return table(MatchMode::Colour, choice).codes;
}

std::optional<LogoMatch> GlyphMatcher::match(const RgbImage &picture, const MatchOptions &options) const
{
    // Only whole cells within the logo's pixel size are matched; any other picture gives no match.
    if (!picture.isValid() || picture.width % kTileSide != 0 || picture.height % kTileSide != 0
        || picture.width > kLogoPixelWidth || picture.height > kLogoPixelHeight)
        return std::nullopt;
    const Candidates &glyphs = table(options.mode, options.glyphs);
    const int glyphCount = static_cast<int>(glyphs.codes.size());
    const int columns = picture.width / kTileSide;
    const int rows = picture.height / kTileSide;
    const int cellCount = columns * rows;
    MatchFeatures &features = scratch().features;
    compute_features(picture, options.mode, features);
    const Padded padded(features);
    // The picture's total sum of squares, read from the padded table at the unshifted position.
    const std::int64_t wholeEnergy = padded.energy(kMaxShift, kMaxShift, picture.width, picture.height);

    std::vector<std::int16_t> &cells = scratch().cells;
    // Zeroed once per call; copy_cell rewrites only the tile part of each lane, so the padding
    // stays zero through every shift.
    cells.assign(static_cast<std::size_t>(cellCount) * kLane, 0);
    std::vector<int> cellOf(cellCount);
    std::vector<std::int64_t> cellEnergy(cellCount);
    std::vector<std::int32_t> score(cellCount);
    std::vector<std::int32_t> index(cellCount);

    LogoMatch best;
    best.columns = columns;
    best.rows = rows;
    // −1 marks that no shift has been scored yet.
    best.error = -1;
    // Without findPosition only the unshifted placement is tried; with it, up to every shift from
    // 0 to kMaxShift right and down, (kMaxShift + 1)² passes.
    const int lastShift = options.findPosition ? kMaxShift : 0;
    int lastRight = lastShift;
    int lastDown = lastShift;
    if (options.keepInk) {
        // Room between the ink and the right and bottom edges.
        for (int y = 0; y < picture.height; ++y) {
            const std::uint8_t *row = picture.bytes.data() + picture.offset(0, y);
            for (int x = picture.width - 1 - lastRight; x < picture.width; ++x) {
                if ((row[3 * x] | row[3 * x + 1] | row[3 * x + 2]) != 0) {
                    lastRight = picture.width - 1 - x;
                    break;
                }
            }
            // Rows come top to bottom, so the lowest row with ink sets the final bound: in a
            // 24-row picture with ink down to row 21, lastDown becomes at most 2.
            if (y >= picture.height - 1 - lastDown
                && std::any_of(row, row + static_cast<std::ptrdiff_t>(picture.width) * 3,
                               [](std::uint8_t v) { return v != 0; }))
                lastDown = std::min(lastDown, picture.height - 1 - y);
        }
    }
    for (int down = 0; down <= lastDown; ++down) {
        for (int right = 0; right <= lastRight; ++right) {
            // Cells that are all black take the blank at no cost; only the
            // others are matched.
            int active = 0;
            for (int k = 0; k < cellCount; ++k) {
                // A shift of (right, down) reads each window that many pixels up and left in the
                // padded picture, so the picture appears moved right and down, with black from the
                // padding filling the gap.
                const int left = (k % columns) * kTileSide + kMaxShift - right;
                const int top = (k / columns) * kTileSide + kMaxShift - down;
                const std::int64_t energy = padded.energy(left, top);
                // An all-black window costs nothing against the zero-energy blank, so it is left
                // out of the lanes.
                if (energy == 0)
                    continue;
                padded.copy_cell(left, top, cells.data() + static_cast<std::size_t>(active) * kLane);
                cellOf[active] = k;
                cellEnergy[active] = energy;
                ++active;
            }
            // Only the first active lanes are scored; score and index line up with cellOf and
            // cellEnergy.
            best_candidates(cells.data(), active, glyphs.values.data(), glyphs.energy.data(),
                            glyphCount, score.data(), index.data());
            // What the move pushed past the right and bottom edges is lost:
            // the picture's energy that is not inside the frame.
            std::int64_t error = wholeEnergy
                                 - padded.energy(kMaxShift - right, kMaxShift - down, picture.width,
                                                 picture.height);
            // Adding the cell's energy turns each score into a true squared distance: cell energy
            // 100, glyph energy 40 and dot product 30 score 40 − 60 = −20, and 100 − 20 = 80.
            for (int a = 0; a < active; ++a)
                error += cellEnergy[a] + score[a];
            // Only a strictly smaller error replaces the best, so among equal errors the first
            // shift tried, least down and then least right, is kept.
            if (best.error >= 0 && error >= best.error)
                continue;
            best.error = error;
            best.right = right;
            best.down = down;
            // Every cell starts as the table's blank entry, which the all-black cells keep, and
            // the matched cells then overwrite theirs.
            best.codes.assign(cellCount, glyphs.codes[glyphs.blank]);
            for (int a = 0; a < active; ++a)
                best.codes[cellOf[a]] = glyphs.codes[index[a]];
        }
    }
    return best;
}

} // namespace glintmark
