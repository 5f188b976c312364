#include "predef/pdformat.h"

#include "core/consolecode.h"

#include <cstdint>
#include <new>

namespace glintmark {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr int kMaxWidth = 10;
constexpr int kMaxHeight = 4;
constexpr int kMaxCode = 255;

// Far above any valid value, small enough that the arithmetic never wraps.
constexpr std::int64_t kSaturation = 1'000'000'000'000;

constexpr bool isBlank(char c) { return c == ' ' || c == '\t'; }
constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

// One value line, read as a whole number with blanks allowed around it.
struct LineValue {
    bool ok = false;
    std::int64_t value = 0;
    std::string_view text; // the line without its blanks, for messages
};

LineValue readLine(std::string_view line)
{
    std::size_t begin = 0;
    while (begin < line.size() && isBlank(line[begin]))
        ++begin;
    std::size_t end = line.size();
    while (end > begin && isBlank(line[end - 1]))
        --end;
    LineValue result;
    result.text = line.substr(begin, end - begin);

    std::size_t i = begin;
    bool negative = false;
    if (i < end && (line[i] == '-' || line[i] == '+')) {
        negative = line[i] == '-';
        ++i;
    }
    if (i == end)
        return result;
    std::int64_t magnitude = 0;
    for (; i < end; ++i) {
        if (!isDigit(line[i]))
            return result;
        if (magnitude < kSaturation)
            magnitude = magnitude * 10 + (line[i] - '0');
    }
    result.ok = true;
    result.value = negative ? -magnitude : magnitude;
    return result;
}

// Long or odd numbers are quoted in messages only up to a readable length.
std::string quoted(std::string_view text)
{
    constexpr std::size_t kShown = 20;
    if (text.size() <= kShown)
        return std::string(text);
    return std::string(text.substr(0, kShown)) + "...";
}

PdRead refuse(std::string why)
{
    PdRead read;
    read.error = std::move(why);
    return read;
}

PdRead parse(std::string_view bytes)
{
    // A UTF-8 byte order mark, as some text editors put first, is not part of
    // the first value.
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (bytes.substr(0, kBom.size()) == kBom)
        bytes.remove_prefix(kBom.size());
    if (bytes.empty())
        return refuse("the file is empty");

    Predef predef;
    std::size_t pos = 0;
    for (int n = 0; n < kPredefValues; ++n) {
        const int lineNumber = n + 1;
        if (pos >= bytes.size()) {
            return refuse("the file ends after line " + std::to_string(n) + ", but a predefined character needs "
                          + std::to_string(kPredefValues) + " lines of numbers");
        }
        // Only the first 42 lines are looked at; whatever follows is never read.
        const std::size_t newline = bytes.find('\n', pos);
        std::string_view line = newline == std::string_view::npos ? bytes.substr(pos) : bytes.substr(pos, newline - pos);
        pos = newline == std::string_view::npos ? bytes.size() : newline + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);

        const LineValue value = readLine(line);
        if (!value.ok) {
            if (value.text.empty())
                return refuse("line " + std::to_string(lineNumber) + " is empty, but it should hold a number");
            return refuse("line " + std::to_string(lineNumber) + " is not a whole number");
        }
        const std::string shown = quoted(value.text);
        if (n == kBlockCells) {
            if (value.value < 0 || value.value > kMaxWidth)
                return refuse("width " + shown + " is outside 0 to " + std::to_string(kMaxWidth));
        } else if (n == kBlockCells + 1) {
            if (value.value < 0 || value.value > kMaxHeight)
                return refuse("height " + shown + " is outside 0 to " + std::to_string(kMaxHeight));
        } else if (value.value < 0 || value.value > kMaxCode) {
            return refuse("the code " + shown + " on line " + std::to_string(lineNumber) + " is outside 0 to "
                          + std::to_string(kMaxCode));
        }
        if (n < kBlockCells) {
            // A code the console would misread never enters: it would carry
            // into the logo script.
            const std::string refusal = console_code_refusal(static_cast<Code>(value.value));
            if (!refusal.empty()) {
                PdRead read = refuse(refusal);
                read.line = lineNumber;
                return read;
            }
        }
        if (n < kBlockCells)
            predef.codes[n] = static_cast<Code>(value.value);
        else if (n == kBlockCells)
            predef.width = static_cast<int>(value.value);
        else
            predef.height = static_cast<int>(value.value);
    }
    PdRead read;
    read.predef = std::move(predef);
    return read;
}

} // namespace

std::string pd_bytes(const Predef &predef)
{
    std::string bytes;
    bytes.reserve(kPredefValues * 5 + 2 * kLineEnd.size());
    const auto line = [&bytes](int value) {
        bytes += std::to_string(value);
        bytes += kLineEnd;
    };
    for (const Code code : predef.codes)
        line(code);
    line(predef.width);
    line(predef.height);
    // The two empty lines that close the file.
    bytes += kLineEnd;
    bytes += kLineEnd;
    return bytes;
}

std::string pd_refusal(const PdRead &read)
{
    if (read.line <= 0)
        return read.error;
    return "line " + std::to_string(read.line) + ": " + read.error;
}

PdRead parse_pd(std::string_view bytes)
{
    try {
        return parse(bytes);
    } catch (const std::bad_alloc &) {
        // Only an allocation can fail here; the short text needs none.
        PdRead read;
        read.error = "out of memory";
        return read;
    }
}

} // namespace glintmark
