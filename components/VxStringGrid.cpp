/*
 * A string grid whose cells can each carry a look definition and a data pointer, held in two
 * stores beside the text. The stores grow on demand and may cover fewer cells than the grid has.
 * Each change to a definition entry must also keep references_ and definedEntries_ in step,
 * because counting and unlinking rely on them instead of searching the grid. Painting, measuring
 * and copying read the definitions and fall back on a default one where a cell has none. Moved
 * columns and rows take their entries along, and pasted text passes through the same enabled check
 * as selection.
 */
#include "VxStringGrid.h"

#include "VxCellLayout.h"
#include "VxGridClipboard.h"

#include "Clipbrd.h"
#include "Published.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr const char* kVersion = "1.0.0.1";
constexpr const char* kRangeErrorText = "Invalid Column/Row specification";

}

// Built on the first call and shared by all grids of this class, which is why it is handed out as
// const.
const TVXGridCellDefinition& VEvEvozevUduv::StandInDefinition()
{
    static const TVXGridCellDefinition standIn;
    return standIn;
}

VEvEvozevUduv::VEvEvozevUduv(TComponent* AOwner) : TStringGrid(AOwner)
{
    SetDefaultDrawing(true);
    ExtendCellDrawingOptions(ColCount(), RowCount());
    ExtendCellDataArray(ColCount(), RowCount());
}

VEvEvozevUduv::~VEvEvozevUduv() = default;

AnsiString VEvEvozevUduv::GetVersion() const
{
    return kVersion;
}

// Gives a plain answer where CheckCell throws; CellEnabled depends on that for coordinates outside
// the grid.
bool VEvEvozevUduv::InCounts(int ACol, int ARow) const
{
    return ACol >= 0 && ARow >= 0 && ACol < ColCount() && ARow < RowCount();
}

void VEvEvozevUduv::CheckCell(int ACol, int ARow) const
{
    // Negative coordinates are refused too: they would index outside the stores.
    if (!InCounts(ACol, ARow))
        throw ERangeError(kRangeErrorText);
}

void VEvEvozevUduv::SetCellData(int ACol, int ARow, void* Data)
{
    CheckCell(ACol, ARow);
    // Grow takes counts, not indexes: column 4 needs five columns. The check comes first, so
    // refused coordinates grow nothing.
    ExtendCellDataArray(ACol + 1, ARow + 1);
    CellData(ACol, ARow) = Data;
}

void* VEvEvozevUduv::GetCellData(int ACol, int ARow) const
{
    CheckCell(ACol, ARow);
    return CellData.At(ACol, ARow);
}

// Replaces the look of one cell, or clears it when Definition is null, and paints the cell at
// once. The pointer is stored as given and the previous definition is not deleted, so its lifetime
// is the caller's concern; UnlinkCellDefinition drops every entry that points to one.
void VEvEvozevUduv::AssignCellDefinition(int ACol, int ARow, TVXGridCellDefinition* Definition)
{
    CheckCell(ACol, ARow);
    if (Definition != nullptr)
        references_.ReserveOneMore();
    // Room is made before any entry or count changes, so a failure up to here leaves the store,
    // references_ and definedEntries_ in agreement.
    ExtendCellDrawingOptions(ACol + 1, ARow + 1);

    // A reference into the store, so it is taken after the growth, and nothing may grow the store
    // while it is in use.
    TVXGridCellDefinition*& entry = CellDefinitions(ACol, ARow);
    // The old entry is counted out before the new one is counted in: replacing a definition leaves
    // definedEntries_ unchanged, clearing one lowers it by one.
    if (entry != nullptr) {
        references_.Remove(entry, ACol, ARow);
        --definedEntries_;
    }
    entry = Definition;
    if (Definition != nullptr) {
        references_.Add(Definition, ACol, ARow);
        ++definedEntries_;
    }

    // The whole cell, as a repaint hands it to DrawCell, not CellRect's part of it that shows: text
    // placed from an edge beyond the window must land where the repaint puts it.
    TRect rect = CellRect(ACol, ARow);
    // An empty rectangle has no visible part to extend and stays as it is. The sums are made in 64
    // bits and capped, so a very wide column cannot overflow the right edge.
    if (!rect.IsEmpty()) {
        const auto end = [](int start, int size) {
            return static_cast<int>(std::min<std::int64_t>(std::int64_t{start} + size, std::numeric_limits<int>::max()));
        };
        rect.Right = end(rect.Left, ColWidths(ACol));
        rect.Bottom = end(rect.Top, RowHeights(ARow));
    }
    DrawCell(ACol, ARow, rect, TGridDrawState());
}

