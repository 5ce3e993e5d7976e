/*
 * Presents a grid to screen readers as a Qt accessibility table with one object per cell, made
 * when first asked for. The table's cellAt makes, registers and remembers the cells; child,
 * focusChild, selectedCells and the header lists all go through it. A cell stores only its
 * position and a guarded pointer to the widget, and finds the table afresh for each query about
 * the grid, so it turns invalid when its place or the window goes. The table deletes its cells
 * through their registered ids. Text comes only from string grids; other grids still report
 * positions, states and selection.
 */
#include "qt/GridAccessible.h"

#include "Grids.h"
#include "qt/ControlAccessible.h"
#include "qt/GridWidget.h"
#include "qt/QtStrings.h"

#include <algorithm>
#include <climits>

bool InSelection(const TCustomGrid& grid, int col, int row)
{
    const TGridRect selection = grid.Selection();
    // Both edges belong to the selection: Left 1 and Right 3 cover columns 1, 2 and 3.
    return col >= selection.Left && col <= selection.Right && row >= selection.Top && row <= selection.Bottom;
}

namespace {

// Stands for a place in the grid, not for its content, so text, bounds and state are read from the
// grid at each query and never go stale. It has no QObject of its own and is known to Qt by the id
// that cellAt registers.
class TGridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TGridCellAccessible(TGridWidget* widget, int col, int row) : widget_(widget), col_(col), row_(row) {}

