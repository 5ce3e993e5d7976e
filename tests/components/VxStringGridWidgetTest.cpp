// The grid in a real window (offscreen): pixels, keys, clicks and the in-place editor.

#include "Forms.h"
#include "VxStringGrid.h"

#include "qt/GridWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {

// A TColor keeps red in its lowest byte, while qRgb puts red in the third and sets alpha. The
// shifts reorder the bytes and the mask drops alpha: clRed, 0x0000FF, becomes 0xFF0000.
QRgb Rgb(TColor color)
{
    const auto value = static_cast<std::uint32_t>(ColorToRGB(color));
    return qRgb(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF) & 0xFFFFFF;
}

// A 10 x 10 grid of 64 x 24 cells, shown in a 400 x 200 window with the focus.
class GridWindow : public ::testing::Test {
protected:
    GridWindow()
    {
        grid->SetColCount(10);
        grid->SetRowCount(10);
        grid->SetBounds(0, 0, 400, 200);
        grid->Show();
        widget = static_cast<TGridWidget*>(QtWidgetOf(grid.get()));
        // Qt gives the keyboard focus only within the active window, so activation comes before
        // SetFocus, and the events are processed before a test looks at the focus or the pixels.
        QApplication::setActiveWindow(widget);
        grid->SetFocus();
        QApplication::processEvents();
    }
    ~GridWindow() override
    {
        grid.reset();
        definitions_.clear();
    }

    // Grabs the viewport, without frame and scroll bars, so image coordinates match those of
    // CellRect.
    QImage Screen() const { return widget->viewport()->grab().toImage(); }
    // Cell 1,1 spans 65 to 129 and 25 to 49, giving 97,37, well away from the lines between cells.
    // A cell cut at the edge gives the middle of its visible part.
    QPoint CellCentre(int col, int row) const
    {
        const TRect rect = grid->CellRect(col, row);
        return QPoint((rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2);
    }
    QRgb PixelAt(const QImage& image, int col, int row) const
    {
        return image.pixel(CellCentre(col, row)) & 0xFFFFFF;
    }
    TVXGridCellDefinition* NewDefinition()
    {
        definitions_.push_back(std::make_unique<TVXGridCellDefinition>());
        return definitions_.back().get();
    }

    std::vector<std::unique_ptr<TVXGridCellDefinition>> definitions_;
    std::unique_ptr<VEvEvozevUduv> grid = std::make_unique<VEvEvozevUduv>(nullptr);
    TGridWidget* widget = nullptr;
};

TEST_F(GridWindow, DefaultGridShowsFixedGreyWhiteCellsAndTheFocusedLook)
{
    ASSERT_TRUE(grid->Focused());
    const QImage screen = Screen();
    const TVXGridCellDefinition defaults;
    EXPECT_EQ(PixelAt(screen, 0, 0), Rgb(defaults.FixedColor));
    EXPECT_EQ(PixelAt(screen, 3, 0), Rgb(defaults.FixedColor));
    EXPECT_EQ(PixelAt(screen, 0, 3), Rgb(defaults.FixedColor));
    EXPECT_EQ(PixelAt(screen, 2, 2), Rgb(clWhite));
    EXPECT_EQ(PixelAt(screen, 1, 1), Rgb(defaults.FocusedColor)) << "the current cell of the focused grid";
}

TEST_F(GridWindow, AssignedCellShowsItsDefaultLookAtOnceUntilTheGridRepaints)
{
    TVXGridCellDefinition* definition = NewDefinition();
    definition->DefaultColor = clRed;
    definition->FocusedColor = clLime;
    // Gets the first painting done, so that the next grab shows what the assignment drew and not a
    // full paint.
    Screen();
    grid->AssignCellDefinition(1, 1, definition);
    EXPECT_EQ(PixelAt(Screen(), 1, 1), Rgb(clRed)) << "drawn at once, in the empty state's look";
    // Asks for a full repaint, which uses the cell's real state: 1,1 is current and the grid
    // focused, so lime replaces red.
    grid->Invalidate();
    EXPECT_EQ(PixelAt(Screen(), 1, 1), Rgb(clLime)) << "the repaint shows the focused look";
}

TEST_F(GridWindow, ShiftArrowsSelectARange)
{
    QTest::keyClick(widget, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(widget, Qt::Key_Down, Qt::ShiftModifier);
    // The rectangle reads left, top, right, bottom. Shift moves the far corner to 2,2 and leaves
    // the current cell at 1,1 as the anchor.
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 1, 2, 2}));
    EXPECT_EQ(grid->Col(), 1);
    const QImage screen = Screen();
    const TVXGridCellDefinition defaults;
    EXPECT_EQ(PixelAt(screen, 2, 2), Rgb(defaults.SelectedColor));
    EXPECT_EQ(PixelAt(screen, 3, 3), Rgb(clWhite));
}

