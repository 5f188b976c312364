/*
 * Presents a set of glyph cells to Qt's accessibility layer as one table. gridFactory is installed
 * once through installFactory and answers each interface request. An AccessibleGrid gets a
 * GridTable, a widget marked as a grid's cell gets a GridCell, and a grid's container gets a
 * GridContainer that lists the table in the cells' place. Any other GlyphCell gets a SpokenCell.
 * Each grid adds itself to a process-wide list when built and removes itself when destroyed, and
 * ofContainer and ofCell answer only from that list. The cursor index set by setCurrent decides
 * which cell the table, the cells and the container report as focused.
 */
#include "ui/accessiblegrid.h"

#include "ui/cellarray.h"
#include "ui/glyphcell.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QWidget>

#include <algorithm>

namespace glintmark::ui {

namespace {

// The grids that exist: a handful (the field, the preview, the brush, the
// editor), so a walk over them is cheaper than over a container's children.
std::vector<AccessibleGrid *> &liveGrids()
{
    // A function-local static, so the list exists before the first grid registers, whatever order
    // other statics start in.
    static std::vector<AccessibleGrid *> grids;
    return grids;
}

// A null object gives null without asking Qt, so callers can pass a cell() or container() result
// straight in.
QAccessibleInterface *interfaceOf(QObject *object)
{
    return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

// The grid as a table: its children are the cells, row by row.
class GridTable : public QAccessibleObject, public QAccessibleTableInterface {
public:
    // The wrapped object is the grid itself, not a widget; grid() casts object() back, which holds
    // because only gridFactory builds a GridTable, and only for an AccessibleGrid.
    explicit GridTable(AccessibleGrid *grid) : QAccessibleObject(grid) {}

    AccessibleGrid *grid() const { return static_cast<AccessibleGrid *>(object()); }

    // Answering TableInterface with this object is what lets a reader use the row and column
    // methods below; every other interface type goes to the base.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleObject::interface_cast(type);
    }

    // The parent is the container's interface, and GridContainer lists this table among its
    // children, so walking up and walking down agree.
    QAccessibleInterface *parent() const override { return interfaceOf(grid()->container()); }
    QAccessibleInterface *child(int index) const override
    {
        return index >= 0 && index < grid()->count() ? interfaceOf(grid()->cell(index)) : nullptr;
    }
    int childCount() const override { return grid()->count(); }
    // A child that is not a widget, or a widget that is not one of the cells, gets -1 from the
    // check or from indexOf.
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() && child->object()->isWidgetType()
                   ? grid()->indexOf(static_cast<QWidget *>(child->object()))
                   : -1;
    }
    QAccessibleInterface *focusChild() const override
    {
        // current() is -1 while the grid lacks the keyboard focus, which gives no focused child.
        const int k = grid()->current();
        return k >= 0 ? child(k) : nullptr;
    }
    // x and y are screen coordinates, matching the global rectangles that cells report; the first
    // cell whose rectangle holds the point wins.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int k = 0; k < grid()->count(); ++k) {
            QAccessibleInterface *cell = child(k);
            if (cell && cell->rect().contains(x, y))
                return cell;
        }
        return nullptr;
    }
    QRect rect() const override
    {
        // The union of the cells' global rectangles; uniting with an empty QRect gives the other
        // one, so a grid with no cells gives an empty rect. Two 16-pixel cells at global (100,50)
        // and (116,50) give (100,50) sized 32 by 16.
        QRect all;
        for (int k = 0; k < grid()->count(); ++k) {
            QWidget *cell = grid()->cell(k);
            all |= QRect(cell->mapToGlobal(QPoint(0, 0)), cell->size());
        }
        return all;
    }
    QString text(QAccessible::Text t) const override
    {
        // Only the name given at construction is answered; every other text kind is empty, and
        // setText below ignores writes.
        return t == QAccessible::Name ? grid()->name() : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        // The grid is not a widget, so it borrows visibility from its container.
        state.invisible = !grid()->container()->isVisible();
        state.readOnly = true; // the cells change by drawing, not by typing a name
        return state;
    }
    QWindow *window() const override
    {
        // A QAccessibleObject has no window of its own, so the container's window is used; null
        // when the container has no interface.
        QAccessibleInterface *up = parent();
        return up ? up->window() : nullptr;
    }

    // The table interface: a fixed grid without headers or a selection of
    // its own (the field's selected block is the window's, not the table's).
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        // Out-of-range positions give null. Otherwise the index is row-major: with 40 columns, row
        // 2, column 5 is child 85.
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return nullptr;
        return child(row * grid()->columns() + column);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override
    {
        // Descriptions count from 1 for speech: column index 0 is read as "column 1".
        return QCoreApplication::translate("GridCells", "column %1").arg(column + 1);
    }
    QString rowDescription(int row) const override
    {
        return QCoreApplication::translate("GridCells", "row %1").arg(row + 1);
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return grid()->columns(); }
    int rowCount() const override { return grid()->rows(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Table model changes are ignored, since the cell list is fixed once the grid is built.
    void modelChange(QAccessibleTableModelChangeEvent *) override {}
};

// A glyph cell: its name is the one the window keeps on the cell
// (`GlyphCell::spokenName`). A palette's cells are this as they are.
class SpokenCell : public QAccessibleWidget {
public:
    // Unmarked glyph cells, such as a palette's, keep the Client role; GridCell passes Cell.
    explicit SpokenCell(QWidget *cell, QAccessible::Role role = QAccessible::Client)
        : QAccessibleWidget(cell, role)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // The kept spoken name wins when the widget is a GlyphCell and the name is not empty;
        // otherwise the widget's usual text is used.
        if (t == QAccessible::Name) {
            if (auto *cell = qobject_cast<GlyphCell *>(widget())) {
                if (QString name = cell->spokenName(); !name.isEmpty())
                    return name;
            }
        }
        return QAccessibleWidget::text(t);
    }
};

