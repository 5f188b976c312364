#include "script/script.h"

#include "core/cellnumber.h"

namespace glintmark {

const std::string &Scripts::pick(Command command, NameChoice name) const
{
    if (command == Command::Say)
        return name == NameChoice::WithName ? saysave : say_noname_save;
    return name == NameChoice::WithName ? sayteamsave : sayteam_noname_save;
}

int cell_byte(std::string_view cell_text)
{
    // The usual cell holds a short decimal code: read it directly.
    if (!cell_text.empty() && cell_text.size() <= 3) {
        int value = 0;
        bool digits = true;
        for (char c : cell_text) {
            if (c < '0' || c > '9') {
                digits = false;
                break;
            }
            value = value * 10 + (c - '0');
        }
        if (digits)
            return value >= 1 && value <= 255 ? value : -1;
    }
    const std::int64_t code = read_cell_number(cell_text);
    return code >= 1 && code <= 255 ? static_cast<int>(code) : -1;
}

namespace {

// The characters of one row, at most 40 bytes.
struct RowBytes {
    std::array<char, kFieldColumns> bytes;
    std::size_t size = 0;
    std::string_view view() const { return {bytes.data(), size}; }
};

using FieldBytes = std::array<RowBytes, kFieldRows>;

FieldBytes field_bytes(const LogoCells &cells)
{
    FieldBytes rows;
    for (int row = 0; row < kFieldRows; ++row) {
        RowBytes &r = rows[row];
        for (int column = 0; column < kFieldColumns; ++column) {
            const int byte = cell_byte(cells[row * kFieldColumns + column]);
            if (byte > 0)
                r.bytes[r.size++] = static_cast<char>(static_cast<unsigned char>(byte));
        }
    }
    return rows;
}

void assemble(std::string &out, const FieldBytes &rows, Command command, NameChoice name)
{
    const std::string_view start = command == Command::Say
        ? (name == NameChoice::WithName ? std::string_view("say \"") : std::string_view("say \"\r"))
        : (name == NameChoice::WithName ? std::string_view("say_team \"") : std::string_view("say_team \"\r"));
    out.clear();
    out.reserve(4 * (start.size() + kFieldColumns + 3));
    for (const RowBytes &row : rows) {
        out.append(start);
        out.append(row.view());
        out.append("\"\r\n");
    }
}

} // namespace

void build_script_into(std::string &out, const LogoCells &cells, Command command, NameChoice name)
{
    assemble(out, field_bytes(cells), command, name);
}

std::string build_script(const LogoCells &cells, Command command, NameChoice name)
{
    std::string out;
    build_script_into(out, cells, command, name);
    return out;
}

void rebuild_scripts(const LogoCells &cells, Scripts &scripts)
{
    // Each cell is read once; the four texts share the rows.
    const FieldBytes rows = field_bytes(cells);
    assemble(scripts.saysave, rows, Command::Say, NameChoice::WithName);
    assemble(scripts.sayteamsave, rows, Command::SayTeam, NameChoice::WithName);
    assemble(scripts.say_noname_save, rows, Command::Say, NameChoice::WithoutName);
    assemble(scripts.sayteam_noname_save, rows, Command::SayTeam, NameChoice::WithoutName);
}

Scripts blank_scripts()
{
    LogoCells cells;
    cells.fill("32");
    Scripts scripts;
    rebuild_scripts(cells, scripts);
    return scripts;
}

} // namespace glintmark
