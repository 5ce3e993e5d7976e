// The grid's window, offscreen: what each change paints again, scrolling by moving pixels, the
// scroll bars and the wheel, exposures, and a selecting drag held beyond the cells.

#include "ExtCtrls.h"
#include "Forms.h"
#include "VxStringGrid.h"

#include "DrawNoting.h"
#include "ShownPixels.h"
#include "qt/GridWidget.h"
#include "qt/QtCanvasDevice.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using TCell = std::pair<int, int>;
using TCells = std::vector<TCell>;

constexpr int kColumns = 20;
constexpr int kRows = 100;
constexpr int kColStep = 65;  // The default 64-pixel column and its line.
constexpr int kRowStep = 25;

// TColor keeps red in its lowest byte and Qt keeps blue there, so the bytes are taken apart and
// put together anew: clRed, 0x0000FF, becomes 0xFF0000. ColorToRGB first resolves system colours,
// and the last mask drops the opaque alpha that qRgb adds, as ShownAt does too.
QRgb Rgb(TColor color)
{
    const auto value = static_cast<std::uint32_t>(ColorToRGB(color));
    return qRgb(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF) & 0xFFFFFF;
}

// 20 columns and 100 rows, each cell holding a number of its own.
void FillWithNumbers(TStringGrid& grid)
{
    grid.SetColCount(kColumns);
    grid.SetRowCount(kRows);
    // Cell (3, 4) holds 3004; rows stay below 1000, so no two texts are equal and a cell shown in
    // the wrong place is noticed.
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kColumns; ++col)
            grid.SetCells(col, row, AnsiString(std::to_string(col * 1000 + row)));
}

// The grid's client area as the grid paints it from scratch, in the size and format of what the
// window shows.
QImage FullRenderOf(TCustomGrid& grid, const QImage& like)
{
    // The ratio is set before the painter opens, so that the grid's logical coordinates scale as
    // they do in the window.
    QImage image(like.size(), like.format());
    image.setDevicePixelRatio(like.devicePixelRatio());
    {
        // The inner block closes the painter before the image is returned. The grid's own device
        // is put back inside it, because the temporary one dies with the block, and Flush comes
        // while the painter can still take the drawing.
        QPainter painter(&image);
        TQtCanvasDevice device(&painter);
        TCanvasDevice* own = grid.Canvas()->Device();
        grid.Canvas()->SetDevice(&device);
        grid.Paint();
        device.Flush();
        grid.Canvas()->SetDevice(own);
    }
    return image;
}

// Whether two pictures agree; the first differing pixel if not.
::testing::AssertionResult SamePixels(const QImage& shown, const QImage& expected)
{
    // Sizes are compared first, since pixel() needs coordinates inside both pictures. Positions in
    // the message are device pixels, which differ from the grid's coordinates when the device
    // pixel ratio is not 1.
    if (shown.size() != expected.size())
        return ::testing::AssertionFailure() << "the window shows " << shown.width() << " x " << shown.height()
                                             << " pixels, a full repaint " << expected.width() << " x "
                                             << expected.height();
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != expected.pixel(x, y))
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " differs from a full repaint";
        }
    }
    return ::testing::AssertionSuccess();
}

// A 20 x 100 grid of texts in a 400 x 200 window with the focus: both scroll bars show, and the
// last column and row show in part.
class RepaintWindow {
public:
    RepaintWindow()
    {
        FillWithNumbers(*grid);
        grid->SetBounds(0, 0, 400, 200);
        grid->Show();
        widget = static_cast<TGridWidget*>(QtWidgetOf(grid.get()));
        QApplication::setActiveWindow(widget);
        grid->SetFocus();
        Settle();
    }
    // The grid goes first because it points at the definitions. Members would otherwise be
    // destroyed in reverse order, definitions_ before the grid.
    ~RepaintWindow()
    {
        grid.reset();
        definitions_.clear();
    }

    // Lets Qt deliver the paint events that the changes asked for.
    void Settle()
    {
        QApplication::processEvents();
        QApplication::processEvents();
    }

