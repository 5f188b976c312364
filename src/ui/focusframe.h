#pragma once

class QPainter;
class QRect;

namespace glintmark::ui {

// The keyboard's cell in a grid of glyphs: a white frame on `frame` inside a
// black one, so it is seen over every glyph and on black.
void drawFocusFrame(QPainter &painter, const QRect &frame);

} // namespace glintmark::ui
