/*
 * Paints marks over a grid of cells from a transparent child widget that covers its container and
 * follows the container's resizes. Each setter stores its state, raises the overlay above the
 * cells and repaints only on change. paintEvent draws in a fixed order: the wrap lines, the tinted
 * cells, the selection block, then the cursor frame on top. cellRect turns a cell index into
 * scaled pixels from origin, pitch and columns, each cell 210 twips square.
 */
#include "ui/gridoverlay.h"

#include "ui/controls.h"
#include "ui/focusframe.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace glintmark::ui {

namespace {
// A blank cell is 210 x 210 twips; the pitch leaves a gap.
constexpr int kCellTwips = 210;
} // namespace

GridOverlay::GridOverlay(QWidget *container, QPoint origin, int pitch, int columns)
    : QWidget(container), origin_(origin), pitch_(pitch), columns_(columns)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // The overlay starts over the whole container; the filter keeps it so after each resize.
    setGeometry(container->rect());
    container->installEventFilter(this);
    raise();
}

bool GridOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

QRect GridOverlay::cellRect(int k) const
{
    // Example: origin (120, 240), pitch 240, 24 columns and k = 25 give twips (360, 480) sized 210
    // x 210 before scaling.
    const QRect twips(origin_.x() + (k % columns_) * pitch_, origin_.y() + (k / columns_) * pitch_,
                      kCellTwips, kCellTwips);
    return scaledRect(twips, zoomOf(this));
}

void GridOverlay::setTint(const std::vector<int> &cells, const QColor &colour)
{
    if (cells == tinted_ && colour == tint_)
        return;
    tinted_ = cells;
    tint_ = colour;
    // Raising again keeps the overlay above cells made after it.
    raise();
    update();
}

void GridOverlay::setCursorCell(int cell)
{
    if (cell == cursor_)
        return;
    cursor_ = cell;
    raise();
    update();
}

void GridOverlay::setSelection(const QRect &cells)
{
    if (cells == selection_)
        return;
    selection_ = cells;
    raise();
    update();
}

void GridOverlay::setWrapColumns(const std::array<int, 4> &columns)
{
    // The first call always repaints, since wrapShown_ starts false.
    if (wrapShown_ && columns == wrap_)
        return;
    wrap_ = columns;
    wrapShown_ = true;
    raise();
    update();
}

void GridOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (wrapShown_) {
        // The console's width: a thin amber line in the gap after the last
        // column a row keeps on its first line in the chat, joined across
        // the rows' gaps so a straight edge reads as one line.
        const int rows = static_cast<int>(wrap_.size());
        // The line is two pixels wide at zoom 1, and never less than one.
        const int line = std::max(1, qRound(2 * zoomOf(this)));
        for (int row = 0; row < rows; ++row) {
            const int column = wrap_[static_cast<std::size_t>(row)];
            // Column 0 has no cell before it, and columns or more leaves no gap inside the row, so
            // neither draws a line.
            if (column <= 0 || column >= columns_)
                continue;
            const QRect before = cellRect(row * columns_ + column - 1);
            const QRect after = cellRect(row * columns_ + column);
            // Centres the line in the gap between the two cells: before.right() 20 and
            // after.left() 25 with a 2-pixel line give x 22, covering pixels 22 and 23.
            const int x = (before.right() + after.left() + 1) / 2 - line / 2;
            // The first row's line starts 2 pixels above its cells; each later row's starts just
            // below the row above, so the lines join across the gaps.
            const int top = row == 0 ? before.top() - 2 : cellRect((row - 1) * columns_).bottom() + 1;
            painter.fillRect(QRect(x, top, line, before.bottom() + 2 - top), QColor(255, 170, 0));
        }
    }
    for (int k : tinted_)
        painter.fillRect(cellRect(k), tint_);
    if (!selection_.isEmpty()) {
        // The block runs from its top-left cell to its bottom-right cell, with a translucent fill
        // and a one-pixel border set one pixel up and left.
        const QRect first = cellRect(selection_.top() * columns_ + selection_.left());
        const QRect last = cellRect(selection_.bottom() * columns_ + selection_.right());
        const QRect frame = first.united(last).adjusted(-1, -1, 0, 0);
        painter.fillRect(frame, QColor(80, 160, 255, 60));
        painter.setPen(QPen(QColor(80, 160, 255), 1));
        painter.drawRect(frame);
    }
    // The cursor is painted last, so its frame shows over tint and selection.
    if (cursor_ >= 0)
        drawFocusFrame(painter, cellRect(cursor_).adjusted(-1, -1, 0, 0));
}

} // namespace glintmark::ui