TEST_F(GridWindow, ClickOnADisabledCellLeavesTheCurrentCell)
{
    TVXGridCellDefinition* disabled = NewDefinition();
    disabled->Disable = 1;
    grid->AssignCellDefinition(2, 1, disabled);
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, CellCentre(2, 1));
    EXPECT_EQ(grid->Col(), 1);
    // The second click shows that clicks do arrive, so the first one was refused because of the
    // disabled cell.
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, CellCentre(3, 2));
    EXPECT_EQ(grid->Col(), 3);
    EXPECT_EQ(grid->Row(), 2);
}

TEST_F(GridWindow, DoubleClickEditsACellButNeverADisabledOne)
{
    grid->SetOptions(grid->Options() << goEditing);
    TVXGridCellDefinition* disabled = NewDefinition();
    disabled->Disable = 1;
    grid->AssignCellDefinition(2, 1, disabled);
    QTest::mouseDClick(widget->viewport(), Qt::LeftButton, {}, CellCentre(2, 1));
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_FALSE(widget->Editor()->isVisible());

    QTest::mouseDClick(widget->viewport(), Qt::LeftButton, {}, CellCentre(3, 2));
    EXPECT_EQ(grid->Col(), 3);
    EXPECT_EQ(grid->Row(), 2);
    ASSERT_TRUE(widget->Editor()->isVisible());
    QTest::keyClicks(widget->Editor(), "x");
    QTest::keyClick(widget->Editor(), Qt::Key_Return);
    EXPECT_EQ(grid->Cells(3, 2), AnsiString("x"));
}

TEST_F(GridWindow, TypingEditsTheCellAndEnterKeepsIt)
{
    grid->SetOptions(grid->Options() << goEditing);
    // This key goes to the grid, which opens the editor with the letter already in it; the
    // following keys go to the editor itself.
    QTest::keyClicks(widget, "a");
    ASSERT_TRUE(widget->Editor()->isVisible());
    QTest::keyClicks(widget->Editor(), "bc");
    QTest::keyClick(widget->Editor(), Qt::Key_Return);
    EXPECT_FALSE(widget->Editor()->isVisible());
    EXPECT_EQ(grid->Cells(1, 1), AnsiString("abc"));

    QTest::keyClick(widget, Qt::Key_F2);
    ASSERT_TRUE(widget->Editor()->isVisible());
    EXPECT_EQ(widget->Editor()->text(), QString("abc"));
    QTest::keyClicks(widget->Editor(), "zzz");
    QTest::keyClick(widget->Editor(), Qt::Key_Escape);
    EXPECT_EQ(grid->Cells(1, 1), AnsiString("abc")) << "Escape drops the edit";
}

// With the editor kept open, it holds the keyboard: Tab still walks the cells, keeping each edit,
// and Escape still cancels a drag that sizes a column, and the pointer shows the sizing shape.
TEST_F(GridWindow, AnAlwaysOpenEditorPassesOnTabAndEscapeDuringADrag)
{
    grid->SetOptions(grid->Options() << goEditing << goAlwaysShowEditor << goTabs << goColSizing);
    QApplication::processEvents();
    ASSERT_TRUE(widget->Editor()->hasFocus()) << "open as soon as the grid has the focus";
    QTest::keyClicks(widget->Editor(), "x");
    // The editor receives this key and must hand it on: its text is stored first, then the current
    // cell moves from column 1 to 2.
    QTest::keyClick(widget->Editor(), Qt::Key_Tab);
    EXPECT_EQ(grid->Cells(1, 1), AnsiString("x")) << "the edit is kept";
    EXPECT_EQ(grid->Col(), 2);
    ASSERT_TRUE(widget->Editor()->hasFocus()) << "and the editor follows";
    // Column 2 starts at 2 x 65 = 130 and row 1 at 25, so the editor covers exactly the new cell.
    EXPECT_EQ(widget->Editor()->geometry(), QRect(130, 25, 64, 24));

    // The line after column 1 is at x = 129, in the fixed row.
    QWidget* viewport = widget->viewport();
    QMouseEvent hover(QEvent::MouseMove, QPointF(129, 10), viewport->mapToGlobal(QPointF(129, 10)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &hover);
    EXPECT_EQ(viewport->cursor().shape(), Qt::SplitHCursor);
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(129, 10));
    QMouseEvent drag(QEvent::MouseMove, QPointF(170, 10), viewport->mapToGlobal(QPointF(170, 10)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drag);
    // The drag went from 129 to 170, which adds 41 pixels to 64.
    EXPECT_EQ(grid->ColWidths(1), 105);
    // Sent to whichever widget has the focus, as a real key would be, so an editor holding the
    // focus has to pass it on.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(grid->ColWidths(1), 64) << "Escape puts the width back";
    // Releasing the button after the cancel must not apply the dragged width after all.
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(170, 10));
    EXPECT_EQ(grid->ColWidths(1), 64);
}

