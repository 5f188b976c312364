// Feeds arbitrary bytes to the recovery file reader. Whatever it accepts
// holds no code the console would misread and writes back to the same data;
// a refusal for such a code always says where.
#include "core/consolecode.h"
#include "document/recovery.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    std::string refusal;
    const std::optional<glintmark::RecoveryData> read = glintmark::parse_recovery(bytes, &refusal);
    if (!read)
        return 0;
    if (!refusal.empty())
        std::abort();
    for (const glintmark::Code code : read->codes) {
        if (glintmark::console_code_problem(code))
            std::abort();
    }
    const std::optional<glintmark::RecoveryData> again = glintmark::parse_recovery(glintmark::recovery_bytes(*read));
    if (!again || *again != *read)
        std::abort();
    return 0;
}
