#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QWidget;

namespace glintmark::ui {

class CellArray;
class GlyphCell;

// Shows a screen reader a grid of image cells as a table: the cells of
// `cells`, `columns` to a row, become the children of one table object that
// stands among the container's other controls in place of the cells. Each
// cell says its row, its column and its glyph through its accessible name,
// which the window keeps up to date; the table reports the keyboard cursor
// as its current cell.
class AccessibleGrid : public QObject {
    Q_OBJECT
public:
    AccessibleGrid(QWidget *container, const CellArray &cells, int columns, const QString &name);
    ~AccessibleGrid() override;

    QWidget *container() const;
    int columns() const { return columns_; }
    int rows() const;
    int count() const { return static_cast<int>(cells_.size()); }
    QWidget *cell(int k) const;
    int indexOf(const QWidget *cell) const;
    QString name() const { return name_; }

    // The keyboard cursor's cell while the grid holds the keyboard focus, or
    // -1; a move is reported to a listener as the focus going to that cell.
    int current() const { return current_; }
    void setCurrent(int k);

    // The grid a widget belongs to as its container or as one of its cells.
    // Qt asks this for every widget it shows: the answer comes from the few
    // grids there are and the cell's own mark, never from a walk over a
    // container's children.
    static AccessibleGrid *ofContainer(const QObject *widget);
    static AccessibleGrid *ofCell(const QObject *widget);

    // Teaches QAccessible the table, the cells and their container; once per
    // process, before the first interface is asked for.
    static void installFactory();

private:
    std::vector<GlyphCell *> cells_;
    int columns_;
    QString name_;
    int current_ = -1;
};

} // namespace glintmark::ui