// One cell of the grid; its name (row, column, glyph) changes whenever the
// window redraws the cell.
class GridCell : public SpokenCell, public QAccessibleTableCellInterface {
public:
    GridCell(QWidget *cell, AccessibleGrid *grid) : SpokenCell(cell, QAccessible::Cell), grid_(grid) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        return SpokenCell::interface_cast(type);
    }

    // interfaceOf on the grid goes through gridFactory and yields the GridTable. grid_ is a
    // QPointer, so after the grid is destroyed this gives null.
    QAccessibleInterface *parent() const override { return interfaceOf(grid_); }
    QAccessible::State state() const override
    {
        QAccessible::State state = SpokenCell::state();
        state.focusable = true; // through the container's keyboard cursor
        state.focused = grid_->current() == index();
        return state;
    }

    bool isSelected() const override { return false; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    // Both positions come from the row-major index: index 85 with 40 columns is column 5, row 2.
    int columnIndex() const override { return index() % grid_->columns(); }
    int rowIndex() const override { return index() / grid_->columns(); }
    QAccessibleInterface *table() const override { return parent(); }

private:
    // The index is looked up on every call by a linear search over the grid's cells, never stored.
    int index() const { return grid_->indexOf(widget()); }
    QPointer<AccessibleGrid> grid_;
};

// The grid's container: its own controls as they are, with the table
// standing where the first cell stood.
class GridContainer : public QAccessibleWidget {
public:
    GridContainer(QWidget *container, AccessibleGrid *grid)
        : QAccessibleWidget(container, QAccessible::Grouping), grid_(grid)
    {
    }

