#include "core/glyphmatcher.h"

#include "core/glyphs.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <map>

namespace glintmark {

namespace {

// Values per glyph in the matching tables: a tile's 588, padded with zeros so
// the dot products run in whole vectors.
constexpr int kLane = 592;
constexpr int kCellValues = kTileBytes;
constexpr int kRowValues = kTileSide * 3;
static_assert(kLane >= kCellValues && kLane % 16 == 0);

bool allowed(Code code, GlyphChoice choice)
{
    if (code == kBlankCode || choice == GlyphChoice::All)
        return true;
    const PictureSet set = picture_for_code(code).picture.set;
    return choice == GlyphChoice::Letters ? set == PictureSet::Letters
                                          : set == PictureSet::SmallSpecial;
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
    int width = 0; // in pixels, padding included
    int height = 0;
    std::vector<std::int16_t> values;
    std::vector<std::int64_t> squares; // (width + 1) x (height + 1), summed area

    explicit Padded(const RgbImage &picture)
        : width(picture.width + kMaxShift), height(picture.height + kMaxShift),
          values(static_cast<std::size_t>(width) * height * 3, 0),
          squares(static_cast<std::size_t>(width + 1) * (height + 1), 0)
    {
        for (int y = 0; y < picture.height; ++y) {
            const std::uint8_t *from = picture.bytes.data() + picture.offset(0, y);
            std::int16_t *to = values.data() + at(kMaxShift, y + kMaxShift);
            for (int i = 0; i < picture.width * 3; ++i)
                to[i] = from[i];
        }
        for (int y = 0; y < height; ++y) {
            std::int64_t row = 0;
            for (int x = 0; x < width; ++x) {
                const std::int16_t *p = values.data() + at(x, y);
                row += p[0] * p[0] + p[1] * p[1] + p[2] * p[2];
                squares[sum_at(x + 1, y + 1)] = squares[sum_at(x + 1, y)] + row;
            }
        }
    }

    std::size_t at(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * 3; }
    std::size_t sum_at(int x, int y) const { return static_cast<std::size_t>(y) * (width + 1) + x; }

    std::int64_t energy(int left, int top) const
    {
        const int right = left + kTileSide;
        const int bottom = top + kTileSide;
        return squares[sum_at(right, bottom)] - squares[sum_at(left, bottom)]
               - squares[sum_at(right, top)] + squares[sum_at(left, top)];
    }

    void copy_cell(int left, int top, std::int16_t *to) const
    {
        for (int y = 0; y < kTileSide; ++y)
            std::memcpy(to + y * kRowValues, values.data() + at(left, top + y),
                        kRowValues * sizeof(std::int16_t));
    }
};

} // namespace

std::vector<Code> glyph_picture_codes()
{
    std::vector<Code> codes;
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
    static const std::array<std::uint8_t, kTileBytes> kBlack{};
    byCode[kBlankCode] = &kBlack;
    for (const GlyphTile &tile : tiles) {
        if (picture_for_code(tile.code).kind == CodePicture::Kind::Glyph)
            byCode.try_emplace(tile.code, &tile.rgb);
    }
    const GlyphChoice choices[] = {GlyphChoice::All, GlyphChoice::Letters, GlyphChoice::Specials};
    for (const GlyphChoice choice : choices) {
        Candidates &table = tables_[static_cast<int>(choice)];
        std::vector<const std::array<std::uint8_t, kTileBytes> *> kept;
        for (const auto &[code, rgb] : byCode) {
            if (!allowed(code, choice))
                continue;
            if (std::any_of(kept.begin(), kept.end(), [rgb = rgb](const auto *k) { return *k == *rgb; }))
                continue;
            kept.push_back(rgb);
            table.codes.push_back(code);
            std::int32_t energy = 0;
            for (int i = 0; i < kLane; ++i) {
                const std::int16_t v = i < kCellValues ? (*rgb)[i] : 0;
                table.values.push_back(v);
                energy += v * v;
            }
            if (energy == 0)
                table.blank = static_cast<int>(table.codes.size()) - 1;
            table.energy.push_back(energy);
        }
    }
}

const GlyphMatcher::Candidates &GlyphMatcher::table(GlyphChoice choice) const
{
    return tables_[static_cast<int>(choice)];
}

std::vector<Code> GlyphMatcher::candidates(GlyphChoice choice) const
{
    return table(choice).codes;
}

std::optional<LogoMatch> GlyphMatcher::match(const RgbImage &picture, const MatchOptions &options) const
{
    if (!picture.isValid() || picture.width % kTileSide != 0 || picture.height % kTileSide != 0
        || picture.width > kLogoPixelWidth || picture.height > kLogoPixelHeight)
        return std::nullopt;
    const Candidates &glyphs = table(options.glyphs);
    const int glyphCount = static_cast<int>(glyphs.codes.size());
    const int columns = picture.width / kTileSide;
    const int rows = picture.height / kTileSide;
    const int cellCount = columns * rows;
    const Padded padded(picture);

    std::vector<std::int16_t> cells(static_cast<std::size_t>(cellCount) * kLane, 0);
    std::vector<int> cellOf(cellCount);
    std::vector<std::int64_t> cellEnergy(cellCount);
    std::vector<std::int32_t> score(cellCount);
    std::vector<std::int32_t> index(cellCount);

    LogoMatch best;
    best.columns = columns;
    best.rows = rows;
    best.error = -1;
    const int lastShift = options.findPosition ? kMaxShift : 0;
    for (int down = 0; down <= lastShift; ++down) {
        for (int right = 0; right <= lastShift; ++right) {
            // Cells that are all black take the blank at no cost; only the
            // others are matched.
            int active = 0;
            for (int k = 0; k < cellCount; ++k) {
                const int left = (k % columns) * kTileSide + kMaxShift - right;
                const int top = (k / columns) * kTileSide + kMaxShift - down;
                const std::int64_t energy = padded.energy(left, top);
                if (energy == 0)
                    continue;
                padded.copy_cell(left, top, cells.data() + static_cast<std::size_t>(active) * kLane);
                cellOf[active] = k;
                cellEnergy[active] = energy;
                ++active;
            }
            best_candidates(cells.data(), active, glyphs.values.data(), glyphs.energy.data(),
                            glyphCount, score.data(), index.data());
            std::int64_t error = 0;
            for (int a = 0; a < active; ++a)
                error += cellEnergy[a] + score[a];
            if (best.error >= 0 && error >= best.error)
                continue;
            best.error = error;
            best.right = right;
            best.down = down;
            best.codes.assign(cellCount, glyphs.codes[glyphs.blank]);
            for (int a = 0; a < active; ++a)
                best.codes[cellOf[a]] = glyphs.codes[index[a]];
        }
    }
    return best;
}

} // namespace glintmark
