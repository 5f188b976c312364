// Feeds arbitrary bytes to the logo script reader. Whatever it accepts holds
// no code the console would misread, passes the writer's last look, and
// builds into a script that reads back to the same field and options.
#include "core/consolecode.h"
#include "script/scriptreader.h"
#include "script/scriptwriter.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const glintmark::ScriptRead read = glintmark::read_script(bytes);
    if (!read.ok)
        return read.error.empty() ? (std::abort(), 0) : 0;
    for (int length : read.row_lengths) {
        if (length < 0 || length > 40)
            std::abort();
    }
    for (const glintmark::Code code : read.codes) {
        if (glintmark::console_code_problem(code))
            std::abort();
    }
    const std::string script = glintmark::build_script(read.codes, read.command, read.name);
    if (!glintmark::logo_script_fault(script, read.command, read.name).empty())
        std::abort();
    const glintmark::ScriptRead back = glintmark::read_script(script + "\r\n");
    if (!back.ok || back.codes != read.codes || back.command != read.command || back.name != read.name)
        std::abort();
    return 0;
}
