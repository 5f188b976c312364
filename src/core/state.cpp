/*
 * Resets the state to its defaults: the Compose layout.
 */
#include "core/state.h"

namespace glintmark {

void state_init(State &state)
{
    state = State{};
}

} // namespace glintmark
