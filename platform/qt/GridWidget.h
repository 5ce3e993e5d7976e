#pragma once

// The grid's window: a scroll area whose viewport paints the grid's cells straight into the
// window's backing store, updated as the library's grid updates its window.
//
// - Invalidated areas are painted again at the next paint event, which renders the cells that meet
//   its region. A paint event that the grid did not ask for (an exposure) renders its region too,
//   so every cell shows its real state. A window shown again after it was hidden repaints the whole
//   grid, as the window system would otherwise show the pixels it kept.
// - Drawing on the grid's canvas outside a paint event, as a component does when it draws one cell
//   at once, is kept (GridDirectDrawing.h) and shows at the next paint event as drawn; that event
//   does not render it again. Later paint events of that area do.
// - A new scroll position moves the window's pixels, once, and renders only what came into view.
// - A window whose size changes shows again what it showed where the old and new size meet: most
//   window systems give a resized window a new, blank backing store and ask for all of it, so the
//   pixels of that part are kept from the old one until the next paint event puts them back.
// - The grid's LeftCol and TopRow own the position: a scroll bar's action or the wheel sets the
//   grid's, and the bars follow the grid.

#include "Grids.h"
#include "qt/GridDirectDrawing.h"
#include "qt/QtCanvasDevice.h"
#include "qt/WidgetHandle.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QRegion>
#include <QTimer>


class QLineEdit;
class QWindow;
class TGridWidget;

// The grid canvas's device while the grid has a window.
class TGridCanvasDevice : public TCanvasDevice {
public:
    explicit TGridCanvasDevice(TGridWidget& widget) : widget_(widget) {}

    void FillRect(const TRect& rect, const TBrushData& brush) override;
    void TextRect(const TRect& clip, int x, int y, std::string_view text, const TFontData& font,
                  const TBrushData& brush) override;
    TSize TextExtent(std::string_view text, const TFontData& font) override;
    void DrawFocusRect(const TRect& rect) override;
    TRect ClipRect() const override;
    bool RectVisible(const TRect& rect) const override;

private:
    TGridWidget& widget_;
};

class TGridWidget : public QAbstractScrollArea, public TGridWindow {
public:
    TGridWidget(TCustomGrid* grid, QWidget* parent);
    ~TGridWidget() override;

    void InvalidateArea(const TRect& Area) override;
    void ScrollArea(const TRect& Area, int DX, int DY) override;
    // Brings scroll bars, editor and assistive technology up to date with the grid's model.
    void ModelChanged() override;
    // Shows the grid's frame, or none.
    void ApplyBorder();

    // Whether a paint event is rendering the grid: drawing goes to the window as it comes.
    bool Rendering() const { return rendering_; }
    TQtCanvasDevice& Device() { return device_; }
    // Drawing outside a paint event waits here for the one that shows it.
    TGridDirectDrawing& DirectDrawing() { return direct_; }
    // The part of the window that drawing in the rectangle outside a paint event changes, with a
    // paint event asked for it; empty where nothing shows.
    QRect ShowDirectly(const TRect& rect);
    // What drawing on the grid's canvas can change now: the area being rendered during a repaint,
    // the client area outside one.
    TRect DrawingClip() const;
    bool DrawingShows(const TRect& rect) const;

    QLineEdit* Editor() const { return editor_; }
    TCustomGrid* Grid() const { return grid_; }

    // How often a selecting drag held beyond the cells scrolls one more step.
    static constexpr int AutoScrollInterval = 60;

protected:
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PaintViewport(const QRegion& region);
    // Keeps what the viewport shows where its old size and its new one meet, for the paint event
    // that follows.
    void KeepShownPixels(const QSize& oldSize);
    // The part of the viewport that other widgets of the window cover, in its own coordinates.
    QRegion CoveredArea() const;
    void ScrollBarAction(Qt::Orientation orientation);
    void SyncScrollBars();
    void SyncEditor();
    void WatchWindow();
    void WindowExposed();
    void FollowPointer(const QPoint& position);
    // Shows the grid's pointer shape for the position: the sizing one over a line that sizes.
    void ShowCursorAt(const QPoint& position);
    void AutoScrollStep();
    // Keeps what the editor holds, if it is open, before the grid moves on; an editor that
    // goAlwaysShowEditor keeps open opens again at once only where reopen is set, as the move that
    // follows otherwise opens it.
    void CommitOpenEditor(bool reopen = true);
    // Tells assistive technology that the keyboard's place moved, when it did: the selection's
    // moving corner, which is the current cell unless Shift or a drag extends the selection.
    void NoteCurrentCell();
    // Tells assistive technology that the selection changed, when it did, and while a range grows
    // or shrinks, of the cell at the moving corner and the one it left.
    void NoteSelection(TGridCoord cornerBefore, TGridCoord currentBefore);
    // A cell as a child of the table's accessible interface, row by row; -1 beyond int's range.
    int AccessibleChild(TGridCoord cell) const;
    void TellSelectedState(QAccessible::Event type, TGridCoord cell);
    // Names the editor by the cell it opens over, for a reader to say on reaching it.
    void NameEditor();

    TCustomGrid* grid_;
    TGridDirectDrawing direct_;
    // Until the first paint event there is nothing on screen to draw over.
    bool painted_ = false;
    // Where the viewport sat in its window at its last paint event.
    QPoint paintedOrigin_;
    // Where the backing store may not show the cells yet: invalidated or scrolled since the paint
    // event that last covered it.
    QRegion invalid_;
    // The pixels kept over a change of size, and where they are still what the cells look like.
    QImage kept_;
    QRegion keptArea_;
    bool rendering_ = false;
    QRegion rendered_;
    TQtCanvasDevice device_;
    TGridCanvasDevice canvasDevice_;
    QLineEdit* editor_;
    // Wheel turns of less than a notch, kept until they add up to one.
    QPoint wheelRemainder_;
    QTimer autoScroll_;
    QPoint pointer_;
    // The top-level window, whose exposure after it was hidden repaints the grid: the window
    // system shows what the window kept, and a cell drawn directly would keep its drawing.
    QPointer<QWindow> window_;
    bool windowExposed_ = false;
    // The keyboard's place, the current cell and the selection assistive technology last heard of.
    TGridCoord announced_;
    TGridCoord announcedCurrent_;
    TGridRect announcedSelection_;
};
