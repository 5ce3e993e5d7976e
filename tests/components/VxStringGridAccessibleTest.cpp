// What a screen reader sees of the grid through Qt's accessibility interfaces, offscreen.

#include "Forms.h"
#include "StdCtrls.h"
#include "qt/AccessibilityEvents.h"
#include "VxStringGrid.h"
#include "qt/GridWidget.h"
#include "qt/WidgetHandle.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace {

// Column first, row second, in the order told. This is the order of SetCells, but the reverse of
// Qt's cellAt(row, column): {1, 2} here is what cellAt(2, 1) returns.
std::vector<std::pair<int, int>> focusedCells;

// Every event, with what its object was named and whether it had the focus as it was told.
struct Heard {
    QAccessible::Event type;
    QObject* object;
    // Index among the table's children, counted row by row, or -1 when the event is about the
    // object itself.
    int child;
    // Read while the event is being delivered, so a name set only after its event was sent shows
    // up here as the old one.
    QString name;
    bool focused;
};
// Global because the listener is a plain function with no object to write to. The fixture empties
// it for each test, and a test clears it again before a step whose events it wants to count alone.
std::vector<Heard> heard;

// Copies what the tests need out of the event during the call, as later the focus and the name may
// have changed and the event itself is not kept.
void Record(QAccessibleEvent* event)
{
    const auto* widget = qobject_cast<QWidget*>(event->object());
    // For an event with a child index, Qt resolves this to the child, so the name recorded is that
    // of the cell and not of the table.
    const QAccessibleInterface* subject = event->accessibleInterface();
    heard.push_back({event->type(), event->object(), event->child(),
                     subject ? subject->text(QAccessible::Name) : QString(), widget && widget->hasFocus()});
    // Everything is in heard by now; from here on only focus events matter.
    if (event->type() != QAccessible::Focus)
        return;
    // A focus event for a plain widget, such as the cell editor, has no table cell interface and
    // stays out of focusedCells.
    if (QAccessibleInterface* cell = event->accessibleInterface(); cell && cell->tableCellInterface())
        focusedCells.emplace_back(cell->tableCellInterface()->columnIndex(), cell->tableCellInterface()->rowIndex());
}

// A 4 x 3 grid with texts, a disabled cell at (2, 1), shown with the focus.
class GridAccessibility : public ::testing::Test {
protected:
    GridAccessibility()
    {
        Qtaccessibility::SetListener(Record);
        // Emptied before the grid is shown and focused, not after. Tests that compare focus events
        // without clearing first therefore also fail if setting up the grid tells of a cell.
        focusedCells.clear();
        heard.clear();
        grid->SetColCount(4);
        grid->SetRowCount(3);
        grid->SetBounds(0, 0, 300, 100);
        // SetCells takes the column first: "Count" lands in column 1 of the header row and "Pens"
        // in row 1 of the header column. The descriptions and header names tested below come from
        // these two.
        grid->SetCells(1, 0, "Count");
        grid->SetCells(0, 1, "Pens");
        grid->SetCells(1, 1, "12");
        disabled->Disable = 1;
        grid->AssignCellDefinition(2, 1, disabled.get());
        grid->Show();
        // Qt gives a widget the keyboard focus only in the active window, so the window is made
        // active before SetFocus.
        QApplication::setActiveWindow(QtWidgetOf(grid.get()));
        grid->SetFocus();
        // Lets the pending show and focus events arrive before a test starts sending keys.
        QApplication::processEvents();
        table = QAccessible::queryAccessibleInterface(QtWidgetOf(grid.get()));
    }
    ~GridAccessibility() override
    {
        // The grid goes while the listener is still set. A test may have destroyed it already, in
        // which case the pointer is empty and reset does nothing.
        grid.reset();
        Qtaccessibility::SetListener(nullptr);
    }

    // The grid is handed a raw pointer to this, so it is declared before the grid and outlives it.
    std::unique_ptr<TVXGridCellDefinition> disabled = std::make_unique<TVXGridCellDefinition>();
    std::unique_ptr<VEvEvozevUduv> grid = std::make_unique<VEvEvozevUduv>(nullptr);
    // Owned by Qt's accessibility cache and freed with the grid's widget, so it must not be used
    // after grid.reset().
    QAccessibleInterface* table = nullptr;
};

// Returns copies in the order heard, so the result stays usable after heard is cleared.
std::vector<Heard> HeardOf(QAccessible::Event type)
{
    std::vector<Heard> found;
    std::copy_if(heard.begin(), heard.end(), std::back_inserter(found), [&](const Heard& h) { return h.type == type; });
    return found;
}