    // childCount, child and indexOfChild each rebuild the list from the live widget children, so
    // they agree with one another at the moment of asking.
    int childCount() const override { return static_cast<int>(children().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const std::vector<QObject *> all = children();
        return index >= 0 && index < static_cast<int>(all.size()) ? interfaceOf(all[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        const std::vector<QObject *> all = children();
        const auto at = std::find(all.begin(), all.end(), child->object());
        return at == all.end() ? -1 : static_cast<int>(at - all.begin());
    }
    // While the cursor is in the grid, the focus is reported on the cursor's cell rather than on
    // the table; otherwise the widget's own answer is used.
    QAccessibleInterface *focusChild() const override
    {
        if (grid_->current() >= 0)
            return interfaceOf(grid_->cell(grid_->current()));
        return QAccessibleWidget::focusChild();
    }

private:
    // Walks the widget's accessible children and puts the grid at the first cell's place, skipping
    // every later cell. For example, [label, cell 0, cell 1, button] becomes [label, grid,
    // button]. If no cell turns up among the children, the table is appended at the end, so it is
    // always listed exactly once.
    std::vector<QObject *> children() const
    {
        std::vector<QObject *> all;
        bool tableShown = false;
        // The base class's count and child are used here, not this class's overrides, which are
        // built on this list.
        const int count = QAccessibleWidget::childCount();
        for (int i = 0; i < count; ++i) {
            QAccessibleInterface *child = QAccessibleWidget::child(i);
            QObject *object = child ? child->object() : nullptr;
            if (!object)
                continue;
            if (object->isWidgetType() && grid_->indexOf(static_cast<QWidget *>(object)) >= 0) {
                if (!tableShown)
                    all.push_back(grid_);
                tableShown = true;
                continue;
            }
            all.push_back(object);
        }
        if (!tableShown)
            all.push_back(grid_);
        return all;
    }

    QPointer<AccessibleGrid> grid_;
};

// The grid is tested first because it is a QObject but not a widget. A marked cell is tested
// before the plain GlyphCell case, so it gets table-cell behaviour. Returning null leaves the
// object to Qt's built-in interfaces. The class-name argument is not used.
QAccessibleInterface *gridFactory(const QString &, QObject *object)
{
    if (auto *grid = qobject_cast<AccessibleGrid *>(object))
        return new GridTable(grid);
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (AccessibleGrid *grid = AccessibleGrid::ofCell(widget))
        return new GridCell(widget, grid);
    if (AccessibleGrid *grid = AccessibleGrid::ofContainer(widget))
        return new GridContainer(widget, grid);
    if (qobject_cast<GlyphCell *>(widget))
        return new SpokenCell(widget);
    return nullptr;
}

} // namespace

// The container becomes the grid's QObject parent, which container() relies on and which deletes
// the grid along with the container. The grid takes cells.size() cells starting at cells.first().
AccessibleGrid::AccessibleGrid(QWidget *container, const CellArray &cells, int columns,
                               const QString &name)
    : QObject(container), columns_(columns), name_(name)
{
    setObjectName(QStringLiteral("accessible_grid"));
    liveGrids().push_back(this);
    for (int k = 0; k < cells.size(); ++k) {
        GlyphCell *cell = cells.at(cells.first() + k);
        // The mark lets ofCell go from a cell to its grid without walking any container.
        cell->setGridMark(this);
        cells_.push_back(cell);
    }
    // An interface Qt made for the container or a cell before the grid was
    // known (a name set while the window was built) would stay in its cache
    // as a plain widget's: drop it, so the next question gets the table.
    // Cells make theirs only for a listening reader; asking for them
    // otherwise would build 400 objects nobody reads.
    std::vector<QWidget *> known{container};
    if (QAccessible::isActive())
        known.insert(known.end(), cells_.begin(), cells_.end());
    // Deleting the cached interface by its id makes Qt's next request go through gridFactory,
    // which now knows the grid.
    for (QWidget *widget : known) {
        if (QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
    }
}

AccessibleGrid::~AccessibleGrid()
{
    // Leaving the list means ofContainer and ofCell never hand out a destroyed grid.
    auto &grids = liveGrids();
    grids.erase(std::remove(grids.begin(), grids.end(), this), grids.end());
}

QWidget *AccessibleGrid::container() const
{
    return static_cast<QWidget *>(parent());
}

int AccessibleGrid::rows() const
{
    // Integer division, guarded so that zero columns gives 0 rows instead of dividing by zero: 160
    // cells at 40 columns give 4 rows.
    return columns_ > 0 ? count() / columns_ : 0;
}

QWidget *AccessibleGrid::cell(int k) const
{
    return k >= 0 && k < count() ? cells_[k] : nullptr;
}

int AccessibleGrid::indexOf(const QWidget *cell) const
{
    const auto at = std::find(cells_.begin(), cells_.end(), cell);
    return at == cells_.end() ? -1 : static_cast<int>(at - cells_.begin());
}

void AccessibleGrid::setCurrent(int k)
{
    // An unchanged cursor sends no event, so a reader does not announce the same cell again.
    if (k == current_)
        return;
    current_ = k;
    // A listener hears the cursor's cell as the focus.
    if (QWidget *at = cell(k)) {
        QAccessibleEvent event(at, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

AccessibleGrid *AccessibleGrid::ofContainer(const QObject *widget)
{
    if (!widget)
        return nullptr;
    for (AccessibleGrid *grid : liveGrids()) {
        // A grid's QObject parent is its container, so matching on the parent finds it.
        if (grid->parent() == widget)
            return grid;
    }
    return nullptr;
}

AccessibleGrid *AccessibleGrid::ofCell(const QObject *widget)
{
    const auto *cell = qobject_cast<const GlyphCell *>(widget);
    if (!cell || !cell->gridMark())
        return nullptr;
    // The mark is checked against the live list, so a mark still pointing at a destroyed grid
    // yields null.
    for (AccessibleGrid *grid : liveGrids()) {
        if (grid == cell->gridMark())
            return grid;
    }
    return nullptr;
}

void AccessibleGrid::installFactory()
{
    // A static initialised by a lambda runs exactly once, even if several threads call this at the
    // same time, so the factory is never installed twice.
    static const bool installed = [] {
        QAccessible::installFactory(gridFactory);
        return true;
    }();
    (void)installed;
}

} // namespace glintmark::ui
