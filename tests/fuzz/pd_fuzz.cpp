// Feeds arbitrary bytes to the .pd reader. Whatever it accepts must be a
// sound character, with no code the console would misread, that writes back
// to the same values.
#include "core/consolecode.h"
#include "predef/pdformat.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const glintmark::PdRead read = glintmark::parse_pd(bytes);
    if (read.line < 0 || read.line > glintmark::kPredefValues)
        std::abort();
    if (!read.predef)
        return read.error.empty() ? (std::abort(), 0) : 0;
    const glintmark::Predef &predef = *read.predef;
    if (predef.width < 0 || predef.width > 10 || predef.height < 0 || predef.height > 4)
        std::abort();
    for (const glintmark::Code code : predef.codes) {
        if (glintmark::console_code_problem(code))
            std::abort();
    }
    const glintmark::PdRead again = glintmark::parse_pd(glintmark::pd_bytes(predef));
    if (!again.predef || *again.predef != predef)
        std::abort();
    return 0;
}
