#pragma once

// The composer a session hands out while the composing layout is shown.

#include "document/session.h"

#include <stdexcept>

namespace glintmark::testing {

// A test that reaches for it in the editor's layout fails (the exception
// names why) instead of crashing on the missing composer.
inline Composer &composer_of(Session &session)
{
    Composer *composer = session.compose();
    if (!composer)
        throw std::logic_error("the session hands out no composer outside the composing layout");
    return *composer;
}

} // namespace glintmark::testing