TVXGridCellDefinition* VEvEvozevUduv::GetCellDefinition(int ACol, int ARow) const
{
    CheckCell(ACol, ARow);
    return CellDefinitions.At(ACol, ARow);
}

// For null it counts the store's entries without a definition: a store of 5 by 4 with 3 defined
// gives 17. That covers the store's size, which need not be the grid's.
int VEvEvozevUduv::CellDefinitionReferences(const TVXGridCellDefinition* Definition) const
{
    const std::int64_t count =
        Definition != nullptr
            ? references_.Count(Definition)
            : std::int64_t{CellDefinitionsWidth()} * CellDefinitionsHeight() - definedEntries_;
    return static_cast<int>(std::min<std::int64_t>(count, std::numeric_limits<int>::max()));
}

// Clears every entry that points to Definition; null or a definition that is not in use changes
// nothing.
void VEvEvozevUduv::UnlinkCellDefinition(const TVXGridCellDefinition* Definition)
{
    std::int64_t remaining = Definition != nullptr ? references_.Count(Definition) : 0;
    if (remaining == 0)
        return;
    definedEntries_ -= remaining;

    // The place has to be read before Forget drops the record. A single reference with a known
    // place is cleared directly, without walking the store.
    const TDefinitionReferences::Place place = references_.KnownPlace(Definition);
    if (remaining == 1 && place.Known()) {
        CellDefinitions(place.Col, place.Row) = nullptr;
    } else {
        CellDefinitions.ForEach([&](TVXGridCellDefinition*& entry, int, int) {
            if (entry == Definition) {
                entry = nullptr;
                --remaining;
            }
            // Turns false once the last reference is cleared, so the walk need not go on to the
            // end.
            return remaining > 0;
        });
    }
    references_.Forget(Definition);
}

// A caller passes 0 for a dimension that needs no growth, as MoveStoreEntries does.
void VEvEvozevUduv::ExtendCellDrawingOptions(int Columns, int Rows)
{
    CellDefinitions.Grow(Columns, Rows);
}

void VEvEvozevUduv::ExtendCellDataArray(int Columns, int Rows)
{
    CellData.Grow(Columns, Rows);
}

bool VEvEvozevUduv::IsOnScreen(int ACol, int ARow) const
{
    // Both upper bounds are inclusive, so the column or row that shows only in part at the right or
    // bottom edge is painted too.
    const std::int64_t leftCol = LeftCol();
    // Held in 64 bits so that adding the visible count cannot overflow. With LeftCol 3 and four
    // visible columns, columns 3 to 7 count as showing, 7 being the partial one; fixed columns and
    // rows always do.
    const std::int64_t topRow = TopRow();
    const bool columnShows = ACol < FixedCols() || (leftCol <= ACol && ACol <= leftCol + VisibleColCount());
    const bool rowShows = ARow < FixedRows() || (topRow <= ARow && ARow <= topRow + VisibleRowCount());
    return columnShows && rowShows;
}

void VEvEvozevUduv::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState)
{
    // AssignCellDefinition calls this for cells scrolled out of view as well, and those must not
    // paint.
    if (!IsOnScreen(ACol, ARow))
        return;

    // A cell without a definition is painted from one in the constructed state. Being read only,
    // one serves every such cell, so painting allocates nothing per cell; it is never stored in
    // the grid.
    const TVXGridCellDefinition* definition = GetCellDefinition(ACol, ARow);
    if (definition == nullptr)
        definition = &StandInDefinition();

    TCanvas& canvas = *Canvas();
    const Vxcelllayout::TCellLook look = Vxcelllayout::ChooseLook(*definition, AState);
    // Style before colour: a clear look's colour turns the brush solid again.
    canvas.Brush()->SetStyle(look.BrushStyle);
    canvas.Brush()->SetColor(look.Color);
    // Has to come before TextWidth and TextHeight below, which measure with the canvas's current
    // font.
    canvas.Font()->Assign(look.Font);
    canvas.FillRect(ARect);

    const AnsiString text = Cells(ACol, ARow);
    const Vxcelllayout::TAlignmentCodes codes =
        Vxcelllayout::EffectiveCodes(*definition, Vxcelllayout::ReadsAsNumber(text));
    const int x = Vxcelllayout::HorizontalPosition(codes.Horizontal, ARect, canvas.TextWidth(text),
                                                   definition->LeftAlignSpacing, definition->RightAlignSpacing);
    const int y = Vxcelllayout::VerticalPosition(codes.Vertical, ARect, canvas.TextHeight(text));
    canvas.TextRect(ARect, x, y, text);
}

