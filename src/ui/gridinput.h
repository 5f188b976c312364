#pragma once

#include "document/fieldtools.h"

#include <QObject>
#include <QPoint>
#include <QSize>

class QMouseEvent;
class QWidget;

namespace glintmark::ui {

// The model's name for a mouse button.
PointerButton pointer_button(Qt::MouseButton button);

// The pointer on a grid of image cells. In Qt the widget that gets a press
// gets every move until the release, so the grid's container takes the
// pointer and maps each point to a cell; the cells only draw. Cells stand
// `pitch` twips apart from `origin` (twips), `columns` x `rows` of them;
// at the container's zoom each cell takes the pixels from its own edge on
// the scaled grid to the next one's, so the cells tile without gaps.
class GridInput : public QObject {
    Q_OBJECT
public:
    GridInput(QWidget *container, QPoint origin, int pitch, int columns, int rows);

    // The cell under a point of the container, or -1 outside the grid.
    int cellAt(QPoint point) const;
    QWidget *container() const { return container_; }

signals:
    void pressed(int cell, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void moved(int cell);
    void released(int cell);
    // The pointer rests over a cell, no button held; -1 when it leaves.
    void hovered(int cell);
    void doubleClicked(int cell);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *container_;
    QPoint origin_;
    int pitch_;
    int columns_;
    int rows_;
    Qt::MouseButton held_ = Qt::NoButton;
    int lastHover_ = -1;
};

} // namespace glintmark::ui
