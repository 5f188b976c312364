/*
 * Turns mouse events on a grid container into cell-index signals. The constructor installs the
 * object as the container's event filter. It also turns on mouse tracking, so moves arrive with no
 * button held. cellAt maps a point to a column and a row by scanning each axis's scaled cell
 * edges. eventFilter tracks one held button: a press on a cell starts it and the matching release
 * ends it. Between them, moves report cells while the button is held and hover changes while it is
 * not.
 */
#include "ui/gridinput.h"

#include "ui/controls.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace glintmark::ui {

PointerButton pointer_button(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton:
        return PointerButton::Right;
    case Qt::MiddleButton:
        return PointerButton::Middle;
    default:
        // Any other button, including none, counts as the left one.
        return PointerButton::Left;
    }
}


GridInput::GridInput(QWidget *container, QPoint origin, int pitch, int columns, int rows)
    : QObject(container), container_(container), origin_(origin), pitch_(pitch), columns_(columns),
      rows_(rows)
{
    container->setMouseTracking(true);
    container->installEventFilter(this);
}

namespace {

// The place among `count` places `pitch` twips apart from `origin` whose
// pixels hold `at`, or -1.
int placeAt(int at, int origin, int pitch, int count, double zoom)
{
    // Points left of or above the grid's first edge lie outside.
    if (at < px(origin, zoom))
        return -1;
    for (int k = 0; k < count; ++k) {
        // Each place ends where the next begins on the scaled grid, so rounding leaves no pixel
        // between neighbours; a point past the last edge gives -1.
        if (at < px(origin + pitch * (k + 1), zoom))
            return k;
    }
    return -1;
}

} // namespace

int GridInput::cellAt(QPoint point) const
{
    const double zoom = zoomOf(container_);
    const int column = placeAt(point.x(), origin_.x(), pitch_, columns_, zoom);
    const int row = placeAt(point.y(), origin_.y(), pitch_, rows_, zoom);
    if (column < 0 || row < 0)
        return -1;
    // Cells count row by row: with 24 columns, row 2 column 5 is cell 53.
    return row * columns_ + column;
}

bool GridInput::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != container_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // While a button is held a second press is swallowed, as is any button other than left,
        // right and middle, so one drag runs from one press to its release.
        if (held_ != Qt::NoButton
            || (mouse->button() != Qt::LeftButton && mouse->button() != Qt::RightButton
                && mouse->button() != Qt::MiddleButton))
            return true;
        const int cell = cellAt(mouse->position().toPoint());
        // A press beside the grid is left to the container.
        if (cell < 0)
            return false;
        held_ = mouse->button();
        emit pressed(cell, mouse->button(), mouse->modifiers());
        return true;
    }
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const int cell = cellAt(mouse->position().toPoint());
        if (cell < 0 || mouse->button() != Qt::LeftButton)
            return false;
        // A double click is a press of its own: it paints as a click does.
        held_ = mouse->button();
        emit pressed(cell, mouse->button(), mouse->modifiers());
        emit doubleClicked(cell);
        return true;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const int cell = cellAt(mouse->position().toPoint());
        if (held_ != Qt::NoButton) {
            if (cell >= 0)
                emit moved(cell);
            // During a drag, moves off the grid are swallowed but report no cell.
            return true;
        }
        // Hover reports only changes of cell, including the change to -1 off the grid.
        if (cell != lastHover_) {
            lastHover_ = cell;
            emit hovered(cell);
        }
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Only the release of the held button ends the drag; other releases are swallowed.
        if (mouse->button() != held_)
            return true;
        held_ = Qt::NoButton;
        // The release reports the cell under it, which is -1 off the grid.
        emit released(cellAt(mouse->position().toPoint()));
        return true;
    }
    case QEvent::Leave:
        // Leaving the container clears the hover once.
        if (lastHover_ != -1) {
            lastHover_ = -1;
            emit hovered(-1);
        }
        return false;
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace glintmark::ui