    bool isValid() const override { return Table() != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return widget_ ? widget_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(widget_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override
    {
        const TGridAccessible* table = Table();
        if (table == nullptr)
            return QAccessible::Cell;
        // Rows are tested first, so a corner cell that is fixed both ways counts as a column
        // header.
        if (row_ < table->Grid()->FixedRows())
            return QAccessible::ColumnHeader;
        if (col_ < table->Grid()->FixedCols())
            return QAccessible::RowHeader;
        return QAccessible::Cell;
    }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text type) const override
    {
        const TGridAccessible* table = Table();
        if (table == nullptr || (type != QAccessible::Name && type != QAccessible::Value))
            return {};
        const auto* strings = dynamic_cast<const TStringGrid*>(table->Grid());
        return strings ? QString::fromStdString(strings->Cells(col_, row_).str()) : QString();
    }

    QRect rect() const override
    {
        const TGridAccessible* table = Table();
        if (table == nullptr)
            return {};
        // CellRect is relative to the viewport, while Qt expects screen coordinates. Right and
        // Bottom lie one past the cell, so Left 10 and Right 74 make a width of 64.
        const TRect cell = table->Grid()->CellRect(col_, row_);
        const QPoint origin = widget_->viewport()->mapToGlobal(QPoint(cell.Left, cell.Top));
        return QRect(origin, QSize(cell.Right - cell.Left, cell.Bottom - cell.Top));
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        const TGridAccessible* table = Table();
        if (table == nullptr) {
            state.invalid = true;
            return state;
        }
        const TCustomGrid& grid = *table->Grid();
        const bool enabled = grid.CellEnabled(col_, row_);
        state.disabled = !enabled;
        // Fixed cells are headers and take neither focus nor selection, even when they are
        // enabled.
        state.focusable = enabled && col_ >= grid.FixedCols() && row_ >= grid.FixedRows();
        state.selectable = state.focusable;
        // The keyboard's place, for a reader, is the corner that Shift and the arrows move.
        const TGridCoord corner = grid.SelectionCorner();
        state.focused = corner.X == col_ && corner.Y == row_ && widget_->hasFocus();
        state.selected = InSelection(grid, col_, row_);
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: the table cell interface is the second base, and a plain this passed
        // as void* would point at the wrong one.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override
    {
        const TGridAccessible* table = Table();
        return table != nullptr && InSelection(*table->Grid(), col_, row_);
    }
    // The fixed rows head every cell of their column, themselves included: a reader that asks the
    // table for a column's header takes the header of the column's first cell, which is a fixed one.
    QList<QAccessibleInterface*> columnHeaderCells() const override
    {
        QList<QAccessibleInterface*> headers;
        const TGridAccessible* table = Table();
        if (table == nullptr)
            return headers;
        // cellAt takes the row first, while a cell's constructor takes the column first.
        for (int row = 0; row < table->Grid()->FixedRows(); ++row)
            headers.append(table->cellAt(row, col_));
        return headers;
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override
    {
        QList<QAccessibleInterface*> headers;
        const TGridAccessible* table = Table();
        if (table == nullptr)
            return headers;
        for (int col = 0; col < table->Grid()->FixedCols(); ++col)
            headers.append(table->cellAt(row_, col));
        return headers;
    }
    int columnIndex() const override { return col_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    // Null while the cell is not valid: once the grid's window has gone, and while its column or
    // row is removed, until the grid grows back over it.
    TGridAccessible* Table() const
    {
        if (!widget_)
            return nullptr;
        // The static_cast relies on GridAccessibleFactory, which makes a TGridAccessible for each
        // TGridWidget.
        auto* table = static_cast<TGridAccessible*>(QAccessible::queryAccessibleInterface(widget_.data()));
        // If a grid of 5 rows shrinks to 3, a cell in row 4 gets null here and reports itself
        // invalid; at 5 rows it works again.
        return col_ < table->columnCount() && row_ < table->rowCount() ? table : nullptr;
    }

    QPointer<TGridWidget> widget_;
    int col_;
    int row_;
};

}

TGridAccessible::TGridAccessible(TGridWidget* widget, TCustomGrid* grid)
    : QAccessibleWidget(widget, QAccessible::Table),
      grid_(grid)
{
}

TGridAccessible::~TGridAccessible()
{
    // Registered interfaces belong to Qt's accessibility cache, so they are removed by id rather
    // than deleted directly.
    for (const QAccessible::Id id : std::as_const(cells_))
        QAccessible::deleteAccessibleInterface(id);
}

TGridWidget* TGridAccessible::GridWidget() const
{
    return static_cast<TGridWidget*>(widget());
}

void* TGridAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

int TGridAccessible::columnCount() const
{
    return grid_->ColCount();
}

int TGridAccessible::rowCount() const
{
    return grid_->RowCount();
}

// The cells, row by row; a grid of more cells than an int counts offers the first ones.
int TGridAccessible::childCount() const
{
    // Multiplied as long long before the cap: 100000 rows by 100000 columns are 10000000000 cells,
    // which would overflow an int.
    const long long cells = static_cast<long long>(rowCount()) * columnCount();
    return static_cast<int>(std::min<long long>(cells, INT_MAX));
}

QAccessibleInterface* TGridAccessible::child(int index) const
{
    // A grid without columns has no children and returns here, which also keeps the division below
    // from dividing by zero.
    if (index < 0 || index >= childCount())
        return nullptr;
    // Cells count row by row: with 4 columns, index 9 is row 2, column 1.
    return cellAt(index / columnCount(), index % columnCount());
}

int TGridAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* cell = child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
    if (cell == nullptr)
        return -1;
    // The reverse of child: row 2, column 1 of 4 columns gives 2 * 4 + 1 = 9. A cell beyond the
    // capped count has no index and gives -1.
    const long long index = static_cast<long long>(cell->rowIndex()) * columnCount() + cell->columnIndex();
    return index < childCount() ? static_cast<int>(index) : -1;
}

QAccessibleInterface* TGridAccessible::focusChild() const
{
    const TGridCoord corner = grid_->SelectionCorner();
    // The focused child is the selection's moving corner, the same cell whose state reports
    // focused, and there is none while the widget lacks the focus.
    return widget()->hasFocus() ? cellAt(corner.Y, corner.X) : nullptr;
}

QString TGridAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Name) {
        const AnsiString described = grid_->AccessibleDescription().Name;
        // The described name comes first, then the grid's own Name, and when both are empty Qt's
        // answer for the widget.
        const AnsiString& name = described.IsEmpty() ? grid_->Name() : described;
        if (!name.IsEmpty())
            return ToQString(name);
    }
    return QAccessibleWidget::text(type);
}

QAccessible::State TGridAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    const bool ranges = grid_->Options().Contains(goRangeSelect);
    state.multiSelectable = ranges;
    state.extSelectable = ranges;
    return state;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> TGridAccessible::relations(QAccessible::Relation match) const
{
    auto related = QAccessibleWidget::relations(match);
    // match is a set of flags, so the label is added only when the caller asks for labels.
    if (match & QAccessible::Label)
        AddLabel(related, grid_->AccessibleDescription().LabelledBy);
    return related;
}

