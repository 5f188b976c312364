#include "ui/toolstrip.h"

#include <QPainter>
#include <QPixmap>
#include <QToolBar>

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

void draw(QPainter &p, Tool tool)
{
    switch (tool) {
    case Tool::Brush:
        // A stroke that wanders across the cells.
        cells(p, {{0, 4}, {1, 3}, {2, 3}, {3, 2}, {4, 2}, {5, 1}});
        break;
    case Tool::Line:
        for (int i = 0; i < kGrid; ++i)
            cell(p, i, kGrid - 1 - i);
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
    case Tool::Fill:
        // A region filled up to a wall of other cells.
        for (int row = 0; row < kGrid; ++row) {
            for (int column = 0; column < kGrid; ++column)
                cell(p, column, row, column + row < 5 ? kInk : kFaint);
        }
        break;
    case Tool::Pick: {
        // A dropper: a slanted stem ending on a picked cell.
        p.setPen(QPen(kInk, 2));
        p.drawLine(QPoint(kSide - 2, 1), QPoint(6, kSide - 7));
        p.fillRect(0, kSide - 5, 5, 5, kInk);
        break;
    }
    case Tool::Select: {
        // A dashed frame around a block of cells.
        QPen pen(kInk, 1, Qt::DashLine);
        p.setPen(pen);
        p.drawRect(0, 0, kSide - 1, kSide - 1);
        cells(p, {{2, 2}, {3, 2}, {2, 3}, {3, 3}}, kFaint);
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
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        draw(painter, tool);
    }
    return QIcon(pixmap);
}

} // namespace glintmark::ui
