#pragma once

/// @file
/// The grid family: TCustomGrid keeps the model (counts, fixed counts, sizes, selection, current
/// cell, scroll position) and paints by calling DrawCell for every visible cell;
/// TCustomDrawGrid raises events for drawing and selecting; TStringGrid adds a text per cell.

#include "Controls.h"
#include "GridAxis.h"
#include "GridTexts.h"

#include <cstdint>

class EInvalidGridOperation : public Exception {
public:
    using Exception::Exception;
};

enum TGridOption {
    goFixedVertLine,
    goFixedHorzLine,
    goVertLine,
    goHorzLine,
    goRangeSelect,
    goDrawFocusSelected,
    goRowSizing,
    goColSizing,
    goRowMoving,
    goColMoving,
    goEditing,
    goTabs,
    goRowSelect,
    goAlwaysShowEditor,
    goThumbTracking
};
using TGridOptions = Set<TGridOption, goFixedVertLine, goThumbTracking>;

/// Selected is bit 0, focused bit 1, fixed bit 2, all in one byte.
enum TGridDrawStates { gdSelected, gdFocused, gdFixed };
using TGridDrawState = Set<TGridDrawStates, gdSelected, gdFixed>;
static_assert(sizeof(TGridDrawState) == 1);

struct TGridCoord {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TGridCoord&, const TGridCoord&) = default;
};

/// A block of cells, corners included, with Left <= Right and Top <= Bottom.
struct TGridRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const TGridRect&, const TGridRect&) = default;
};

/// What a grid asks of its window, as the library's grid asks of its window handle: the windowing
/// layer gives a grid one while the grid has a window. Areas are in client pixels.
class TGridWindow {
public:
    virtual ~TGridWindow() = default;

    /// The area is to be painted again at the next repaint.
    virtual void InvalidateArea(const TRect& Area) = 0;
    /// What shows in the area moves by (DX, DY) pixels, since the cells there moved that far;
    /// what the move uncovers is invalidated.
    virtual void ScrollArea(const TRect& Area, int DX, int DY) = 0;
    /// The model changed in a way its window shows outside the cells: the scroll bars, the editor,
    /// the current cell as assistive technology follows it.
    virtual void ModelChanged() = 0;
};

class TCustomGrid : public TCustomControl {
public:
    explicit TCustomGrid(TComponent* AOwner);
    ~TCustomGrid() override;