    // The window owns the definition, so the pointer stays good until the window is gone, even if
    // the cell is given another one.
    TVXGridCellDefinition* NewDefinition()
    {
        definitions_.push_back(std::make_unique<TVXGridCellDefinition>());
        return definitions_.back().get();
    }

    QRect Client() const { return widget->viewport()->rect(); }

    // Duplicates are kept, so a cell painted twice makes a comparison with the expected cells
    // fail.
    TCells Drawn() const
    {
        TCells cells;
        for (const DrawnCell& cell : grid->drawn)
            cells.emplace_back(cell.col, cell.row);
        std::sort(cells.begin(), cells.end());
        return cells;
    }

    // Every cell that shows and has a pixel in the area.
    TCells CellsMeeting(const QRect& area) const
    {
        TCells cells;
        for (int col = 0; col < grid->ColCount(); ++col) {
            for (int row = 0; row < grid->RowCount(); ++row) {
                // CellRect is empty for cells that do not show. QRect is built from width and
                // height, because its right and bottom edges are inclusive while those of TRect
                // are not.
                const TRect rect = grid->CellRect(col, row);
                if (!rect.IsEmpty() && QRect(rect.Left, rect.Top, rect.Width(), rect.Height()).intersects(area))
                    cells.emplace_back(col, row);
            }
        }
        return cells;
    }

    // The whole client area as the grid paints it now, from scratch.
    QImage FullRender() const
    {
        // Painting for the comparison is noted like any other, so the notes are emptied here. Read
        // Drawn() before calling this, or what the window painted is lost.
        QImage image = FullRenderOf(*grid, Shown());
        grid->drawn.clear();
        return image;
    }

    // The viewport's pixels as the window shows them.
    QImage Shown() const { return ShownPixels(widget->viewport()); }

