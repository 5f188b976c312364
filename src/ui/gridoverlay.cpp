#include "ui/gridoverlay.h"

#include "ui/controls.h"

#include <QEvent>
#include <QPainter>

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

void GridOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (int k : tinted_)
        painter.fillRect(cellRect(k), tint_);
    if (!selection_.isEmpty()) {
        const QRect first = cellRect(selection_.top() * columns_ + selection_.left());
        const QRect last = cellRect(selection_.bottom() * columns_ + selection_.right());
        const QRect frame = first.united(last).adjusted(-1, -1, 0, 0);
        painter.fillRect(frame, QColor(80, 160, 255, 60));
        painter.setPen(QPen(QColor(80, 160, 255), 1));
        painter.drawRect(frame);
    }
    if (cursor_ >= 0) {
        // Seen over every glyph and on black: a white frame inside a black one.
        const QRect r = cellRect(cursor_).adjusted(-1, -1, 0, 0);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(r.adjusted(-1, -1, 1, 1));
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(r);
    }
}

} // namespace glintmark::ui