    /// A count below 1 becomes 1; a fixed count that would not stay below the new count is lowered
    /// to one less than it first.
    int ColCount() const { return colCount_; }
    void SetColCount(int Value);
    int RowCount() const { return rowCount_; }
    void SetRowCount(int Value);
    /// Raises EInvalidGridOperation, changing nothing, when the fixed count would not stay below
    /// the count or would be negative.
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int Value);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int Value);

    /// Sizes are kept as given; layout treats a negative size as 0. Setting one gives every column
    /// (row) that size, whatever ColWidths (RowHeights) it had.
    int DefaultColWidth() const { return defaultColWidth_; }
    void SetDefaultColWidth(int Value);
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultRowHeight(int Value);
    /// Each column's width and each row's height, the default until set; columns and rows added
    /// by a larger count get the default, and a smaller count forgets the sizes past it. A size of
    /// 0 hides the column or row. An index outside the count raises EInvalidGridOperation "Grid
    /// index out of range", and a negative size EInvalidGridOperation, changing nothing.
    int ColWidths(int Index) const;
    void SetColWidths(int Index, int Value);
    int RowHeights(int Index) const;
    void SetRowHeights(int Index, int Value);
    int GridLineWidth() const { return gridLineWidth_; }
    void SetGridLineWidth(int Value);

    bool DefaultDrawing() const { return defaultDrawing_; }
    void SetDefaultDrawing(bool Value);
    TGridOptions Options() const { return options_; }
    void SetOptions(TGridOptions Value);
    TColor FixedColor() const { return fixedColor_; }
    void SetFixedColor(TColor Value);
    /// The library's BorderStyle: a sunken single-line frame (bsSingle, true) or none (bsNone).
    bool Bordered() const { return bordered_; }
    void SetBordered(bool Value);

    /// The current cell. Moving it asks SelectCell first; a refusal leaves it where it was. A cell
    /// outside the scrollable part raises EInvalidGridOperation.
    int Col() const { return current_.X; }
    void SetCol(int Value);
    int Row() const { return current_.Y; }
    void SetRow(int Value);
    /// Sets the block from its top left corner (the anchor) to its bottom right (the current cell).
    TGridRect Selection() const;
    void SetSelection(const TGridRect& Value);
    /// The corner of the selection opposite the current cell: the one that Shift with an arrow key,
    /// or a drag, moves. The current cell itself while the selection is that cell alone.
    TGridCoord SelectionCorner() const { return anchor_; }

    /// The first scrollable column and row shown, never beyond where the last column (row) shows
    /// completely.
    int LeftCol() const { return leftCol_; }
    void SetLeftCol(int Value);
    int TopRow() const { return topRow_; }
    void SetTopRow(int Value);
    /// Scrollable columns (rows) shown completely, counted from LeftCol (TopRow).
    int VisibleColCount() const;
    int VisibleRowCount() const;
    int MaxLeftCol() const;
    int MaxTopRow() const;

    /// The cell's rectangle in client coordinates, cut at the client area's right and bottom
    /// edges; empty when no part of the cell is shown.
    TRect CellRect(int ACol, int ARow) const;

    /// The cell under a client point, or {-1, -1} where there is none.
    TGridCoord MouseCoord(int X, int Y) const;
    void MouseToCell(int X, int Y, int& ACol, int& ARow) const;

    /// Moves the column (row) at FromIndex to ToIndex, those between shifting by one toward where it
    /// was; its size goes with it, and so do the current cell and the selection's corners that were
    /// on it, then ColumnMoved (RowMoved) moves what subclasses keep per cell. Both must be
    /// scrollable columns (rows), or EInvalidGridOperation "Grid index out of range" is raised,
    /// changing nothing.
    void MoveColumn(int FromIndex, int ToIndex);
    void MoveRow(int FromIndex, int ToIndex);

    /// Fits the column's width to the widest content among its fixed rows and the rows in view
    /// (the row's height to the tallest among its fixed columns and the columns in view), as
    /// CellExtent measures it; an index outside the count raises EInvalidGridOperation "Grid index
    /// out of range". The time grows with the cells in view, not with the count. Content of no
    /// extent leaves the default size.
    void AutoSizeColumn(int ACol);
    void AutoSizeRow(int ARow);

    /// The pointer's shape over a client point: the sizing shape over a line that goColSizing or
    /// goRowSizing lets a drag size, and all through such a drag; else the control's Cursor.
    TCursor CursorAt(int X, int Y) const;
    /// A drag is sizing or moving a column or row.
    bool Dragging() const { return drag_.kind != TDrag::None; }

    /// Calls DrawCell once for every cell that shows and meets the canvas's clip rectangle, fixed
    /// ones included, with its draw state (the current cell is left to the in-place editor while it
    /// is open). With DefaultDrawing the grid fills each cell before DrawCell and, after it, frames
    /// fixed cells raised and draws the focus rectangle on the focused current cell; grid lines
    /// follow Options. With goDrawFocusSelected the focused cell is drawn in the selected state,
    /// {gdSelected}, its focus rectangle kept. While a drag moves a column or row, a bar shows where
    /// it would land.
    void Paint() override;

    /// Each change of the model invalidates only the cells it changes; a change of TopRow or LeftCol
    /// moves what shows and invalidates the cells that come into view.
    void Invalidate() override;
    void FocusChanged() override;

    /// The window the grid shows in, or null; set and cleared by the windowing layer.
    void SetWindow(TGridWindow* Window) { window_ = Window; }
    /// A left-button drag is extending the selection.
    bool Selecting() const { return selecting_; }
    /// Whether a client point lies beyond the cells that show, in a direction the grid can scroll.
    bool BeyondCells(int X, int Y) const;
    /// One step of a selecting drag held beyond the cells: scrolls one row and column toward the
    /// point, and the selection follows to the cell at that edge.
    void AutoScroll(int X, int Y);

    /// The in-place editor over the current cell, with goEditing: F2 or Enter opens it with the
    /// cell's text, typing opens it with what was typed, and so does a double click on a cell or a
    /// click on the cell that was already current; Enter keeps the text, Escape drops it. With
    /// goAlwaysShowEditor as well, it is open on the current cell whenever the grid has the focus:
    /// it follows the current cell, and Escape or Enter opens it again on the cell's text.
    bool EditorMode() const { return editorMode_; }
    void ShowEditor();
    void ShowEditorWithText(const AnsiString& Text);
    void HideEditor();
    /// Closes the editor, then stores the edited text in the current cell unless it is the text the
    /// editor opened with, as an editor the user did not change edits nothing. goAlwaysShowEditor
    /// opens it again at once unless Reopen is false, as when a key or click that moves the current
    /// cell follows: the editor then opens where that ends.
    void CommitEditor(const AnsiString& Text, bool Reopen = true);
    /// The text the editor opened with.
    const AnsiString& EditorStartText() const { return editorStartText_; }

    /// Arrows, Page Up/Down, Home/End and Ctrl+Home/End move the current cell; with Shift and range
    /// selection they move the selection's far corner instead, leaving the current cell in place.
    /// With goTabs, Tab (Shift+Tab) moves to the next (previous) cell that shows and SelectCell
    /// accepts, row by row; from the last (first) such cell it leaves Key alone, so the focus moves
    /// on to the next control and the keyboard is never caught in the grid. Escape during a drag
    /// that sizes a column or row puts back the size it had, and cancels a drag that moves one.
    void KeyDown(unsigned short& Key, TShiftState Shift) override;
    /// A left click makes the cell under the pointer current; Shift+click, or dragging from the
    /// clicked cell, extends the selection to the cell under the pointer. With goEditing, a click
    /// that ends on the cell that was current before it, or the second press of a double click,
    /// opens the editor.
    ///
    /// In the fixed rows, within a few pixels of the line after a column, a drag sizes the column
    /// live where goColSizing is set, and a double click fits it (AutoSizeColumn); likewise rows in
    /// the fixed columns with goRowSizing. Elsewhere on a fixed row's cell of a scrollable column, a
    /// drag with goColMoving shows where the column would land and moves it there on release
    /// (MoveColumn); likewise rows from the fixed columns with goRowMoving.
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

    /// Whether the cell may become the current cell at all, whatever SelectCell would answer for
    /// a move: assistive technology reads a cell that may not as disabled. True here.
    virtual bool CellEnabled(int ACol, int ARow) const;

