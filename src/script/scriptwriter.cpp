#include "script/scriptwriter.h"

namespace glintmark {

std::string logo_script_bytes(const Scripts &scripts, Command command, NameChoice name)
{
    std::string bytes = scripts.pick(command, name);
    bytes.append("\r\n");
    return bytes;
}

FileResult write_logo_script(const std::filesystem::path &path, const Scripts &scripts,
                             Command command, NameChoice name, FileWriter &writer)
{
    return writer.write(path, logo_script_bytes(scripts, command, name));
}

std::string logo_saved_message(const std::string &path)
{
    return path + " was saved.\r\nTo use the logo, bind a key to exec " + path;
}

} // namespace glintmark
