// Feeds arbitrary bytes to the clipboard block reader and to the paste's
// check. A block read back writes to the same text; the check names a cell
// exactly when the block holds a code the console would misread, and pasted
// text is refused exactly when it holds a quote or a zero byte.
#include "core/block.h"
#include "core/blockclip.h"
#include "core/consolecode.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    if (const std::optional<glintmark::Block> block = glintmark::block_from_clip(bytes)) {
        if (block->cells.size() != static_cast<std::size_t>(block->width * block->height))
            std::abort();
        const std::optional<glintmark::Block> again = glintmark::block_from_clip(glintmark::block_to_clip(*block));
        if (!again || *again != *block)
            std::abort();
        const bool misread = std::any_of(block->cells.begin(), block->cells.end(), [](const glintmark::Cell &cell) {
            return glintmark::console_code_problem(cell.code).has_value();
        });
        if (glintmark::block_code_problem(*block).empty() == misread)
            std::abort();
    }
    const bool quoteOrZero = bytes.find_first_of(std::string_view("\"\0", 2)) != std::string_view::npos;
    if (glintmark::text_code_problem(bytes).empty() == quoteOrZero)
        std::abort();
    return 0;
}
