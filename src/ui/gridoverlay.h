#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <array>
#include <vector>

namespace glintmark::ui {

// Drawn over a grid of image cells, never taking the pointer: the cells an
// armed stamp would cover, a keyboard cursor and a selected block.
// The grid is given as GridInput's: origin and pitch in twips.
class GridOverlay : public QWidget {
    Q_OBJECT
public:
    GridOverlay(QWidget *container, QPoint origin, int pitch, int columns);

    // Tints the cells; an empty list tints nothing.
    void setTint(const std::vector<int> &cells, const QColor &colour);
    const std::vector<int> &tinted() const { return tinted_; }
    QColor tintColour() const { return tint_; }
    // The cursor cell, -1 for none.
    void setCursorCell(int cell);
    int cursorCell() const { return cursor_; }
    // A block of cells in cell units (columns x rows), empty for none.
    void setSelection(const QRect &cells);
    QRect selection() const { return selection_; }

    // Per row, the columns before the console's width marker; a row of
    // `columns` (or more) shows no marker.
    void setWrapColumns(const std::array<int, 4> &columns);
    const std::array<int, 4> &wrapColumns() const { return wrap_; }

    // The pixels of cell k in the container.
    QRect cellRect(int k) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPoint origin_;
    int pitch_;
    int columns_;
    std::vector<int> tinted_;
    QColor tint_;
    int cursor_ = -1;
    QRect selection_;
    std::array<int, 4> wrap_{};
    bool wrapShown_ = false;
};

} // namespace glintmark::ui