protected:
    /// Called once a column (row) has moved, and once the scroll position changed by any means,
    /// after the grid is consistent again and its window up to date, so that a handler that raises
    /// leaves nothing half done. Nothing here.
    virtual void ColumnMoved(int FromIndex, int ToIndex);
    virtual void RowMoved(int FromIndex, int ToIndex);
    virtual void TopLeftChanged();
    /// The size the cell's content needs, for fitting a column or row to it; none here.
    virtual TSize CellExtent(int ACol, int ARow);
    virtual void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) = 0;
    virtual bool SelectCell(int ACol, int ARow);
    virtual void InvalidateCell(int ACol, int ARow);
    void InvalidateCol(int ACol);
    void InvalidateRow(int ARow);
    void InvalidateGridRect(const TGridRect& ARect);
    void InvalidateGrid() { Invalidate(); }
    virtual AnsiString GetEditText(int ACol, int ARow);
    virtual void SetEditText(int ACol, int ARow, const AnsiString& Value);
    std::unique_ptr<TWidgetHandle> CreateHandle() override;
    /// A grid takes the focus on a click whether or not Tab stops at it.
    bool TakesFocus() const override { return true; }

private:
    /// A left-button drag that sizes or moves a column or row.
    struct TDrag {
        enum Kind { None, SizingColumn, SizingRow, MovingColumn, MovingRow };
        Kind kind = None;
        int index = 0;      ///< The column or row sized or moved.
        int origin = 0;     ///< Where the pointer was pressed, along the axis.
        int startSize = 0;  ///< The size before sizing began.
        int target = 0;     ///< Where a moved column or row would land.
    };
    /// What decides which cells show and how each looks, besides counts and texts.
    struct TPositions {
        TGridCoord current;
        TGridCoord anchor;
        int leftCol = 0;
        int topRow = 0;
        int fixedCols = 0;
        int fixedRows = 0;
        bool editorMode = false;
        friend bool operator==(const TPositions&, const TPositions&) = default;
    };
    TPositions Positions() const;
    /// After a count changed from oldCount: the cells from the first one added or removed onward,
    /// or all of them when the change moved the scroll position or the selection.
    void InvalidateCountChange(const TPositions& before, bool columns, int oldCount);
    void InvalidatePixels(const TRect& Area);
    void InvalidateSelection();
    /// Brings the window up to date, then tells of a change of the scroll position since the last
    /// time; the last step of every change of the model.
    void NotifyWindow();
    /// Sets the scroll position, moving what shows rather than painting it again.
    void ScrollTo(int ALeft, int ATop);
    void HandleKey(unsigned short& Key, TShiftState Shift);
    /// Asks SelectCell first unless the caller has.
    void MoveCurrent(int ACol, int ARow, bool ask = true);
    /// Closes the editor, keeping the current cell where it is.
    void CloseEditor();
    /// With goAlwaysShowEditor and goEditing, opens the editor while the grid has the focus.
    void KeepEditorShown();
    /// The cell Tab (Shift+Tab) moves to from the current one, or {-1, -1} past the last (first).
    TGridCoord TabTarget(bool backwards);
    /// A press on a sizing line or a fixed cell starts a drag of that kind; false where none starts.
    bool StartDrag(TShiftState Shift, int X, int Y);
    void DragTo(int X, int Y);
    void EndDrag(bool keep);
    /// The bar that shows where a moved column or row lands, or an empty one.
    TRect MoveMarker() const;
    /// The column (row) whose sizing line is at the client point, with its axis, or -1.
    int SizingLineAt(bool columns, int X, int Y) const;
    void MoveLine(bool columns, int from, int to);
    void AutoSize(bool columns, int index);
    /// The cell a selecting drag at a client point reaches.
    TGridCoord EdgeCell(int X, int Y) const;
    /// A left press on a cell: moves the current cell there, or with Shift the selection's end.
    void PressCell(TShiftState Shift, int X, int Y);
    void MoveAnchor(TGridCoord cell);
    void ScrollInView(TGridCoord cell);
    void KeepPositionsInRange();
    /// The gap after each column and row: the grid line's width where Options draws lines.
    void UpdateGaps();
    /// An index outside the count raises EInvalidGridOperation, and so does a negative size, with
    /// the text given for it.
    static int SizeOf(const TGridAxisSizes& sizes, int index);
    void ChangeSize(TGridAxisSizes& sizes, int index, int value, const char* negative);
    /// After a column's (row's) extent changed from oldExtent: moves what follows it and paints it.
    void InvalidateSizeChange(bool columns, int index, std::int64_t oldExtent);
    bool IsScrollableCell(int ACol, int ARow) const;
    /// Range selection stays on with goEditing too: a user formatting cells selects blocks of them
    /// with Shift and the arrows whether or not the cells are editable.
    bool RangeSelecting() const;

    int colCount_ = 5;
    int rowCount_ = 5;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    int gridLineWidth_ = 1;
    /// Their counts follow colCount_ and rowCount_, their gaps the grid lines that show.
    TGridAxisSizes colWidths_{5, 64, 1};
    TGridAxisSizes rowHeights_{5, 24, 1};
    bool defaultDrawing_ = true;
    TGridOptions options_{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect};
    bool bordered_ = true;
    TColor fixedColor_ = clBtnFace;
    TGridCoord current_{1, 1};
    TGridCoord anchor_{1, 1};
    int leftCol_ = 1;
    int topRow_ = 1;
    bool selecting_ = false;  ///< A left-button drag is extending the selection.
    bool editOnRelease_ = false;  ///< The press was on the current cell: its release opens the editor.
    bool editorMode_ = false;
    AnsiString editorStartText_;
    TDrag drag_;
    /// An edit is being stored: the editor stays closed until it is.
    bool committing_ = false;
    /// The scroll position changed since the last NotifyWindow.
    bool topLeftMoved_ = false;
    TGridWindow* window_ = nullptr;
};

