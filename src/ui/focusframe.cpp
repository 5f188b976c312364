/*
 * Draws a keyboard cell's frame as two one-pixel rectangles: black one pixel outside the frame,
 * then white on it.
 */
#include "ui/focusframe.h"

#include <QPainter>
#include <QPen>
#include <QRect>

namespace glintmark::ui {

void drawFocusFrame(QPainter &painter, const QRect &frame)
{
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(frame.adjusted(-1, -1, 1, 1));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(frame);
}

} // namespace glintmark::ui
