#include "core/cellnumber.h"

namespace glintmark {

namespace {

constexpr std::int64_t kSaturation = 1'000'000'000'000'000; // 10^15

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isBlank(char c) { return c == ' ' || c == '\t'; }

struct Scan {
    bool found = false;     // a digit was seen
    bool negative = false;
    std::int64_t whole = 0; // saturated magnitude of the integer part
    bool fractionNonZero = false;
    std::size_t end = 0;    // index just past the number
    int firstFraction = -1; // first digit after the point, -1 if none
    bool restNonZero = false; // any non-zero fraction digit after the first
};

Scan scanNumber(std::string_view text)
{
    Scan s;
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        s.negative = text[i] == '-';
        ++i;
    }
    for (; i < text.size() && isDigit(text[i]); ++i) {
        s.found = true;
        if (s.whole < kSaturation)
            s.whole = s.whole * 10 + (text[i] - '0');
    }
    if (i < text.size() && text[i] == '.') {
        std::size_t j = i + 1;
        for (; j < text.size() && isDigit(text[j]); ++j) {
            const int d = text[j] - '0';
            if (s.firstFraction < 0)
                s.firstFraction = d;
            else if (d != 0)
                s.restNonZero = true;
            if (d != 0)
                s.fractionNonZero = true;
        }
        if (j > i + 1 || s.found) {
            s.found = s.found || j > i + 1;
            i = j;
        }
    }
    s.end = i;
    if (s.whole > kSaturation)
        s.whole = kSaturation;
    return s;
}

} // namespace

std::int64_t read_cell_number(std::string_view text)
{
    const Scan s = scanNumber(text);
    if (!s.found)
        return 0;
    std::int64_t magnitude = s.whole;
    // Decimal rounding on the digits themselves, so 0.5 steps are exact:
    // above half goes up, exactly half goes to the even neighbour.
    if (s.firstFraction > 5 || (s.firstFraction == 5 && (s.restNonZero || magnitude % 2 == 1)))
        magnitude = magnitude < kSaturation ? magnitude + 1 : kSaturation;
    return s.negative ? -magnitude : magnitude;
}

std::optional<std::int64_t> read_whole_number(std::string_view text)
{
    const Scan s = scanNumber(text);
    if (!s.found || s.fractionNonZero)
        return std::nullopt;
    for (std::size_t i = s.end; i < text.size(); ++i) {
        if (!isBlank(text[i]) && text[i] != '\r')
            return std::nullopt;
    }
    return s.negative ? -s.whole : s.whole;
}

} // namespace glintmark
