#pragma once

// What assistive technology sees of a grid: a table with the grid's row and column counts, each
// cell's text, the keyboard's place (the selection's moving corner, else the current cell) as the
// focused one and the selection, and cells that may not become current as disabled. Fixed rows
// head the columns and fixed columns the rows, so a reader says which column and row a cell
// belongs to. Qt asks for it through the factory that TGridWidget installs; the widget tells of a
// move of the keyboard's place with a focus event naming the cell, as Qt's own views do.

#include <QAccessibleWidget>
#include <QStringList>

class TCustomGrid;
class TGridWidget;

// Whether the cell lies in the grid's selection.
bool InSelection(const TCustomGrid& grid, int col, int row);

class TGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    TGridAccessible(TGridWidget* widget, TCustomGrid* grid);
    ~TGridAccessible() override;

    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    // Named as the application or a label names the grid, else by its component name.
    QString text(QAccessible::Text type) const override;
    // Range selection makes the table one where several cells are selected at once.
    QAccessible::State state() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int columnCount() const override;
    int rowCount() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    int selectedColumnCount() const override { return int(selectedColumns().size()); }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    TCustomGrid* Grid() const { return grid_; }
    TGridWidget* GridWidget() const;

private:
    TCustomGrid* grid_;
    // Qt owns the cells' interfaces once registered; they are asked for again by id.
    mutable QHash<qint64, QAccessible::Id> cells_;
};

// The texts of the fixed cells heading the cell's column, then of those heading its row, leaving
// out empty ones and any the grid keeps no text for.
QStringList GridHeaderTexts(const TCustomGrid& grid, int col, int row);

// Gives Qt the grid's interface for its window.
QAccessibleInterface* GridAccessibleFactory(const QString& className, QObject* object);
