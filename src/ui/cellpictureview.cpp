/*
 * Draws the field picture scaled uniformly into the largest centred rectangle its widget allows,
 * then derives every cell's rectangle from that same rectangle. cellRect and cellAt map between
 * cells and points through pictureRect, so the area outline, the marked cell and the hovered
 * reports agree at any widget size. Setters for the area and the marked cell repaint only when the
 * value really changes, and mouse tracking turns every pointer move into a hovered signal.
 */
#include "ui/cellpictureview.h"

#include "core/glyphmatcher.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace glintmark::ui {

CellPictureView::CellPictureView(QWidget *parent) : QWidget(parent)
{
    // Without tracking, move events arrive only while a button is held, and hover would not follow
    // the pointer.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CellPictureView::setPicture(const QImage &picture)
{
    picture_ = picture;
    update();
}

void CellPictureView::setArea(std::optional<Selection> area)
{
    if (area == area_)
        return;
    area_ = area;
    update();
}

void CellPictureView::setMarkedCell(int k)
{
    if (k == marked_)
        return;
    marked_ = k;
    update();
}

void CellPictureView::setPreferredZoom(double zoom)
{
    // The factor never goes below 0.5, which matches the half-size minimum size hint.
    zoom_ = std::max(zoom, 0.5);
    updateGeometry();
}

QSize CellPictureView::sizeHint() const
{
    return {static_cast<int>(std::lround(kLogoPixelWidth * zoom_)), static_cast<int>(std::lround(kLogoPixelHeight * zoom_))};
}

QSize CellPictureView::minimumSizeHint() const
{
    return {kLogoPixelWidth / 2, kLogoPixelHeight / 2};
}

QRect CellPictureView::pictureRect() const
{
    // The smaller ratio keeps the aspect: a widget twice the picture's width but three times its
    // height gives scale 2, and the picture is centred vertically with bands above and below.
    const double scale = std::min(static_cast<double>(width()) / kLogoPixelWidth,
                                  static_cast<double>(height()) / kLogoPixelHeight);
    const QSize size(static_cast<int>(kLogoPixelWidth * scale), static_cast<int>(kLogoPixelHeight * scale));
    return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

QRect CellPictureView::cellRect(int k) const
{
    const QRect all = pictureRect();
    // Each edge is length * index / count rounded, and a cell's right or bottom edge is the next
    // cell's edge minus one, so cells tile the picture without gaps or overlaps even when the
    // length does not divide evenly.
    const auto edge = [](int length, int index, int count) {
        return static_cast<int>(std::lround(static_cast<double>(length) * index / count));
    };
    const int column = column_of(k);
    const int row = row_of(k);
    const int left = all.left() + edge(all.width(), column, kFieldColumns);
    const int top = all.top() + edge(all.height(), row, kFieldRows);
    return QRect(QPoint(left, top), QPoint(all.left() + edge(all.width(), column + 1, kFieldColumns) - 1,
                                           all.top() + edge(all.height(), row + 1, kFieldRows) - 1));
}

int CellPictureView::cellAt(QPoint point) const
{
    const QRect all = pictureRect();
    // An empty picture rectangle gives -1 here, which also keeps the divisions below from dividing
    // by zero.
    if (!all.contains(point) || all.isEmpty())
        return -1;
    const int column = std::min(kFieldColumns - 1, (point.x() - all.left()) * kFieldColumns / all.width());
    const int row = std::min(kFieldRows - 1, (point.y() - all.top()) * kFieldRows / all.height());
    return cell_index(row, column);
}

void CellPictureView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const QRect all = pictureRect();
    // Pixel art stays crisp: nearest neighbour at any scale.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.fillRect(all, Qt::black);
    if (!picture_.isNull())
        painter.drawImage(all, picture_);
    if (area_) {
        // The outline unites the top-left and bottom-right cells' rectangles; it is shrunk by one
        // because drawRect with a one-pixel pen reaches one pixel past the rectangle's width and
        // height.
        const QRect area = cellRect(cell_index(area_->top, area_->left))
                               .united(cellRect(cell_index(area_->bottom, area_->right)));
        painter.setPen(QPen(QColor(120, 120, 120), 1, Qt::DashLine));
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    }
    if (is_field_cell(marked_)) {
        painter.setPen(QPen(QColor(255, 220, 0), 2));
        // The two-pixel pen inset by one keeps the mark inside the cell, clear of its neighbours.
        painter.drawRect(cellRect(marked_).adjusted(1, 1, -1, -1));
    }
}

void CellPictureView::mouseMoveEvent(QMouseEvent *event)
{
    emit hovered(cellAt(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

void CellPictureView::leaveEvent(QEvent *event)
{
    // Leaving the widget reports -1, so listeners stop naming the last cell the pointer rested on.
    emit hovered(-1);
    QWidget::leaveEvent(event);
}

} // namespace glintmark::ui