TEST_F(GridAccessibility, IsATableWithTheGridsCountsAndTexts)
{
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), 3);
    EXPECT_EQ(cells->columnCount(), 4);
    // Children are counted with the headers: 4 columns by 3 rows make 12.
    EXPECT_EQ(table->childCount(), 12);
    EXPECT_EQ(cells->cellAt(1, 1)->text(QAccessible::Name), QString("12"));
    EXPECT_EQ(cells->cellAt(1, 0)->text(QAccessible::Name), QString("Pens"));
    EXPECT_EQ(cells->cellAt(1, 1)->role(), QAccessible::Cell);
    EXPECT_EQ(cells->columnDescription(1), QString("Count"));
    EXPECT_EQ(cells->rowDescription(1), QString("Pens"));
    // Rows run from 0 to 2 here, so row 3 is the first one outside.
    EXPECT_EQ(cells->cellAt(3, 0), nullptr) << "beyond the rows";
    // Counts follow the grid.
    grid->SetRowCount(5);
    EXPECT_EQ(cells->rowCount(), 5);
    // Children are numbered row by row: row 4, column 3 with 4 columns is 4 * 4 + 3 = 19, the last
    // of 20.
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
    // Row 1, column 2: the cell that the fixture gave its disabled definition as (2, 1), column
    // first.
    EXPECT_TRUE(cells->cellAt(1, 2)->state().disabled) << "its look is disabled";
    EXPECT_FALSE(cells->cellAt(1, 1)->state().disabled);
    EXPECT_EQ(table->focusChild()->tableCellInterface()->columnIndex(), 1);
}

TEST_F(GridAccessibility, IsToldWhenTheCurrentCellMoves)
{
    QWidget* widget = QtWidgetOf(grid.get());
    // From (1, 1) the keys lead to (1, 2), (2, 2) and (3, 2). Going down first keeps the path off
    // the disabled cell at (2, 1).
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
    // The current cell does move, from column 3 to column 1, so an empty list shows that the
    // missing focus kept the event back.
    grid->SetCol(1);
    EXPECT_TRUE(focusedCells.empty());
}

TEST_F(GridAccessibility, CellsOfRemovedColumnsAndRowsGoInvalid)
{
    // Row 2, column 3 is the last cell of both its row and its column, so removing either one
    // takes it away.
    QAccessibleInterface* corner = table->tableInterface()->cellAt(2, 3);
    ASSERT_NE(corner, nullptr);
    grid->SetCells(3, 2, "Total");
    ASSERT_EQ(corner->text(QAccessible::Name), QString("Total"));
    // The id lets the test ask Qt whether the interface still exists without touching a pointer
    // that may have been freed.
    const QAccessible::Id id = QAccessible::uniqueId(corner);
    grid->SetColCount(3);
    // Stops the test before corner is used below if Qt had dropped it: an interface out of range
    // has to turn invalid, not disappear.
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

TEST_F(GridAccessibility, FixedRowsHeadColumnsAndFixedColumnsHeadRows)
{
    // A fourth row leaves two body rows below the two fixed ones and makes 4 * 4 = 16 children.
    grid->SetRowCount(4);
    grid->SetFixedRows(2);
    grid->SetCells(1, 1, "pcs");
    grid->SetCells(0, 2, "Pencils");
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(table->childCount(), 16) << "headers stay children, counted as before";

    struct Case {
        int row, col;
        QAccessible::Role role;
    };
    // Where a fixed row and a fixed column cross, as at (0, 0), the column header role wins.
    const Case roles[] = {{0, 0, QAccessible::ColumnHeader}, {1, 1, QAccessible::ColumnHeader},
                          {1, 3, QAccessible::ColumnHeader}, {2, 0, QAccessible::RowHeader},
                          {3, 0, QAccessible::RowHeader},    {2, 1, QAccessible::Cell},
                          {3, 3, QAccessible::Cell}};
    for (const Case& c : roles)
        EXPECT_EQ(cells->cellAt(c.row, c.col)->role(), c.role) << "row " << c.row << ", column " << c.col;

    // Takes the row first, like cellAt; the flag chooses between the headers above the cell and
    // those to its left.
    const auto headers = [&](int row, int col, bool columnHeaders) {
        QAccessibleTableCellInterface* cell = cells->cellAt(row, col)->tableCellInterface();
        return columnHeaders ? cell->columnHeaderCells() : cell->rowHeaderCells();
    };
    // The lists are compared by pointer, so they match only if cellAt and the header functions
    // hand out the same interface for the same cell.
    const QList<QAccessibleInterface*> countAndUnit = {cells->cellAt(0, 1), cells->cellAt(1, 1)};
    EXPECT_EQ(headers(2, 1, true), countAndUnit) << "every fixed row, top down";
    EXPECT_EQ(headers(2, 1, false), QList<QAccessibleInterface*>{cells->cellAt(2, 0)});
    EXPECT_EQ(headers(2, 1, true).at(1)->text(QAccessible::Name), QString("pcs"));
    EXPECT_EQ(headers(2, 1, false).at(0)->text(QAccessible::Name), QString("Pencils"));
    EXPECT_EQ(headers(1, 1, true), countAndUnit) << "a header heads its own column, as readers ask";
    EXPECT_EQ(headers(2, 0, false), QList<QAccessibleInterface*>{cells->cellAt(2, 0)});
    EXPECT_EQ(headers(0, 1, false), QList<QAccessibleInterface*>{cells->cellAt(0, 0)});

    // Fewer fixed rows turn a header back into a cell.
    grid->SetFixedRows(1);
    // Row 1 is a body row again, and "pcs" must also drop out of the column headers of the cells
    // below it.
    EXPECT_EQ(cells->cellAt(1, 1)->role(), QAccessible::Cell);
    EXPECT_EQ(headers(2, 1, true), QList<QAccessibleInterface*>{cells->cellAt(0, 1)});
}

TEST_F(GridAccessibility, IsNamedByItsComponentNameUnlessTheApplicationNamesIt)
{
    // The component's name is the last resort: it shows while nothing else names the grid, and the
    // accessible name set next replaces it.
    grid->SetName("VxStringGrid1");
    EXPECT_EQ(table->text(QAccessible::Name), QString("VxStringGrid1"));
    grid->SetAccessibleName("Stock");
    EXPECT_EQ(table->text(QAccessible::Name), QString("Stock"));
}

TEST(GridAccessibleName, ALabelNamesTheGridAndIsItsLabelButTheApplicationsNameWins)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 400, 300);
    // The form owns the label and the grid and deletes them when it leaves scope, so neither is
    // deleted here.
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    // The ampersand marks the shortcut letter and must not be read out: the grid's name is
    // expected as "Stock on hand".
    label->SetCaption("&Stock on hand");
    auto* grid = new VEvEvozevUduv(&form);
    grid->SetParent(&form);
    // Set so that the grid has a name to fall back on, which shows that the label's text goes
    // before it.
    grid->SetName("VxStringGrid1");
    grid->SetBounds(0, 30, 300, 100);
    label->SetFocusControl(grid);
    form.Show();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(QtWidgetOf(grid));
    QAccessibleInterface* labelInterface = QAccessible::queryAccessibleInterface(QtWidgetOf(label));
    ASSERT_NE(table, nullptr);
    ASSERT_NE(labelInterface, nullptr);

    EXPECT_EQ(table->text(QAccessible::Name), QString("Stock on hand"));
    const auto labels = table->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.at(0).first, labelInterface);
    EXPECT_TRUE(table->relations(QAccessible::Controlled).isEmpty()) << "only a label's relation is added";

    grid->SetAccessibleName("Stock");
    EXPECT_EQ(table->text(QAccessible::Name), QString("Stock"));
}

