#include "script/scriptwriter.h"

namespace glintmark {

std::string logo_script_fault(std::string_view script, Command command, NameChoice name)
{
    const std::string_view start = script_line_start(command, name);
    const std::size_t line_size = start.size() + kFieldColumns + kScriptLineEnd.size();
    const std::string shape = "The script is not four lines of 40 characters between quotes.";
    // A row that lost a byte (a code 0 left out) moves every byte after it.
    if (script.size() != kFieldRows * line_size)
        return shape;
    for (int row = 0; row < kFieldRows; ++row) {
        const std::string_view line = script.substr(static_cast<std::size_t>(row) * line_size, line_size);
        if (!line.starts_with(start) || !line.ends_with(kScriptLineEnd))
            return shape;
        const std::string_view cells = line.substr(start.size(), kFieldColumns);
        for (int column = 0; column < kFieldColumns; ++column) {
            std::string refusal = script_code_refusal(row + 1, column + 1, static_cast<Code>(cells[column]));
            if (!refusal.empty())
                return refusal;
        }
    }
    return {};
}

std::string logo_script_bytes(const Scripts &scripts, Command command, NameChoice name)
{
    std::string bytes = scripts.pick(command, name);
    bytes.append("\r\n");
    return bytes;
}

namespace {

FileResult write_checked(const std::filesystem::path &path, const std::string &script, Command command,
                         NameChoice name, FileWriter &writer)
{
    // The last look before the file: whatever let such a code in, the
    // console never gets a line it would misread.
    if (const std::string fault = logo_script_fault(script, command, name); !fault.empty())
        return FileResult::failure(fault);
    return writer.write(path, script + "\r\n");
}

} // namespace

FileResult write_logo_script(const std::filesystem::path &path, const Scripts &scripts,
                             Command command, NameChoice name, FileWriter &writer)
{
    return write_checked(path, scripts.pick(command, name), command, name, writer);
}

FileResult write_logo_script(const std::filesystem::path &path, const FieldCodes &codes,
                             Command command, NameChoice name, FileWriter &writer)
{
    // The codes name a refused one where the text could not: a code 0 adds
    // nothing to it.
    for (int k = 0; k < kFieldCells; ++k) {
        std::string refusal = script_code_refusal(row_of(k) + 1, column_of(k) + 1, codes[k]);
        if (!refusal.empty())
            return FileResult::failure(std::move(refusal));
    }
    return write_checked(path, build_script(codes, command, name), command, name, writer);
}

std::string logo_saved_message(const std::string &path)
{
    return path + " was saved.\r\nTo use the logo, bind a key to exec " + path;
}

} // namespace glintmark
