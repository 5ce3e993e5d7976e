// Copy and paste with real key presses on the grid's window, through Qt's clipboard (offscreen,
// which keeps one in the process).

#include "Forms.h"
#include "VxStringGrid.h"

#include "DrawNoting.h"
#include "qt/GridWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

using TCells = std::vector<std::pair<int, int>>;

// A 6 x 6 grid in a 400 x 200 window with the focus.
class GridClipboardWindow : public ::testing::Test {
protected:
    // The window is made active before the grid takes the focus, because Qt gives the keyboard
    // focus only within the active window.
    GridClipboardWindow()
    {
        grid->SetColCount(6);
        grid->SetRowCount(6);
        grid->SetBounds(0, 0, 400, 200);
        grid->Show();
        widget = static_cast<TGridWidget*>(QtWidgetOf(grid.get()));
        QApplication::setActiveWindow(widget);
        grid->SetFocus();
        Settle();
    }

    // The second pass delivers events that handlers posted during the first, such as a repaint
    // asked for while the focus changes.
    void Settle()
    {
        QApplication::processEvents();
        QApplication::processEvents();
    }

    // Duplicates are dropped, so this tells which cells were painted and not how often.
    TCells Drawn() const
    {
        TCells cells;
        for (const DrawnCell& cell : grid->drawn)
            cells.emplace_back(cell.col, cell.row);
        std::sort(cells.begin(), cells.end());
        cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
        return cells;
    }

    std::unique_ptr<TDrawNoting<VEvEvozevUduv>> grid = std::make_unique<TDrawNoting<VEvEvozevUduv>>(nullptr);
    TGridWidget* widget = nullptr;
};

TEST_F(GridClipboardWindow, CtrlCPutsTextAndHtmlOnTheDesktopClipboard)
{
    // The ampersand tells the two formats apart: it stays as it is in the plain text and is
    // escaped in the HTML.
    grid->SetCells(1, 1, "x & y");
    grid->SetCells(2, 1, "7");
    // One row of two columns, so the text has one tab and no line break.
    grid->SetSelection(TGridRect{1, 1, 2, 1});
    QTest::keyClick(widget, Qt::Key_C, Qt::ControlModifier);

    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasFormat("text/plain"));
    EXPECT_TRUE(data->hasFormat("text/html"));
    EXPECT_EQ(data->text(), QString("x & y\t7"));
    EXPECT_TRUE(data->html().startsWith("<table>\n<tr><td style=\"background-color:#FFFFFF;"));
    EXPECT_TRUE(data->html().contains("\">x &amp; y</td>"));
}

TEST_F(GridClipboardWindow, CtrlVPastesAndRepaintsOnlyThePastedCells)
{
    grid->SetOptions(grid->Options() << goEditing);
    grid->SetCol(2);
    grid->SetRow(2);
    Settle();
    // Two lines, the second with one field: (3, 3) gets nothing, and the final line break must not
    // paste a further row at row 4.
    QGuiApplication::clipboard()->setText("p\tq\r\nr\r\n");
    // Moving the current cell has painted cells too; those notes go, so that only the paste
    // counts.
    grid->drawn.clear();

    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
    Settle();

    EXPECT_FALSE(grid->EditorMode());
    EXPECT_EQ(grid->Cells(2, 2).str(), "p");
    EXPECT_EQ(grid->Cells(3, 2).str(), "q");
    EXPECT_EQ(grid->Cells(2, 3).str(), "r");
    EXPECT_EQ(Drawn(), (TCells{{2, 2}, {2, 3}, {3, 2}}));
}

}