TEST_F(GridAccessibility, OffersRangeSelectionAndTellsOfEachChangeOnce)
{
    EXPECT_TRUE(table->state().multiSelectable);
    EXPECT_TRUE(table->state().extSelectable);
    EXPECT_TRUE(table->tableInterface()->cellAt(2, 3)->state().selectable);
    EXPECT_FALSE(table->tableInterface()->cellAt(0, 1)->state().selectable) << "a header is not";

    QWidget* widget = QtWidgetOf(grid.get());
    // A cell's child index by column and row: child(1, 2) is 2 * 4 + 1 = 9.
    const auto child = [&](int col, int row) { return row * grid->ColCount() + col; };
    // Keeps order and repeats, so comparing with a list of one also shows that the event came
    // once.
    const auto children = [&](QAccessible::Event type) {
        std::vector<int> told;
        for (const Heard& one : HeardOf(type))
            told.push_back(one.child);
        return told;
    };
    QTest::keyClick(widget, Qt::Key_Down, Qt::ShiftModifier);
    // The sides are left, top, right, bottom: column 1 alone, rows 1 to 2.
    ASSERT_EQ(grid->Selection(), (TGridRect{1, 1, 1, 2}));
    EXPECT_EQ(grid->Row(), 1) << "the current cell stays";
    std::vector<Heard> told = HeardOf(QAccessible::SelectionWithin);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].object, widget);
    EXPECT_EQ(told[0].child, -1) << "the table, not one of its cells";
    // The reader follows the moving corner, as Qt's views move their current cell with Shift, and
    // hears the cell that the step added.
    EXPECT_EQ(children(QAccessible::Focus), std::vector<int>{child(1, 2)});
    // During a range selection the focused state sits on the moving corner, row 2 of column 1,
    // although the grid's current cell is still in row 1.
    EXPECT_TRUE(table->tableInterface()->cellAt(2, 1)->state().focused);
    EXPECT_FALSE(table->tableInterface()->cellAt(1, 1)->state().focused);
    EXPECT_EQ(children(QAccessible::SelectionAdd), std::vector<int>{child(1, 2)});
    EXPECT_TRUE(HeardOf(QAccessible::SelectionRemove).empty());

    // A step back takes the cell it leaves out of the range.
    heard.clear();
    QTest::keyClick(widget, Qt::Key_Up, Qt::ShiftModifier);
    ASSERT_EQ(grid->Selection(), (TGridRect{1, 1, 1, 1}));
    EXPECT_EQ(children(QAccessible::Focus), std::vector<int>{child(1, 1)});
    EXPECT_EQ(children(QAccessible::SelectionRemove), std::vector<int>{child(1, 2)});
    // The cell stepped back onto is told as added although it was in the range before.
    EXPECT_EQ(children(QAccessible::SelectionAdd), std::vector<int>{child(1, 1)});

    // A move without Shift is the focus alone, as before.
    heard.clear();
    QTest::keyClick(widget, Qt::Key_Down);
    EXPECT_EQ(children(QAccessible::Focus), std::vector<int>{child(1, 2)});
    EXPECT_TRUE(HeardOf(QAccessible::SelectionAdd).empty());
    // Back to (1, 1), so that the block set next starts at the current cell.
    QTest::keyClick(widget, Qt::Key_Up);

    // A block of many cells is still one change.
    heard.clear();
    // Columns 1 to 3 by rows 1 to 2, six cells, for which one event is expected.
    grid->SetSelection(TGridRect{1, 1, 3, 2});
    EXPECT_EQ(HeardOf(QAccessible::SelectionWithin).size(), 1u);

    // Keys that would take its moving corner, (1, 1), into the headers, and changes besides it, are
    // no news.
    heard.clear();
    QTest::keyClick(widget, Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(widget, Qt::Key_Left, Qt::ShiftModifier);
    // This cell lies inside the selected block, so a new text in it is the likeliest change to be
    // mistaken for a change of selection.
    grid->SetCells(2, 2, "9");
    grid->SetRowCount(4);
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 1, 3, 2}));
    EXPECT_TRUE(HeardOf(QAccessible::SelectionWithin).empty());

    // Both states follow goRangeSelect as it stands when they are asked for, without a new
    // interface.
    grid->SetOptions(grid->Options() >> goRangeSelect);
    EXPECT_FALSE(table->state().multiSelectable);
    EXPECT_FALSE(table->state().extSelectable);
}