void VEvEvozevUduv::ColumnMoved(int FromIndex, int ToIndex)
{
    // The stores are rearranged before the base class is told, so whatever it sets off finds looks
    // and data already in their new places.
    MoveStoreEntries(true, FromIndex, ToIndex);
    TStringGrid::ColumnMoved(FromIndex, ToIndex);
}

void VEvEvozevUduv::RowMoved(int FromIndex, int ToIndex)
{
    MoveStoreEntries(false, FromIndex, ToIndex);
    TStringGrid::RowMoved(FromIndex, ToIndex);
}

// Moves one column or row of both stores, with the entries between shifting to match.
void VEvEvozevUduv::MoveStoreEntries(bool columns, int from, int to)
{
    // Only indexes from low to high are affected. With a store 5 columns wide, a move from 2 to 7
    // grows it to 8, while one from 6 to 9 touches no stored entry and needs no growth.
    const int low = std::min(from, to);
    const int high = std::max(from, to);
    // Grown before anything moves, so that running out of memory moves nothing.
    if (low < (columns ? CellDefinitionsWidth() : CellDefinitionsHeight()))
        columns ? ExtendCellDrawingOptions(high + 1, 0) : ExtendCellDrawingOptions(0, high + 1);
    if (low < (columns ? CellDataWidth() : CellDataHeight()))
        columns ? ExtendCellDataArray(high + 1, 0) : ExtendCellDataArray(0, high + 1);

    CellDefinitions.Move(columns, from, to,
                         [this](const TVXGridCellDefinition* definition, int fromCol, int fromRow, int toCol, int toRow) {
                             // Empty entries have no record in references_; for the others the
                             // recorded place must follow, or UnlinkCellDefinition could clear the
                             // wrong cell.
                             if (definition != nullptr)
                                 references_.Moved(definition, fromCol, fromRow, toCol, toRow);
                         });
    CellData.Move(columns, from, to, [](void*, int, int, int, int) {});
}

// Gives the size a cell needs to show its text in full. Empty text gives a zero size, without
// spacing or margin. The canvas keeps the last font measured, which does no harm to DrawCell, as
// it assigns its own.
TSize VEvEvozevUduv::CellExtent(int ACol, int ARow)
{
    const AnsiString text = Cells(ACol, ARow);
    if (text.IsEmpty())
        return TSize{};
    const TVXGridCellDefinition standard;
    const TVXGridCellDefinition* definition = GetCellDefinition(ACol, ARow);
    if (definition == nullptr)
        definition = &standard;
    // A cell is painted in one look or another as it is selected or focused; it fits in each.
    const bool fixed = ACol < FixedCols() || ARow < FixedRows();
    const std::vector<const TFont*> fonts =
        fixed ? std::vector<const TFont*>{definition->FixedText}
              : std::vector<const TFont*>{definition->DefaultText, definition->SelectedText, definition->FocusedText};
    TCanvas& canvas = *Canvas();
    TSize extent;
    for (const TFont* font : fonts) {
        canvas.Font()->Assign(font);
        const TSize size = canvas.TextExtent(text);
        // Width and height are maximised separately and may come from different fonts: 40 by 12
        // and 38 by 14 give 40 by 14.
        extent.cx = std::max(extent.cx, size.cx);
        extent.cy = std::max(extent.cy, size.cy);
    }
    // Negative spacing counts as 0: a text 40 wide with spacings 5 and -3 needs 45.
    const std::int64_t width = std::int64_t{extent.cx} + std::max(definition->LeftAlignSpacing, 0) +
                               std::max(definition->RightAlignSpacing, 0);
    constexpr int kVerticalMargin = 4;
    return TSize{static_cast<int>(std::min<std::int64_t>(width, std::numeric_limits<int>::max())),
                 static_cast<int>(std::min<std::int64_t>(std::int64_t{extent.cy} + kVerticalMargin, std::numeric_limits<int>::max()))};
}

