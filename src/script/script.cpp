/*
 * Turns a field of codes into console scripts of four say or say_team lines. field_bytes collects
 * each row's non-zero codes once, and assemble wraps each row in the line start for the command
 * and name form, followed by kScriptLineEnd. build_script and rebuild_scripts both go through that
 * pair. patch_scripts instead edits the four texts in place when their lengths show every row is
 * whole.
 */
#include "script/script.h"

#include "core/consolecode.h"

namespace glintmark {

std::string_view script_line_start(Command command, NameChoice name)
{
    return command == Command::Say
        ? (name == NameChoice::WithName ? std::string_view("say \"") : std::string_view("say \"\r"))
        : (name == NameChoice::WithName ? std::string_view("say_team \"") : std::string_view("say_team \"\r"));
}

const std::string &Scripts::pick(Command command, NameChoice name) const
{
    if (command == Command::Say)
        return name == NameChoice::WithName ? saysave : say_noname_save;
    return name == NameChoice::WithName ? sayteamsave : sayteam_noname_save;
}

namespace {

// The characters of one row, at most 40 bytes.
struct RowBytes {
    // Filled only up to `size`; bytes past it are never read.
    std::array<char, kFieldColumns> bytes;
    std::size_t size = 0;
    std::string_view view() const { return {bytes.data(), size}; }
};

using FieldBytes = std::array<RowBytes, kFieldRows>;

FieldBytes field_bytes(const FieldCodes &codes)
{
    FieldBytes rows;
    for (int row = 0; row < kFieldRows; ++row) {
        RowBytes &r = rows[row];
        for (int column = 0; column < kFieldColumns; ++column) {
            const Code code = codes[cell_index(row, column)];
            // Code 0 is dropped, so its row gets shorter and every later code in it moves one byte
            // left.
            if (code != 0)
                r.bytes[r.size++] = static_cast<char>(code);
        }
    }
    return rows;
}

void assemble(std::string &out, const FieldBytes &rows, Command command, NameChoice name)
{
    const std::string_view start = script_line_start(command, name);
    // Cleared first so a reused string holds only the new script.
    out.clear();
    // Room for four rows at their longest: the line start, 40 codes and the 3 bytes of
    // kScriptLineEnd.
    out.reserve(4 * (start.size() + kFieldColumns + 3));
    for (const RowBytes &row : rows) {
        out.append(start);
        out.append(row.view());
        out.append(kScriptLineEnd);
    }
}

} // namespace

void build_script_into(std::string &out, const FieldCodes &codes, Command command, NameChoice name)
{
    assemble(out, field_bytes(codes), command, name);
}

std::string build_script(const FieldCodes &codes, Command command, NameChoice name)
{
    std::string out;
    build_script_into(out, codes, command, name);
    return out;
}

void rebuild_scripts(const FieldCodes &codes, Scripts &scripts)
{
    // Each cell is read once; the four texts share the rows.
    const FieldBytes rows = field_bytes(codes);
    assemble(scripts.saysave, rows, Command::Say, NameChoice::WithName);
    assemble(scripts.sayteamsave, rows, Command::SayTeam, NameChoice::WithName);
    assemble(scripts.say_noname_save, rows, Command::Say, NameChoice::WithoutName);
    assemble(scripts.sayteam_noname_save, rows, Command::SayTeam, NameChoice::WithoutName);
}

bool patch_scripts(Scripts &scripts, int k, Code code)
{
    if (code == 0 || !is_field_cell(k))
        return false;
    // The prefix lengths match script_line_start: 5 for say and the quote, 10 for say_team, and
    // one more each with the CR.
    struct Text {
        std::string *text;
        std::size_t prefix; // the command, a blank, the quote and perhaps a CR
    };
    const Text texts[] = {{&scripts.saysave, 5},
                          {&scripts.sayteamsave, 10},
                          {&scripts.say_noname_save, 6},
                          {&scripts.sayteam_noname_save, 11}};
    // Whole rows only: a row shortened by a code 0 moves every byte after it.
    for (const Text &t : texts) {
        // A text is whole only at 4 × (prefix + 40 + 3) bytes, e.g. 4 × 48 = 192 for saysave. All
        // four are checked before any byte is written, so a false return leaves them untouched.
        if (t.text->size() != kFieldRows * (t.prefix + kFieldColumns + 3))
            return false;
    }
    const std::size_t row = static_cast<std::size_t>(row_of(k));
    const std::size_t column = static_cast<std::size_t>(column_of(k));
    // Example: the cell at row 1, column 2 of saysave sits at 1 × 48 + 5 + 2 = 55.
    for (const Text &t : texts)
        (*t.text)[row * (t.prefix + kFieldColumns + 3) + t.prefix + column] = static_cast<char>(code);
    return true;
}

Scripts blank_scripts()
{
    Scripts scripts;
    rebuild_scripts(blank_field_codes(), scripts);
    return scripts;
}

std::string script_code_refusal(int line, int column, Code code)
{
    const std::string refusal = console_code_refusal(code);
    if (refusal.empty())
        return {};
    // The line and column are written as given, so callers pass them counted from 1.
    return "Line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + refusal + ".";
}

} // namespace glintmark
