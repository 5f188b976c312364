// Feeds arbitrary texts to the number readers, and arbitrary bytes as cell
// codes to the script generator. The readers must stay within their bounds
// and agree; every script built from any codes must stay well formed.
#include "core/cellnumber.h"
#include "core/glyphs.h"
#include "script/script.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace glintmark;
    const std::string_view text(reinterpret_cast<const char *>(data), size);

    const std::int64_t value = read_cell_number(text);
    constexpr std::int64_t limit = 1'000'000'000'000'000;
    if (value > limit || value < -limit)
        std::abort();
    if (const auto whole = read_whole_number(text); whole && *whole != value)
        std::abort();
    (void)picture_for_code(text);

    FieldCodes cells = blank_field_codes();
    for (std::size_t k = 0; k < size && k < cells.size(); ++k)
        cells[k] = data[k];
    Scripts scripts;
    rebuild_scripts(cells, scripts);
    for (const std::string *s : {&scripts.saysave, &scripts.sayteamsave, &scripts.say_noname_save,
                                 &scripts.sayteam_noname_save}) {
        if (s->find('\0') != std::string::npos || s->size() < 4 * 8 || s->substr(s->size() - 3) != "\"\r\n")
            std::abort();
    }
    return 0;
}