using TDrawCellEvent = Closure<void(TObject* Sender, int ACol, int ARow, const TRect& Rect, TGridDrawState State)>;
using TSelectCellEvent = Closure<void(TObject* Sender, int ACol, int ARow, bool& CanSelect)>;
using TGetEditEvent = Closure<void(TObject* Sender, int ACol, int ARow, AnsiString& Value)>;
using TSetEditEvent = Closure<void(TObject* Sender, int ACol, int ARow, const AnsiString& Value)>;
using TMovedEvent = Closure<void(TObject* Sender, int FromIndex, int ToIndex)>;

class TCustomDrawGrid : public TCustomGrid {
public:
    using TCustomGrid::TCustomGrid;

    TDrawCellEvent OnDrawCell;
    TSelectCellEvent OnSelectCell;
    /// After any change of LeftCol or TopRow: a scroll bar, the wheel, a key, a drag, code.
    TNotifyEvent OnTopLeftChanged;
    /// May change the text the editor opens with.
    TGetEditEvent OnGetEditText;
    /// Hears each text the editor commits, after it is stored.
    TSetEditEvent OnSetEditText;
    TMovedEvent OnColumnMoved;
    TMovedEvent OnRowMoved;

protected:
    /// Raises OnDrawCell when it is assigned.
    void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override;
    /// True unless OnSelectCell sets CanSelect to false.
    bool SelectCell(int ACol, int ARow) override;
    /// Empty, or what OnGetEditText makes of it.
    AnsiString GetEditText(int ACol, int ARow) override;
    /// Raises OnSetEditText.
    void SetEditText(int ACol, int ARow, const AnsiString& Value) override;
    void ColumnMoved(int FromIndex, int ToIndex) override;
    void RowMoved(int FromIndex, int ToIndex) override;
    void TopLeftChanged() override;
};

