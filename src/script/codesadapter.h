#pragma once

// TEMPORARY adapter, to be removed when build_script takes FieldCodes: the
// script of a field of codes, built through today's decimal-text cells.

#include "core/geometry.h"
#include "script/script.h"

#include <string>

namespace glintmark {

inline std::string script_from_codes(const FieldCodes &codes, Command command, NameChoice name)
{
    LogoCells cells;
    for (int k = 0; k < kFieldCells; ++k)
        cells[k] = std::to_string(codes[k]);
    return build_script(cells, command, name);
}

} // namespace glintmark
