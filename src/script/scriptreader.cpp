#include "script/scriptreader.h"

#include "core/fileerror.h"
#include "core/filereader.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <vector>

namespace glintmark {

namespace {

constexpr std::string_view kSay = "say";
constexpr std::string_view kSayTeam = "say_team";

struct Line {
    Command command = Command::Say;
    std::string_view body; // the bytes between the quotes
};

ScriptRead refuse(int line, std::string why)
{
    ScriptRead read;
    read.line = line;
    read.error = line > 0 ? "Line " + std::to_string(line) + ": " + why : std::move(why);
    return read;
}

// The first word of a line, cut short and with unprintable bytes shown as
// dots, for a message.
std::string word_for_message(std::string_view text)
{
    // Stops at 20 bytes, a blank or a quote; bytes outside 33..126 turn into dots so the message
    // stays printable.
    std::size_t end = 0;
    while (end < text.size() && end < 20 && text[end] != ' ' && text[end] != '"')
        ++end;
    std::string word;
    for (char c : text.substr(0, end)) {
        const auto u = static_cast<unsigned char>(c);
        word += u >= 33 && u < 127 ? c : '.';
    }
    return word;
}

std::string too_long(std::size_t size)
{
    return "the row has " + std::to_string(size) + " characters; a row holds at most 40.";
}

// Splits one line into command and body, or says why it is no logo line.
std::string parse_line(std::string_view text, Line &line)
{
    if (text.empty())
        return "the line is empty; every row is a say or say_team command.";
    std::string_view rest;
    // The command must be followed by a blank: "sayx", or a lone "say_team" with nothing after it,
    // is refused as another command.
    if (text.starts_with(kSayTeam) && text.substr(kSayTeam.size()).starts_with(' ')) {
        line.command = Command::SayTeam;
        rest = text.substr(kSayTeam.size() + 1);
    } else if (text.starts_with(kSay) && text.substr(kSay.size()).starts_with(' ')) {
        line.command = Command::Say;
        rest = text.substr(kSay.size() + 1);
    } else {
        const std::string word = word_for_message(text);
        return word.empty() ? "the line does not start with say or say_team."
                            : "\"" + word + "\" is another command than say or say_team.";
    }
    if (!rest.starts_with('"'))
        return "the opening quote is missing after the command.";
    rest.remove_prefix(1);
    // The last quote on the line is the closing one, so quotes inside the body stay part of the
    // row: say "a"b" has the body a"b.
    const std::size_t close = rest.rfind('"');
    if (close == std::string_view::npos)
        return "the closing quote is missing.";
    // Example: say "ab"c finds its closing quote before c, one short of the end, and is refused.
    if (close + 1 != rest.size())
        return "there is text after the closing quote.";
    line.body = rest.substr(0, close);
    return {};
}

} // namespace

ScriptRead read_script(std::string_view bytes)
{
    if (bytes.size() > kScriptFileLimit)
        return refuse(0, "The file is larger than 64 KiB.");
    // Two ways a text editor spoils a script, named so they can be mended.
    if (bytes.starts_with("\xEF\xBB\xBF") || bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return refuse(1, "the file starts with a byte order mark; a logo script starts with say or say_team.");
    // With no LF anywhere, a CR before say, or a quote and CR at the very end, shows lines ended
    // by CR alone. A single line with no line end at all passes on.
    if (bytes.find('\n') == std::string_view::npos
        && (bytes.find("\rsay") != std::string_view::npos || bytes.ends_with("\"\r")))
        return refuse(1, "the lines end with a carriage return alone (CR only); a logo script's lines end "
                         "with CR LF or LF.");

    // Cut into lines at LF, each losing one CR before its LF.
    std::vector<std::string_view> texts;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t lf = bytes.find('\n', start);
        const std::size_t end = lf == std::string_view::npos ? bytes.size() : lf;
        std::string_view text = bytes.substr(start, end - start);
        // Only a line ended by LF loses its CR. A last line without an LF keeps its trailing CR,
        // which parse_line then refuses as text after the closing quote.
        if (lf != std::string_view::npos && text.ends_with('\r'))
            text.remove_suffix(1);
        texts.push_back(text);
        if (lf == std::string_view::npos)
            break;
        start = lf + 1;
    }
    // Empty lines at the end are no rows (the file ends with an extra CR LF).
    while (!texts.empty() && texts.back().empty())
        texts.pop_back();
    if (texts.empty())
        return refuse(1, "the file holds no say or say_team line.");
    // Counted after trailing empty lines are dropped; an empty line between rows is kept and
    // refused by parse_line as empty.
    if (texts.size() > static_cast<std::size_t>(kFieldRows))
        return refuse(kFieldRows + 1, "a logo script has at most 4 lines.");

    std::vector<Line> lines(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string why = parse_line(texts[i], lines[i]);
        const int number = static_cast<int>(i) + 1;
        if (!why.empty())
            return refuse(number, why);
        // Too long however it is read: only a carriage return may make 41.
        const std::size_t size = lines[i].body.size();
        // Example: a 41-byte body passes only as a CR plus 40 codes, and the length reported
        // leaves that CR out.
        if (size > kFieldColumns + 1 || (size == kFieldColumns + 1 && !lines[i].body.starts_with('\r')))
            return refuse(number, too_long(lines[i].body.starts_with('\r') ? size - 1 : size));
        if (lines[i].command != lines[0].command)
            return refuse(number, std::string("the line uses ")
                                      + (lines[i].command == Command::Say ? "say" : "say_team")
                                      + " but line 1 uses "
                                      + (lines[0].command == Command::Say ? "say." : "say_team."));
    }

    bool every_cr = true;
    bool every_full_with_cr = true;
    for (const Line &line : lines) {
        every_cr = every_cr && line.body.starts_with('\r');
        every_full_with_cr = every_full_with_cr && line.body.size() == kFieldColumns;
    }
    // A leading CR on every line means the without-name form unless every body is exactly 40
    // bytes. Four bodies of CR plus 39 codes read as a with-name script whose column 1 holds code
    // 13, while a single body of CR plus 40 codes makes the script without name.
    const bool without_name = every_cr && !every_full_with_cr;

    ScriptRead read;
    read.command = lines[0].command;
    read.name = without_name ? NameChoice::WithoutName : NameChoice::WithName;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view row = lines[i].body;
        if (without_name)
            row.remove_prefix(1);
        // A 41-byte body starting with CR in a with-name script, where not every line starts with
        // CR, still holds 41 codes and is refused here.
        if (row.size() > static_cast<std::size_t>(kFieldColumns))
            return refuse(static_cast<int>(i) + 1, too_long(row.size()));
        const int r = static_cast<int>(i);
        for (std::size_t c = 0; c < row.size(); ++c) {
            const Code code = static_cast<Code>(row[c]);
            // A code the console would misread refuses the whole script: it
            // would be written back as it came.
            std::string refusal = script_code_refusal(r + 1, static_cast<int>(c) + 1, code);
            if (!refusal.empty()) {
                // Built directly rather than with refuse, since the refusal already names its line
                // and column.
                ScriptRead refused;
                refused.line = r + 1;
                refused.error = std::move(refusal);
                return refused;
            }
            read.codes[cell_index(r, static_cast<int>(c))] = code;
        }
        // Records how many codes the row had; this loop writes no column past that length.
        read.row_lengths[r] = static_cast<int>(row.size());
    }
    read.ok = true;
    return read;
}

