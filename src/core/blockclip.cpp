/*
 * Writes a Block as line-based text and reads it back. Writing puts the header, the size, then six
 * numbers per cell in row order. Reading walks the same order through Numbers: the header, the
 * size and each cell's code are checked strictly and fail the whole read, while a look that cannot
 * be shown only falls back to the look cell_for_code gives the code.
 */
#include "core/blockclip.h"

#include <charconv>
#include <sstream>

namespace glintmark {

namespace {

constexpr std::string_view kHeader = "glintmark-block 1";
constexpr int kMaxTwips = 30000;

// Whitespace-separated whole numbers; false at the first word that is not one.
class Numbers {
public:
    // Only a view is kept, so the text must outlive the Numbers.
    explicit Numbers(std::string_view text) : text_(text) {}

    bool next(long &value)
    {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\n' || text_[pos_] == '\r' || text_[pos_] == '\t'))
            ++pos_;
        if (pos_ >= text_.size())
            return false;
        const char *first = text_.data() + pos_;
        const char *last = text_.data() + text_.size();
        // from_chars accepts a leading minus; the number must end at whitespace or at the end of
        // the text, so "12x" fails, and pos_ does not move on failure.
        const auto [end, error] = std::from_chars(first, last, value);
        if (error != std::errc() || (end != last && *end != ' ' && *end != '\n' && *end != '\r' && *end != '\t'))
            return false;
        pos_ += static_cast<std::size_t>(end - first);
        return true;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

bool in(long value, long low, long high) { return value >= low && value <= high; }

} // namespace

std::string block_to_clip(const Block &block)
{
    std::ostringstream out;
    out << kHeader << '\n' << block.width << ' ' << block.height << '\n';
    for (const Cell &cell : block.cells) {
        const CellLook &look = cell.look;
        // Code and PictureSet are printed through int so they come out as numbers, not as
        // characters.
        out << int(cell.code) << ' ' << int(look.picture.set) << ' ' << look.picture.index << ' '
            << (look.border ? 1 : 0) << ' ' << look.width << ' ' << look.height << '\n';
    }
    return out.str();
}

std::optional<Block> block_from_clip(std::string_view text)
{
    const std::size_t line_end = text.find('\n');
    std::string_view first = text.substr(0, line_end);
    // A header line ending in "\r" is still accepted; text with no "\n" at all is refused.
    if (!first.empty() && first.back() == '\r')
        first.remove_suffix(1);
    if (first != kHeader || line_end == std::string_view::npos)
        return std::nullopt;
    Numbers numbers(text.substr(line_end + 1));
    long width = 0, height = 0;
    if (!numbers.next(width) || !numbers.next(height) || !in(width, 1, kFieldColumns)
        || !in(height, 1, kFieldRows))
        return std::nullopt;
    Block block;
    block.width = static_cast<int>(width);
    block.height = static_cast<int>(height);
    // At most 40 x 4 = 160 cells are read; anything after the last cell is ignored.
    for (long i = 0; i < width * height; ++i) {
        long code = 0, set = 0, index = 0, border = 0, w = 0, h = 0;
        // The four look numbers must still parse even when the look is then ignored; only the
        // code's range fails the read.
        if (!numbers.next(code) || !numbers.next(set) || !numbers.next(index) || !numbers.next(border)
            || !numbers.next(w) || !numbers.next(h) || !in(code, 0, 255))
            return std::nullopt;
        Cell cell = cell_for_code(static_cast<Code>(code));
        const bool shown = in(set, 0, static_cast<long>(PictureSet::Placeholder)) && in(border, 0, 1)
                           && in(w, 1, kMaxTwips) && in(h, 1, kMaxTwips);
        if (shown) {
            const Picture picture{static_cast<PictureSet>(set), static_cast<int>(index)};
            // Set None takes the empty picture whatever its index; any other set needs an index
            // below picture_count.
            const bool known = picture.set == PictureSet::None
                               || in(index, 0, picture_count(picture.set) - 1);
            if (known) {
                cell.look.picture = picture.set == PictureSet::None ? Picture::empty() : picture;
                cell.look.border = border == 1;
                cell.look.width = static_cast<int>(w);
                cell.look.height = static_cast<int>(h);
            }
        }
        block.cells.push_back(cell);
    }
    return block;
}

} // namespace glintmark
