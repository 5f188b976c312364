#pragma once

namespace glintmark {

// Which arrangement of the windows is shown: composing the logo, or editing
// a predefined character.
enum class Layout { Compose, Edit };

struct State {
    Layout layout = Layout::Compose;
};

} // namespace glintmark