    // In viewport coordinates, as mouse events need them; in a fresh window cell (2, 2) spans 130
    // to 194 by 50 to 74 and gives (162, 62).
    QPoint CellCentre(int col, int row) const
    {
        const TRect rect = grid->CellRect(col, row);
        return QPoint((rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2);
    }
    // Near the cell's top left corner, clear of its right-aligned number.
    QRgb ShownAt(int col, int row) const
    {
        const TRect rect = grid->CellRect(col, row);
        return Shown().pixel(rect.Left + 3, rect.Top + 3) & 0xFFFFFF;
    }

    std::unique_ptr<TDrawNoting<VEvEvozevUduv>> grid = std::make_unique<TDrawNoting<VEvEvozevUduv>>(nullptr);
    TGridWidget* widget = nullptr;

private:
    std::vector<std::unique_ptr<TVXGridCellDefinition>> definitions_;
};

// Whether the window shows what a full repaint of the grid would; the first differing pixel if not.
::testing::AssertionResult ShowsItsRealState(RepaintWindow& window)
{
    const QImage expected = window.FullRender();
    return SamePixels(window.Shown(), expected);
}

TEST(GridRepaint, EachChangePaintsTheCellsItChangesAndNoOthers)
{
    using TWindow = RepaintWindow;
    // Scrolling moves the pixels that stay in view and paints only the strip it uncovers: one
    // 25-pixel row, one 65-pixel column or a page of rows. A cell that the strip merely touches is
    // drawn too and so counts among the expected ones.
    const auto bottomStrip = [](TWindow& w, int height) {
        return QRect(0, w.Client().height() - height, w.Client().width(), height);
    };
    const struct {
        const char* name;
        std::function<void(TWindow&)> change;
        // The cells DrawCell is called for, worked out from the window after the change.
        std::function<TCells(TWindow&)> expected;
    } cases[] = {
        {"an arrow key moves the current cell", [](TWindow& w) { QTest::keyClick(w.widget, Qt::Key_Right); },
         [](TWindow&) { return TCells{{1, 1}, {2, 1}}; }},
        {"the focus leaves", [](TWindow& w) { w.widget->clearFocus(); },
         [](TWindow&) { return TCells{{1, 1}}; }},
        {"the bar's arrow scrolls one row",
         [](TWindow& w) { w.widget->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd); },
         [&](TWindow& w) { return w.CellsMeeting(bottomStrip(w, kRowStep)); }},
        {"Page Down with the current cell at the bottom scrolls a page",
         [](TWindow& w) {
             // The first press brings the current cell to the bottom row shown; what it paints is
             // dropped, so that the second press, which scrolls, is measured alone.
             QTest::keyClick(w.widget, Qt::Key_PageDown);
             w.Settle();
             w.grid->drawn.clear();
             QTest::keyClick(w.widget, Qt::Key_PageDown);
         },
         [&](TWindow& w) { return w.CellsMeeting(bottomStrip(w, w.grid->VisibleRowCount() * kRowStep)); }},
        {"the bar's arrow scrolls one column",
         [](TWindow& w) { w.widget->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd); },
         [](TWindow& w) {
             return w.CellsMeeting(QRect(w.Client().width() - kColStep, 0, kColStep, w.Client().height()));
         }},
        {"a text set through Cells", [](TWindow& w) { w.grid->SetCells(3, 3, "changed"); },
         [](TWindow&) { return TCells{{3, 3}}; }},
        {"a definition for a cell in view, drawn at once and not again",
         [](TWindow& w) { w.grid->AssignCellDefinition(3, 3, w.NewDefinition()); },
         [](TWindow&) { return TCells{{3, 3}}; }},
        {"a definition for a cell out of view, whose direct call paints nothing",
         [](TWindow& w) { w.grid->AssignCellDefinition(3, 90, w.NewDefinition()); },
         [](TWindow&) { return TCells{{3, 90}}; }},
        {"the window grows by 100 pixels",
         [](TWindow& w) {
             w.grid->SetBounds(0, 0, 500, 200);
             w.Settle();
         },
         [](TWindow& w) {
             const QRect client = w.Client();
             return w.CellsMeeting(QRect(client.width() - 100, 0, 100, client.height()));
         }},
        {"a text set, then the window grows before it paints",
         [](TWindow& w) {
             // No Settle() between the two, so the paint that the growth asks for must still
             // include the cell whose text changed. Cell (3, 3) ends at x = 259, left of the new
             // strip, and is therefore added to the expected cells by hand.
             w.grid->SetCells(3, 3, "changed");
             w.grid->SetBounds(0, 0, 500, 200);
         },
         [](TWindow& w) {
             const QRect client = w.Client();
             TCells cells = w.CellsMeeting(QRect(client.width() - 100, 0, 100, client.height()));
             cells.emplace_back(3, 3);
             return cells;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RepaintWindow window;
        ASSERT_TRUE(ShowsItsRealState(window));
        window.grid->drawn.clear();
        c.change(window);
        window.Settle();
        // Taken before the picture is compared, as ShowsItsRealState empties the notes.
        const TCells drawn = window.Drawn();
        TCells expected = c.expected(window);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(drawn, expected);
        EXPECT_TRUE(ShowsItsRealState(window));
    }
}

// Any mix of changes, sizes of columns and rows among them, leaves the window showing what a full
// repaint would. Definitions go only to
// cells in their default state, whose direct drawing is their real look.
TEST(GridRepaint, AnySequenceOfChangesShowsWhatAFullRepaintWould)
{
    RepaintWindow window;
    TStringGrid& grid = *window.grid;
    // A fixed seed makes a failure repeat with the same steps, at least with the same standard
    // library: the engine is specified exactly, the distribution is not. Adding or reordering
    // changes alters the whole sequence.
    std::mt19937 random(20261215);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"arrow", [&] { QTest::keyClick(window.widget, std::vector{Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}[pick(0, 3)]); }},
        {"shift arrow", [&] { QTest::keyClick(window.widget, std::vector{Qt::Key_Right, Qt::Key_Down, Qt::Key_Up}[pick(0, 2)], Qt::ShiftModifier); }},
        {"page", [&] { QTest::keyClick(window.widget, pick(0, 1) ? Qt::Key_PageDown : Qt::Key_PageUp); }},
        {"top row", [&] { grid.SetTopRow(grid.TopRow() + pick(-4, 4)); }},
        {"left column", [&] { grid.SetLeftCol(grid.LeftCol() + pick(-2, 2)); }},
        {"text", [&] { grid.SetCells(pick(0, kColumns - 1), pick(0, kRows - 1), AnsiString(std::to_string(pick(0, 99999)))); }},
        {"definition", [&] {
             // Starting from 1 keeps out the fixed column and row, and the test below keeps out
             // the selection, whose bounds are inclusive. Such a cell would show the default look
             // at once but another one in the full render, and the two would rightly differ.
             // Returning early just makes this step an empty one.
             const int col = pick(1, kColumns - 1);
             const int row = pick(1, grid.RowCount() - 1);
             const TGridRect selection = grid.Selection();
             if (col >= selection.Left && col <= selection.Right && row >= selection.Top && row <= selection.Bottom)
                 return;
             TVXGridCellDefinition* definition = window.NewDefinition();
             definition->DefaultColor = std::vector{clCream, clSkyBlue, clMoneyGreen}[pick(0, 2)];
             window.grid->AssignCellDefinition(col, row, definition);
         }},
        {"focus", [&] {
             if (window.widget->hasFocus())
                 window.widget->clearFocus();
             else
                 window.widget->setFocus();
         }},
        {"click", [&] { QTest::mouseClick(window.widget->viewport(), Qt::LeftButton, {}, QPoint(pick(0, 380), pick(0, 180))); }},
        {"resize", [&] { grid.SetBounds(0, 0, pick(300, 500), pick(150, 260)); }},
        {"rows", [&] { grid.SetRowCount(pick(kRows - 3, kRows)); }},
        // Mostly in and near the view, hidden ones included.
        {"column width", [&] { grid.SetColWidths(pick(0, 8), std::vector{0, 20, 64, 110}[pick(0, 3)]); }},
        {"row height", [&] { grid.SetRowHeights(pick(0, 20), std::vector{0, 10, 24, 50}[pick(0, 3)]); }},
        {"move column", [&] { grid.MoveColumn(pick(grid.FixedCols(), kColumns - 1), pick(grid.FixedCols(), kColumns - 1)); }},
        {"move row", [&] { grid.MoveRow(pick(grid.FixedRows(), grid.RowCount() - 1), pick(grid.FixedRows(), grid.RowCount() - 1)); }},
        {"fit column", [&] { grid.AutoSizeColumn(pick(0, kColumns - 1)); }},
        // The pointer in the headings: a drag from near a line sizes, one from a heading moves.
        {"drag in the headings", [&] {
             QWidget* viewport = window.widget->viewport();
             // Both points share one y, so the drag runs sideways; 0 to 20 lies in the top heading
             // row at its default height of 24.
             const QPoint from(pick(0, 380), pick(0, 20));
             const QPoint to(pick(0, 380), from.y());
             QTest::mousePress(viewport, Qt::LeftButton, {}, from);
             // Built by hand so that the event says the left button is held during the move; the
             // event's own button is NoButton, as Qt has it for moves.
             QMouseEvent move(QEvent::MouseMove, QPointF(to), viewport->mapToGlobal(QPointF(to)), Qt::NoButton,
                              Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(viewport, &move);
             QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
         }},
        {"focus drawn selected", [&] {
             const TGridOptions options = grid.Options();
             grid.SetOptions(options.Contains(goDrawFocusSelected) ? options - TGridOptions{goDrawFocusSelected}
                                                                   : TGridOptions(options) << goDrawFocusSelected);
         }},
    };
    // The drags in the headings size and move columns only with these options on.
    grid.SetOptions(grid.Options() << goColSizing << goRowSizing << goColMoving << goRowMoving);
    // Comparing after each step lets the message name the change after which the picture first
    // went wrong; ASSERT then stops, since later steps would start from a wrong picture.
    for (int step = 0; step < 300; ++step) {
        const auto& [name, change] = changes[static_cast<std::size_t>(pick(0, static_cast<int>(changes.size()) - 1))];
        change();
        window.Settle();
        ASSERT_TRUE(ShowsItsRealState(window)) << "after change " << step << ", " << name;
    }
}