namespace {

std::string kind_failure(mode_t mode)
{
    // Names the file kind from a stat mode; any kind not listed gets the general message.
    if (S_ISDIR(mode))
        return "It is a folder, not a logo script.";
    if (S_ISFIFO(mode))
        return "It is a FIFO, not a logo script.";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "It is a device, not a logo script.";
    if (S_ISSOCK(mode))
        return "It is a socket, not a logo script.";
    return "It is not a regular file.";
}

} // namespace

ScriptRead read_script_file(const std::filesystem::path &path, const ReadAccessProbe &probe)
{
    // Look before opening, so that a device or FIFO is never opened.
    struct stat before {};
    if (::stat(path.c_str(), &before) != 0)
        return refuse(0, file_error_text(errno, FileAct::ReadScript));
    if (!S_ISREG(before.st_mode))
        return refuse(0, kind_failure(before.st_mode));
    if (static_cast<std::uint64_t>(before.st_size) > kScriptFileLimit)
        return refuse(0, "The file is larger than 64 KiB.");
    // A nonzero result from the probe is an error number, worded like a failed open.
    if (const int denied = probe(path); denied != 0)
        return refuse(0, file_error_text(denied, FileAct::ReadScript));

    const FileStart file = read_file_start(path, kScriptFileLimit + 1);
    if (file.error != 0)
        return refuse(0, file_error_text(file.error, FileAct::ReadScript));
    // `irregular` holds a file mode, named by kind_failure just like the check before opening.
    if (file.irregular != 0)
        return refuse(0, kind_failure(file.irregular));
    // One byte more than allowed tells a file that grew past the limit.
    if (file.bytes.size() > kScriptFileLimit)
        return refuse(0, "The file is larger than 64 KiB.");
    return read_script(file.bytes);
}

} // namespace glintmark