QAccessibleInterface* TGridAccessible::cellAt(int row, int column) const
{
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return nullptr;
    // Row in the upper 32 bits, column in the lower: row 2, column 5 gives 2 * 4294967296 + 5 =
    // 8589934597, so no two places share a key.
    const qint64 key = (static_cast<qint64>(row) << 32) | static_cast<quint32>(column);
    // A place keeps one object for as long as the table lives, so repeated queries give a reader
    // the same cell, and a cell whose row was removed is found again when the row returns.
    if (const auto found = cells_.constFind(key); found != cells_.constEnd())
        return QAccessible::accessibleInterface(*found);
    auto* cell = new TGridCellAccessible(GridWidget(), column, row);
    cells_.insert(key, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

QString TGridAccessible::columnDescription(int column) const
{
    const auto* strings = dynamic_cast<const TStringGrid*>(grid_);
    // Row 0 is a heading only while the grid has fixed rows; otherwise it holds data and the
    // description stays empty.
    return strings && grid_->FixedRows() > 0 ? QString::fromStdString(strings->Cells(column, 0).str()) : QString();
}

QString TGridAccessible::rowDescription(int row) const
{
    const auto* strings = dynamic_cast<const TStringGrid*>(grid_);
    return strings && grid_->FixedCols() > 0 ? QString::fromStdString(strings->Cells(0, row).str()) : QString();
}

int TGridAccessible::selectedCellCount() const
{
    const TGridRect selection = grid_->Selection();
    // Both ends count, hence the + 1: columns 1 to 3 and rows 2 to 5 are 3 * 4 = 12 cells.
    const long long cells =
        static_cast<long long>(selection.Right - selection.Left + 1) * (selection.Bottom - selection.Top + 1);
    return static_cast<int>(std::min<long long>(cells, INT_MAX));
}

QList<QAccessibleInterface*> TGridAccessible::selectedCells() const
{
    QList<QAccessibleInterface*> cells;
    const TGridRect selection = grid_->Selection();
    for (int row = selection.Top; row <= selection.Bottom; ++row)
        for (int col = selection.Left; col <= selection.Right; ++col)
            if (QAccessibleInterface* cell = cellAt(row, col))
                cells.append(cell);
    return cells;
}

bool TGridAccessible::isColumnSelected(int column) const
{
    const TGridRect selection = grid_->Selection();
    // The fixed rows need not be selected: with 1 fixed row of 10, a selection from row 1 to row 9
    // covers the whole column.
    return column >= selection.Left && column <= selection.Right && selection.Top <= grid_->FixedRows() &&
           selection.Bottom >= grid_->RowCount() - 1;
}

bool TGridAccessible::isRowSelected(int row) const
{
    const TGridRect selection = grid_->Selection();
    // The same test turned sideways: the selection must reach from the first column that is not
    // fixed, or before it, to the last.
    return row >= selection.Top && row <= selection.Bottom && selection.Left <= grid_->FixedCols() &&
           selection.Right >= grid_->ColCount() - 1;
}

QList<int> TGridAccessible::selectedColumns() const
{
    QList<int> columns;
    // Only columns inside the selection can qualify, and the height test is the same for each, so
    // the result is the full run or nothing.
    for (int column = grid_->Selection().Left; column <= grid_->Selection().Right; ++column)
        if (isColumnSelected(column))
            columns.append(column);
    return columns;
}

QList<int> TGridAccessible::selectedRows() const
{
    QList<int> rows;
    for (int row = grid_->Selection().Top; row <= grid_->Selection().Bottom; ++row)
        if (isRowSelected(row))
            rows.append(row);
    return rows;
}

// Collects the heading texts for one cell: the fixed rows above it first, then the fixed columns
// to its left. Empty headings are left out, and a grid without strings gives an empty list.
QStringList GridHeaderTexts(const TCustomGrid& grid, int col, int row)
{
    QStringList texts;
    const auto* strings = dynamic_cast<const TStringGrid*>(&grid);
    if (strings == nullptr)
        return texts;
    const auto add = [&](int headerCol, int headerRow) {
        const AnsiString text = strings->Cells(headerCol, headerRow);
        if (!text.IsEmpty())
            texts.append(ToQString(text));
    };
    // Stops before the cell's own row, so a fixed cell does not head itself: with 2 fixed rows, a
    // cell in row 1 takes only row 0.
    for (int headerRow = 0; headerRow < std::min(grid.FixedRows(), row); ++headerRow)
        add(col, headerRow);
    for (int headerCol = 0; headerCol < std::min(grid.FixedCols(), col); ++headerCol)
        add(headerCol, row);
    return texts;
}

QAccessibleInterface* GridAccessibleFactory(const QString&, QObject* object)
{
    // Qt offers a factory objects of other classes too, so the type is tested, and null leaves
    // those to Qt's other factories.
    if (auto* widget = dynamic_cast<TGridWidget*>(object))
        return new TGridAccessible(widget, widget->Grid());
    return nullptr;
}
