#include "ui/toolstrip.h"

#include "ui/deferredicon.h"

#include <QPainter>
#include <QPixmap>
#include <QToolBar>

#include <algorithm>
#include <initializer_list>

namespace glintmark::ui {

namespace {

// The picture is 6 x 6 cells of 3 pixels with a gap of 1 pixel between.
constexpr int kGrid = 6;
constexpr int kPitch = 3;
constexpr int kSide = kGrid * kPitch; // 18

const QColor kInk(0, 220, 0);
const QColor kFaint(0, 110, 0);

void cell(QPainter &p, int column, int row, const QColor &colour = kInk)
{
    p.fillRect(column * kPitch, row * kPitch, kPitch - 1, kPitch - 1, colour);
}

void cells(QPainter &p, std::initializer_list<QPoint> places, const QColor &colour = kInk)
{
    for (QPoint place : places)
        cell(p, place.x(), place.y(), colour);
}

const QColor kHandle(170, 110, 50);
const QColor kMetal(175, 175, 175);
const QColor kWhite(235, 235, 235);

// Each tool is drawn on an 18 x 18 grid (scaled to the icon's size) in a
// shape of its own: a brush with its handle, a ruled line between two end
// cells, a hollow and a full block of cells, a wooden frame with metal
// corners, a tipped bucket, a dropper and
// a dashed frame with the pointer, so no two read alike at a glance.
void draw(QPainter &p, Tool tool)
{
    switch (tool) {
    case Tool::Brush: {
        // A paint brush: brown handle, metal ferrule, green tip, and the
        // dab it left.
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(kHandle, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(16.5, 1.5), QPointF(10, 8));
        p.setPen(QPen(kMetal, 4, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(10.5, 7.5), QPointF(8, 10));
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawPolygon(QPolygonF({QPointF(6.2, 8.8), QPointF(9.2, 11.8), QPointF(3, 15)}));
        p.setRenderHint(QPainter::Antialiasing, false);
        cells(p, {{0, 5}, {1, 5}});
        break;
    }
    case Tool::Line:
        // A straight rule from one end cell to the other.
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(kInk, 1.6));
        p.drawLine(QPointF(2.5, 15.5), QPointF(15.5, 2.5));
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(QRectF(0, 13, 5, 5), kInk);
        p.fillRect(QRectF(13, 0, 5, 5), kInk);
        break;
    case Tool::Rectangle:
        for (int i = 0; i < kGrid; ++i) {
            cells(p, {{i, 0}, {i, kGrid - 1}});
            cells(p, {{0, i}, {kGrid - 1, i}});
        }
        break;
    case Tool::FilledRectangle:
        for (int row = 0; row < kGrid; ++row) {
            for (int column = 0; column < kGrid; ++column)
                cell(p, column, row);
        }
        break;
    case Tool::Frame: {
        // A wooden frame of rounded bars with metal joints at its corners,
        // brown where the rectangles are green cells.
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(kHandle, 3.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4.5, 2.5), QPointF(13.5, 2.5));
        p.drawLine(QPointF(4.5, 15.5), QPointF(13.5, 15.5));
        p.drawLine(QPointF(2.5, 4.5), QPointF(2.5, 13.5));
        p.drawLine(QPointF(15.5, 4.5), QPointF(15.5, 13.5));
        p.setRenderHint(QPainter::Antialiasing, false);
        for (const QPointF corner : {QPointF(0, 0), QPointF(13, 0), QPointF(0, 13), QPointF(13, 13)})
            p.fillRect(QRectF(corner, QSizeF(5, 5)), kMetal);
        break;
    }
    case Tool::Fill: {
        // A bucket tipped to the right, pouring a drop.
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(kMetal);
        p.drawPolygon(QPolygonF({QPointF(1, 6), QPointF(8, 1), QPointF(14, 8), QPointF(7, 13)}));
        p.setBrush(kInk);
        p.drawPolygon(QPolygonF({QPointF(8, 1), QPointF(14, 8), QPointF(16, 9), QPointF(11, 3)}));
        p.drawEllipse(QPointF(15.5, 14), 2, 2.8);
        break;
    }
    case Tool::Pick: {
        // A dropper: metal stem, green bulb, and the picked cell.
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(kMetal, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12, 6), QPointF(4.5, 13.5));
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawEllipse(QPointF(14, 4), 3.2, 3.2);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(QRectF(0, 15, 3, 3), kInk);
        break;
    }
    case Tool::Select: {
        // A dashed frame with the pointer inside.
        QPen pen(kInk, 1, Qt::DashLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(0.5, 0.5, kSide - 1, kSide - 1));
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(Qt::black, 0.8));
        p.setBrush(kWhite);
        p.drawPolygon(QPolygonF({QPointF(6, 4), QPointF(6, 15), QPointF(8.8, 12.2), QPointF(10.6, 16),
                                 QPointF(12.2, 15.2), QPointF(10.4, 11.6), QPointF(14, 11.4)}));
        break;
    }
    }
}

} // namespace

QToolBar *makeToolStrip(QWidget *parent)
{
    auto *strip = new QToolBar(parent);
    strip->setObjectName(QStringLiteral("tool_strip"));
    strip->setOrientation(Qt::Vertical);
    strip->setMovable(false);
    strip->setFloatable(false);
    strip->setToolButtonStyle(Qt::ToolButtonIconOnly);
    strip->setIconSize(QSize(kSide, kSide));
    return strip;
}

QIcon toolIcon(Tool tool)
{
    // One picture per whole scale the strip is drawn at, each drawn at its
    // own size so none is stretched. A scale is drawn when a size first
    // needs it, with every smaller one, so the icon picks among them as it
    // would among all four.
    return deferredIcon([tool, drawn = 0](QIcon &icon, QSize wanted) mutable {
        const int side = std::max(wanted.width(), wanted.height());
        const int needed = wanted.isEmpty() ? kMaxStripScale
                                            : std::clamp((side + kSide - 1) / kSide, 1, kMaxStripScale);
        for (int scale = drawn + 1; scale <= needed; ++scale) {
            QPixmap pixmap(kSide * scale, kSide * scale);
            pixmap.fill(Qt::transparent);
            {
                QPainter painter(&pixmap);
                painter.scale(scale, scale);
                draw(painter, tool);
            }
            icon.addPixmap(pixmap);
        }
        drawn = std::max(drawn, needed);
    });
}

void scaleToolStrip(QToolBar *strip, int scale)
{
    scale = std::clamp(scale, 1, kMaxStripScale);
    strip->setIconSize(QSize(kSide, kSide) * scale);
}

} // namespace glintmark::ui
