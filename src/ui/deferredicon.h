#pragma once

#include <QIcon>
#include <QSize>

#include <functional>

namespace glintmark::ui {

// An icon whose pictures are made when they are first asked for. `grow` is
// called before every use with the icon made so far and the size asked for
// in device pixels (an empty size when every picture is wanted); it adds
// what that use needs, and the icon then answers as the grown icon does.
// A picture made at start that no screen shows costs memory and time.
QIcon deferredIcon(std::function<void(QIcon &made, QSize wanted)> grow);

} // namespace glintmark::ui