class TDrawGrid : public TCustomDrawGrid {
public:
    using TCustomDrawGrid::TCustomDrawGrid;
};

/// Texts are kept only for cells that have one (TGridTexts), so a grid of millions of rows with a
/// few texts costs next to nothing, and a filled one about 17 bytes a cell. Texts of cells outside
/// the current counts stay and come back when the counts grow again.
class TStringGrid : public TDrawGrid {
public:
    using TDrawGrid::TDrawGrid;

    AnsiString Cells(int ACol, int ARow) const;
    void SetCells(int ACol, int ARow, const AnsiString& Value);

protected:
    /// With DefaultDrawing, writes the cell's text 2 pixels in from its top left corner, then
    /// raises OnDrawCell.
    void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override;
    /// The cell's text, or what OnGetEditText makes of it.
    AnsiString GetEditText(int ACol, int ARow) override;
    /// Stores the text, then raises OnSetEditText.
    void SetEditText(int ACol, int ARow, const AnsiString& Value) override;
    /// The texts move with their column (row) before the event is raised.
    void ColumnMoved(int FromIndex, int ToIndex) override;
    void RowMoved(int FromIndex, int ToIndex) override;
    /// The text in the grid's font, with the inset it is drawn at on both sides.
    TSize CellExtent(int ACol, int ARow) override;

private:
    TGridTexts texts_;
};