TEST_F(GridAccessibility, TheEditorSaysWhichCellItEditsEachTimeItOpens)
{
    auto* widget = dynamic_cast<TGridWidget*>(QtWidgetOf(grid.get()));
    ASSERT_NE(widget, nullptr);
    QLineEdit* editor = widget->Editor();
    grid->SetOptions(grid->Options() << goEditing);
    // A text in the corner gives the description something wrong to pick up, should it include
    // that cell.
    grid->SetCells(0, 0, "Item");

    QTest::keyClick(widget, Qt::Key_F2);
    ASSERT_TRUE(editor->isVisible());
    // Spoken positions count from 1, so column 1 of row 1 is "Row 2, column 2". The description
    // gives the column's header, then the row's.
    EXPECT_EQ(editor->accessibleName(), QString("Row 2, column 2"));
    EXPECT_EQ(editor->accessibleDescription(), QString("Count, Pens")) << "the corner heads no body cell";
    // The list was not cleared since the fixture began, so nothing before F2 may have told of a
    // name either.
    std::vector<Heard> told = HeardOf(QAccessible::NameChanged);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].object, editor);
    EXPECT_EQ(told[0].name, QString("Row 2, column 2")) << "named before it is told";
    EXPECT_FALSE(told[0].focused) << "told before the focus moves to it";
    EXPECT_TRUE(editor->hasFocus());

    // Opened again by typing over a cell without header texts: nothing stays from the last cell.
    QTest::keyClick(editor, Qt::Key_Escape);
    // Neither (3, 0) nor (0, 2) holds a text, so the description has to become empty instead of
    // keeping "Count, Pens".
    grid->SetCol(3);
    grid->SetRow(2);
    heard.clear();
    QTest::keyClicks(widget, "7");
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->accessibleName(), QString("Row 3, column 4"));
    EXPECT_EQ(editor->accessibleDescription(), QString());
    EXPECT_EQ(HeardOf(QAccessible::NameChanged).size(), 1u);

    // The same cell again is told again.
    QTest::keyClick(editor, Qt::Key_Escape);
    // Cleared after Escape, so that events from closing the editor are not counted as opening it.
    heard.clear();
    QTest::keyClick(widget, Qt::Key_F2);
    // The name is the same text as last time, so an event sent only on a change of name would be
    // missing here.
    EXPECT_EQ(HeardOf(QAccessible::NameChanged).size(), 1u);
}

}
