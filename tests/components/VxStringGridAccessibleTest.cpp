// What a screen reader sees of the grid through Qt's accessibility interfaces, offscreen.

#include "Forms.h"
#include "qt/AccessibilityEvents.h"
#include "VxStringGrid.h"
#include "qt/WidgetHandle.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <memory>
#include <vector>

namespace {

std::vector<std::pair<int, int>> focusedCells;

void Record(QAccessibleEvent* event)
{
    if (event->type() != QAccessible::Focus)
        return;
    if (QAccessibleInterface* cell = event->accessibleInterface(); cell && cell->tableCellInterface())
        focusedCells.emplace_back(cell->tableCellInterface()->columnIndex(), cell->tableCellInterface()->rowIndex());
}

// A 4 x 3 grid with texts, a disabled cell at (2, 1), shown with the focus.
class GridAccessibility : public ::testing::Test {
protected:
    GridAccessibility()
    {
        Qtaccessibility::SetListener(Record);
        focusedCells.clear();
        grid->SetColCount(4);
        grid->SetRowCount(3);
        grid->SetBounds(0, 0, 300, 100);
        grid->SetCells(1, 0, "Count");
        grid->SetCells(0, 1, "Pens");
        grid->SetCells(1, 1, "12");
        disabled->Disable = 1;
        grid->AssignCellDefinition(2, 1, disabled.get());
        grid->Show();
        QApplication::setActiveWindow(QtWidgetOf(grid.get()));
        grid->SetFocus();
        QApplication::processEvents();
        table = QAccessible::queryAccessibleInterface(QtWidgetOf(grid.get()));
    }
    ~GridAccessibility() override
    {
        grid.reset();
        Qtaccessibility::SetListener(nullptr);
    }

    std::unique_ptr<TVXGridCellDefinition> disabled = std::make_unique<TVXGridCellDefinition>();
    std::unique_ptr<VEvEvozevUduv> grid = std::make_unique<VEvEvozevUduv>(nullptr);
    QAccessibleInterface* table = nullptr;
};

TEST_F(GridAccessibility, IsATableWithTheGridsCountsAndTexts)
{
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), 3);
    EXPECT_EQ(cells->columnCount(), 4);
    EXPECT_EQ(table->childCount(), 12);
    EXPECT_EQ(cells->cellAt(1, 1)->text(QAccessible::Name), QString("12"));
    EXPECT_EQ(cells->cellAt(1, 0)->text(QAccessible::Name), QString("Pens"));
    EXPECT_EQ(cells->cellAt(1, 1)->role(), QAccessible::Cell);
    EXPECT_EQ(cells->columnDescription(1), QString("Count"));
    EXPECT_EQ(cells->rowDescription(1), QString("Pens"));
    EXPECT_EQ(cells->cellAt(3, 0), nullptr) << "beyond the rows";
    // Counts follow the grid.
    grid->SetRowCount(5);
    EXPECT_EQ(cells->rowCount(), 5);
    EXPECT_EQ(table->indexOfChild(cells->cellAt(4, 3)), 19);
}

TEST_F(GridAccessibility, ShowsTheCurrentCellSelectionAndDisabledCells)
{
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_TRUE(cells->cellAt(1, 1)->state().focused) << "the current cell starts at (1, 1)";
    EXPECT_TRUE(cells->cellAt(1, 1)->state().selected);
    EXPECT_FALSE(cells->cellAt(2, 3)->state().selected);
    EXPECT_EQ(cells->selectedCellCount(), 1);
    EXPECT_TRUE(cells->cellAt(1, 2)->state().disabled) << "its look is disabled";
    EXPECT_FALSE(cells->cellAt(1, 1)->state().disabled);
    EXPECT_EQ(table->focusChild()->tableCellInterface()->columnIndex(), 1);
}

TEST_F(GridAccessibility, IsToldWhenTheCurrentCellMoves)
{
    QWidget* widget = QtWidgetOf(grid.get());
    QTest::keyClick(widget, Qt::Key_Down);
    QTest::keyClick(widget, Qt::Key_Right);
    QTest::keyClick(widget, Qt::Key_Right);
    ASSERT_EQ(grid->Col(), 3);
    ASSERT_EQ(grid->Row(), 2);
    const std::vector<std::pair<int, int>> expected = {{1, 2}, {2, 2}, {3, 2}};
    EXPECT_EQ(focusedCells, expected);
    EXPECT_TRUE(table->tableInterface()->cellAt(2, 3)->state().focused);

    // A move made while another window has the keyboard is nobody's news.
    focusedCells.clear();
    QtWidgetOf(grid.get())->clearFocus();
    grid->SetCol(1);
    EXPECT_TRUE(focusedCells.empty());
}

TEST_F(GridAccessibility, CellsOfRemovedColumnsAndRowsGoInvalid)
{
    QAccessibleInterface* corner = table->tableInterface()->cellAt(2, 3);
    ASSERT_NE(corner, nullptr);
    grid->SetCells(3, 2, "Total");
    ASSERT_EQ(corner->text(QAccessible::Name), QString("Total"));
    const QAccessible::Id id = QAccessible::uniqueId(corner);
    grid->SetColCount(3);
    ASSERT_EQ(QAccessible::accessibleInterface(id), corner) << "Qt still holds the cell";
    EXPECT_FALSE(corner->isValid());
    EXPECT_TRUE(corner->state().invalid);
    EXPECT_EQ(corner->text(QAccessible::Name), QString());
    EXPECT_EQ(table->tableInterface()->cellAt(2, 3), nullptr);
    grid->SetColCount(4);
    EXPECT_TRUE(corner->isValid()) << "the column is back";
    grid->SetRowCount(2);
    EXPECT_FALSE(corner->isValid()) << "its row removed";
    grid->SetRowCount(3);

    // A screen reader still holding a cell when the grid goes must not reach into it.
    const QAccessible::Id tableId = QAccessible::uniqueId(table);
    grid.reset();
    EXPECT_EQ(QAccessible::accessibleInterface(tableId), nullptr);
    EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr) << "the table frees its cells";
}

}