TEST(GridRepaint, ADirectDrawingShowsUntilAnExposurePaintsTheRealLook)
{
    RepaintWindow window;
    // Grows the selection to four cells by keyboard, so that their real look is no longer the
    // default one in which an assignment draws.
    QTest::keyClick(window.widget, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(window.widget, Qt::Key_Down, Qt::ShiftModifier);
    ASSERT_EQ(window.grid->Selection(), (TGridRect{1, 1, 2, 2}));
    for (int row = 1; row <= 2; ++row) {
        for (int col = 1; col <= 2; ++col) {
            TVXGridCellDefinition* definition = window.NewDefinition();
            definition->DefaultColor = clRed;
            definition->SelectedColor = clBlue;
            window.grid->AssignCellDefinition(col, row, definition);
        }
    }
    window.Settle();
    EXPECT_EQ(window.ShownAt(2, 2), Rgb(clRed)) << "drawn at once in the default look";
    EXPECT_EQ(window.ShownAt(2, 1), Rgb(clRed));

    // The part repainted is 50 pixels high, y 0 to 49: heading row 0 and row 1. Row 2 begins at y
    // = 50 and is just outside it. Hiding and showing exposes all of the window.
    const struct {
        const char* name;
        std::function<void()> expose;
    } exposures[] = {
        {"a repaint of part of the window", [&] { window.widget->viewport()->repaint(QRect(0, 0, 200, 2 * kRowStep)); }},
        {"hidden and shown", [&] {
             window.widget->hide();
             window.widget->show();
         }},
    };
    // The first exposure covers row 1 only: cell (2, 2) keeps what was drawn.
    exposures[0].expose();
    window.Settle();
    EXPECT_EQ(window.ShownAt(2, 1), Rgb(clBlue)) << exposures[0].name;
    EXPECT_EQ(window.ShownAt(2, 2), Rgb(clRed)) << exposures[0].name;
    exposures[1].expose();
    window.Settle();
    EXPECT_EQ(window.ShownAt(2, 2), Rgb(clBlue)) << exposures[1].name;
}

// A cell drawn at once moves with the pixels it was drawn over, even when the grid scrolls before
// the drawing has been shown.
TEST(GridRepaint, ADirectDrawingMovesWithAScrollThatComesBeforeItShows)
{
    RepaintWindow window;
    QTest::keyClick(window.widget, Qt::Key_Down, Qt::ShiftModifier);
    ASSERT_EQ(window.grid->Selection(), (TGridRect{1, 1, 1, 2}));
    TVXGridCellDefinition* definition = window.NewDefinition();
    definition->DefaultColor = clRed;
    definition->SelectedColor = clBlue;
    window.grid->AssignCellDefinition(1, 2, definition);
    // No Settle() since the assignment, so the red cell has not reached the window yet when its
    // pixels have to move up by one row.
    window.grid->SetTopRow(2);
    window.Settle();
    EXPECT_EQ(window.ShownAt(1, 2), Rgb(clRed)) << "drawn in the default look, now one row higher";
    window.widget->viewport()->repaint();
    EXPECT_EQ(window.ShownAt(1, 2), Rgb(clBlue)) << "a repaint shows the selected look";
}

// A window that grows asks for all of itself; the grid puts back what it showed only where its
// pixels were its own and still sit where they were.
TEST(GridRepaint, AGrownWindowShowsTheRealStateWhereAPanelMovedAwayAndWhereTheGridMoved)
{
    // Both grids end at 420 x 220, for a TRect holds right and bottom edges: 450 - 30 and 230 -
    // 10. Only the second one changes its position.
    const struct {
        const char* name;
        TRect gridBounds;
    } cases[] = {{"the grid grows where it is, as a panel above it moves away", {0, 0, 420, 220}},
                 {"the grid moves and grows", {30, 10, 450, 230}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TForm form(nullptr);
        form.SetBounds(0, 0, 700, 300);
        auto* grid = new VEvEvozevUduv(&form);
        grid->SetParent(&form);
        FillWithNumbers(*grid);
        grid->SetBounds(0, 0, 400, 200);
        auto* panel = new TPanel(&form);
        panel->SetParent(&form);
        // Covers part of the grid, so the pixels there belong to the panel and the grid has
        // nothing of its own to keep in that area.
        panel->SetBounds(150, 50, 120, 80);
        form.ShowForm();
        QWidget* window = QtWidgetOf(&form);
        // The window must have been shown once, or there would be no earlier pixels for the grid
        // to put back.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        QApplication::processEvents();

        // All the bounds change before the event loop runs again, so the painting has to cope with
        // growth, move and uncovered area together. The panel's new left edge at 500 clears the
        // grid's furthest right edge at 450.
        form.SetBounds(0, 0, 720, 320);
        const TRect& bounds = c.gridBounds;
        grid->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        panel->SetBounds(500, 220, 120, 80);
        QApplication::processEvents();
        QApplication::processEvents();
        const QWidget* viewport = static_cast<TGridWidget*>(QtWidgetOf(grid))->viewport();
        const QImage shown = ShownPixels(viewport);
        EXPECT_TRUE(SamePixels(shown, FullRenderOf(*grid, shown)));
    }
}

TEST(GridScrolling, TheWheelScrollsTheDesktopsLinesANotch)
{
    const int lines = QApplication::wheelScrollLines();
    // Qt reports 120 for a notch, negative toward later rows or columns. Amounts add up across
    // events: two turns of 60 make one notch, a single 60 waits without scrolling, and two down
    // with one up leave one notch down.
    const struct {
        const char* name;
        std::vector<QPoint> turns;
        Qt::KeyboardModifiers modifiers;
        int rows;
        int columns;
    } cases[] = {
        {"a notch down", {{0, -120}}, Qt::NoModifier, lines, 0},
        {"two notches down, one up", {{0, -120}, {0, -120}, {0, 120}}, Qt::NoModifier, lines, 0},
        {"two half notches make one", {{0, -60}, {0, -60}}, Qt::NoModifier, lines, 0},
        {"a half notch does nothing yet", {{0, -60}}, Qt::NoModifier, 0, 0},
        {"with Shift, sideways", {{0, -120}}, Qt::ShiftModifier, 0, lines},
        {"a tilted wheel", {{-120, 0}}, Qt::NoModifier, 0, lines},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RepaintWindow window;
        const QPoint at = window.CellCentre(2, 2);
        for (const QPoint& turn : c.turns) {
            QWheelEvent event(at, window.widget->viewport()->mapToGlobal(at), QPoint(), turn, Qt::NoButton, c.modifiers,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(window.widget->viewport(), &event);
        }
        window.Settle();
        // With one fixed row and column, scrolling starts at 1 while the bars count from 0, hence
        // the 1 added here and not below.
        EXPECT_EQ(window.grid->TopRow(), 1 + c.rows);
        EXPECT_EQ(window.grid->LeftCol(), 1 + c.columns);
        EXPECT_EQ(window.widget->verticalScrollBar()->value(), c.rows) << "the bar follows the grid";
        EXPECT_EQ(window.widget->horizontalScrollBar()->value(), c.columns);
        EXPECT_TRUE(ShowsItsRealState(window));
    }
}

TEST(GridScrolling, ABarsActionScrollsItsOwnAxisOnly)
{
    RepaintWindow window;
    QScrollBar* vertical = window.widget->verticalScrollBar();
    QScrollBar* horizontal = window.widget->horizontalScrollBar();
    // Moved off its start, so that a vertical action that also touched this axis would show.
    horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    ASSERT_EQ(window.grid->LeftCol(), 2);
    const int page = window.grid->VisibleRowCount();
    // The cases build on each other and must stay in order: the top row goes from 1 to 2, to 2 +
    // page, back by one to 1 + page, then to the end and one page up from there.
    const struct {
        const char* name;
        QAbstractSlider::SliderAction action;
        int topRow;
    } cases[] = {
        {"arrow down", QAbstractSlider::SliderSingleStepAdd, 2},
        {"page down", QAbstractSlider::SliderPageStepAdd, 2 + page},
        {"arrow up", QAbstractSlider::SliderSingleStepSub, 1 + page},
        {"to the end", QAbstractSlider::SliderToMaximum, window.grid->MaxTopRow()},
        {"page up", QAbstractSlider::SliderPageStepSub, window.grid->MaxTopRow() - page},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vertical->triggerAction(c.action);
        EXPECT_EQ(window.grid->TopRow(), c.topRow);
        EXPECT_EQ(window.grid->LeftCol(), 2) << "the other axis stays";
        EXPECT_EQ(vertical->value(), c.topRow - 1);
    }
    window.Settle();
    EXPECT_TRUE(ShowsItsRealState(window));
}

// Counts the paint events a widget gets.
class TPaintCounter : public QObject {
public:
    // The filter returns false, so the bar still handles its events and the counter just looks on.
    // Qt takes a filter off by itself when the filter object is destroyed, so no removal is
    // needed.
    explicit TPaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

TEST(GridScrolling, ABarRepaintsOnlyWhenItLooksDifferent)
{
    RepaintWindow window;
    // With so many rows one step is far less than a pixel of the bar's length, so the bar's value
    // changes while its picture does not.
    window.grid->SetRowCount(1'000'000);
    window.grid->SetTopRow(2);
    window.grid->SetRow(5);
    window.Settle();
    // Installed after Settle(), so that paints from the new row count are not counted.
    const TPaintCounter counter(window.widget->verticalScrollBar());
    window.grid->SetTopRow(3);
    QTest::keyClick(window.widget, Qt::Key_Right);
    window.Settle();
    EXPECT_EQ(counter.paints, 0) << "a row of a million moves no pixel of the thumb, a new current cell none";
    window.grid->SetTopRow(window.grid->MaxTopRow());
    window.Settle();
    EXPECT_GT(counter.paints, 0) << "the thumb went to the end";
}

TEST(GridScrolling, TheThumbScrollsWhenReleasedUnlessTrackingIsOn)
{
    for (const bool tracking : {false, true}) {
        SCOPED_TRACE(tracking ? "goThumbTracking" : "default options");
        RepaintWindow window;
        if (tracking)
            window.grid->SetOptions(window.grid->Options() << goThumbTracking);
        QScrollBar* vertical = window.widget->verticalScrollBar();
        // Holding the slider down is what Qt does during a drag of the thumb. The position counts
        // from 0 and the top row from 1, so position 10 means row 11; without tracking the grid
        // waits for setSliderDown(false) and goes straight to 21.
        vertical->setSliderDown(true);
        vertical->setSliderPosition(10);
        EXPECT_EQ(window.grid->TopRow(), tracking ? 11 : 1) << "while the thumb is dragged";
        vertical->setSliderPosition(20);
        vertical->setSliderDown(false);
        EXPECT_EQ(window.grid->TopRow(), 21) << "once it is released";
        EXPECT_EQ(vertical->value(), 20);
    }
}

TEST(GridScrolling, ADragHeldBelowTheCellsScrollsAndSelectsUntilReleased)
{
    RepaintWindow window;
    QWidget* viewport = window.widget->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, window.CellCentre(2, 2));
    const QPoint below(window.CellCentre(2, 2).x(), window.Client().height() + 20);
    QTest::mouseMove(viewport, below);
    EXPECT_EQ(window.grid->TopRow(), 1) << "moving beyond the cells alone does not scroll";
    // Scrolling runs on a timer; six intervals leave room for the two steps that the check below
    // needs, and it asks for no exact count because timers may run late.
    QTest::qWait(TGridWidget::AutoScrollInterval * 6);
    const int scrolled = window.grid->TopRow();
    EXPECT_GT(scrolled, 2) << "held there, it scrolls step by step";
    const TGridRect selection = window.grid->Selection();
    // The selection keeps the row where the drag began, although that row has scrolled out of view
    // by now.
    EXPECT_EQ(selection.Top, 2);
    EXPECT_EQ(selection.Bottom, scrolled + window.grid->VisibleRowCount() - 1) << "down to the last row shown";
    EXPECT_EQ(window.grid->Col(), 2) << "the current cell stays where the drag began";

    QTest::mouseRelease(viewport, Qt::LeftButton, {}, below);
    const int released = window.grid->TopRow();
    // Longer than one interval, so a timer still running after the release would have scrolled.
    QTest::qWait(TGridWidget::AutoScrollInterval * 3);
    EXPECT_EQ(window.grid->TopRow(), released) << "the release stops it";
    window.Settle();
    EXPECT_TRUE(ShowsItsRealState(window));
}

}