bool VEvEvozevUduv::CellEnabled(int ACol, int ARow) const
{
    // Coordinates outside the grid count as enabled, so SelectCell leaves the decision on them to
    // the base class instead of throwing.
    if (!InCounts(ACol, ARow))
        return true;
    const TVXGridCellDefinition* definition = GetCellDefinition(ACol, ARow);
    return definition == nullptr || definition->Disable == 0;
}

bool VEvEvozevUduv::SelectCell(int ACol, int ARow)
{
    if (!CellEnabled(ACol, ARow))
        return false;
    return TStringGrid::SelectCell(ACol, ARow);
}

void VEvEvozevUduv::CopyToClipboard() const
{
    // Cells without a definition are painted with a fresh default one, so they are copied with one.
    const TVXGridCellDefinition defaultLook;
    const TGridRect block = Selection();
    // The rows hold pointers to definitions, including defaultLook, which therefore has to live
    // until the HTML is built.
    Vxgridclipboard::TCopiedRows rows;
    // The selection's bounds are inclusive, so a single selected cell gives one row with one
    // field.
    for (int row = block.Top; row <= block.Bottom; ++row) {
        auto& copied = rows.emplace_back();
        for (int col = block.Left; col <= block.Right; ++col) {
            const TVXGridCellDefinition* definition = GetCellDefinition(col, row);
            copied.push_back({Cells(col, row), definition != nullptr ? definition : &defaultLook});
        }
    }
    Clipboard()->SetTextAndHtml(Vxgridclipboard::TabSeparatedText(rows), Vxgridclipboard::HtmlTable(rows));
}

void VEvEvozevUduv::PasteFromClipboard()
{
    // The temporary string lasts until the end of this full expression, so the view stays valid
    // for the whole of PasteText.
    PasteText(Clipboard()->AsText().view());
}

void VEvEvozevUduv::PasteText(std::string_view Text)
{
    // Returns before the editor is touched, so pasting nothing leaves an open edit alone.
    if (Text.empty())
        return;
    HideEditor();
    const int startCol = Col();
    const int startRow = Row();
    // The limits are the rows and columns left from the current cell on: in a grid of 10 rows,
    // starting at row 7, at most 3 are read. The paste never enlarges the grid.
    Vxgridclipboard::ReadTabSeparated(Text, RowCount() - startRow, ColCount() - startCol,
                                      [this, startCol, startRow](int row, int col, std::string_view field) {
                                          WritePastedField(startCol + col, startRow + row, field);
                                      });
    // An editor kept open over the current cell opened again on the text it had before the paste.
    if (EditorMode())
        HideEditor();
}

void VEvEvozevUduv::WritePastedField(int ACol, int ARow, std::string_view Text)
{
    // A field meant for a fixed or disabled cell is dropped, not moved on to the next cell, so the
    // rest of the block keeps its layout.
    if (ACol < FixedCols() || ARow < FixedRows() || !CellEnabled(ACol, ARow))
        return;
    // Each cell invalidates itself alone, so the paste repaints exactly what it wrote.
    SetCells(ACol, ARow, AnsiString(Text));
}

void VEvEvozevUduv::KeyDown(unsigned short& Key, TShiftState Shift)
{
    // An exact comparison: Ctrl+Shift+C is not taken here and goes to the base class.
    const bool ctrlOnly = Shift == TShiftState{ssCtrl};
    if (ctrlOnly && Key == 'C') {
        // Zero marks the key as handled, and it is set first so that this holds even if the
        // clipboard call throws.
        Key = 0;
        CopyToClipboard();
        return;
    }
    // While the cell editor is open, or when the grid is not editable, the key goes on to the base
    // class and nothing is pasted over the cells.
    if (ctrlOnly && Key == 'V' && Options().Contains(goEditing) && !EditorMode()) {
        Key = 0;
        PasteFromClipboard();
        return;
    }
    TStringGrid::KeyDown(Key, Shift);
}

namespace Vxstringgrid {

// Its published properties are those of the string grid.
void RegisterPublished()
{
    RegisterPublishedClass("VEvEvozevUduv", "TStringGrid",
                           [](TComponent* owner) -> TComponent* { return new VEvEvozevUduv(owner); }, {});
}

void Register()
{
    RegisterComponents("ViZedo", {VX_CLASSID(VEvEvozevUduv)});
}

}
