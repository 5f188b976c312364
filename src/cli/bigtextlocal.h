#pragma once

// TEMPORARY: the big-text layout the command line uses until
// predef/bigtext.h lands; then this file and bigtextlocal.cpp go and the
// command line includes "predef/bigtext.h" instead. The interface is the
// same.

#if __has_include("predef/bigtext.h")
#include "predef/bigtext.h"
#else
#define GLINTMARK_LOCAL_BIGTEXT 1

#include "core/geometry.h"
#include "predef/predef.h"

#include <span>
#include <string>
#include <string_view>

namespace glintmark {

struct BigTextOptions {
    int gap = 1;   // columns left as they were between two characters
    int space = 3; // columns a blank in the text advances
    bool centre = false;
    int start_column = 0;
};

struct BigTextResult {
    bool ok = false;
    FieldCodes codes{}; // placed on top of the given field
    std::string error;
    int used_columns = 0;
};

// Each character of `text` is the predefined character of exactly that
// one-character name, else of the other case; each is placed at the top row
// as a stamp places its width x height block, from `start_column` or, when
// centred, from (40 - total width) / 2. A character there is none of, or a
// text wider than the field, is refused with the reason.
BigTextResult lay_out_big_text(std::string_view text, std::span<const Predef> library,
                               const FieldCodes &over, const BigTextOptions &options);

} // namespace glintmark
#endif
