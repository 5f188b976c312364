// Feeds arbitrary bytes to the .pd reader. Whatever it accepts must be a
// sound character that writes back to the same values.
#include "predef/pdformat.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const glintmark::PdRead read = glintmark::parse_pd(bytes);
    if (!read.slot)
        return read.error.empty() ? (std::abort(), 0) : 0;
    const glintmark::PredefSlot &slot = *read.slot;
    for (int k = 0; k < 40; ++k) {
        if (slot[k] < 0 || slot[k] > 255)
            std::abort();
    }
    if (slot[40] < 0 || slot[40] > 10 || slot[41] < 0 || slot[41] > 4)
        std::abort();
    const glintmark::PdRead again = glintmark::parse_pd(glintmark::pd_bytes(slot));
    if (!again.slot || *again.slot != slot)
        std::abort();
    return 0;
}
