// Feeds arbitrary bytes to the logo script reader. Whatever it accepts must
// build into a script that reads back to the same field and options (unless
// a NUL byte was read, which a built script never holds).
#include "script/scriptreader.h"

#include <algorithm>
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
    if (std::find(read.codes.begin(), read.codes.end(), 0) != read.codes.end())
        return 0;
    const std::string again = glintmark::build_script(read.codes, read.command, read.name) + "\r\n";
    const glintmark::ScriptRead back = glintmark::read_script(again);
    if (!back.ok || back.codes != read.codes || back.command != read.command || back.name != read.name)
        std::abort();
    return 0;
}