TEST_F(GridWindow, ScrollBarsFollowTheGridAndScrollIt)
{
    QScrollBar* horizontal = widget->horizontalScrollBar();
    // The bar counts scrollable columns from 0 and LeftCol counts from the first column, so the
    // two differ by the fixed ones.
    EXPECT_EQ(horizontal->maximum(), grid->MaxLeftCol() - grid->FixedCols());
    QTest::keyClick(widget, Qt::Key_End);
    EXPECT_EQ(horizontal->value(), grid->LeftCol() - grid->FixedCols());
    EXPECT_GT(grid->LeftCol(), 1);
    // The bar's own actions move the grid; a value set on the bar from outside is no user's.
    horizontal->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(grid->LeftCol(), 1);
}

TEST_F(GridWindow, HugeCountsAndSizesStayResponsive)
{
    grid->SetRowCount(10'000'000);
    // At 65 pixels a column this makes 130,000,000,000 pixels, far beyond a 32-bit int, and a loop
    // over all columns at each paint would stall the test.
    grid->SetColCount(2'000'000'000);
    grid->SetCells(1, 1, AnsiString(std::string(200'000, 'W')));
    grid->SetCells(0, 1, AnsiString(std::string(100'000, '7')));
    Screen();
    // The largest int: adding even the 1-pixel line overflows unless the sum is wider or capped.
    grid->SetDefaultColWidth(2147483647);
    Screen();
    QTest::keyClick(widget, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(grid->Row(), 9'999'999);
    grid->SetDefaultColWidth(0);
    grid->SetDefaultRowHeight(-5);
    EXPECT_EQ(PixelAt(Screen(), 0, 0), Rgb(clWindow)) << "no cell has pixels: the grid's colour shows";
}

}

namespace {

TEST_F(GridWindow, AnErrorInAHandlerIsShownAndTheLoopGoesOn)
{
    std::vector<std::string> shown;
    // Holds a reference to the local list, so it has to be taken off again before the test
    // returns.
    Application->OnException = [&](TObject*, const Exception* error) { shown.push_back(error->Message().str()); };
    grid->OnSelectCell = [](TObject*, int col, int, bool&) {
        if (col == 2)
            throw EInvalidGridOperation("Grid index out of range");
    };
    // The handler throws while Qt delivers the click. Qt does not support exceptions passing
    // through its event delivery, so the error must be caught before it gets there.
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, CellCentre(2, 1));
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, CellCentre(3, 1));
    Application->OnException = nullptr;
    EXPECT_EQ(shown, std::vector<std::string>{"Grid index out of range"});
    EXPECT_EQ(grid->Col(), 3) << "the next click still works";
}

TEST_F(GridWindow, SystemColoursFollowTheApplicationsPalette)
{
    const QPalette original = QApplication::palette();
    EXPECT_EQ(Rgb(clBtnFace), original.color(QPalette::Button).rgb() & 0xFFFFFF);
    EXPECT_EQ(Rgb(clWindow), original.color(QPalette::Base).rgb() & 0xFFFFFF);
    QPalette changed = original;
    changed.setColor(QPalette::Button, QColor(10, 20, 30));
    QApplication::setPalette(changed);
    EXPECT_EQ(Rgb(clBtnFace), qRgb(10, 20, 30) & 0xFFFFFF);
    // The palette is shared by the whole application, so later tests would see the changed button
    // colour without this.
    QApplication::setPalette(original);
}

}

TEST_F(GridWindow, BorderStyleNoneTakesTheFrameAwayAndGivesItsRoomToTheCells)
{
    EXPECT_EQ(widget->frameShape(), QFrame::StyledPanel);
    const int framed = grid->ClientWidth();
    grid->SetBordered(false);
    EXPECT_EQ(widget->frameShape(), QFrame::NoFrame);
    // The layout change may be waiting in the event queue, so it is let through before the width
    // is read again.
    QApplication::processEvents();
    EXPECT_GT(grid->ClientWidth(), framed);
}
