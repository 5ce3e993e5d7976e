#include "VxStringGrid.h"

#include "VxCellLayout.h"
#include "VxGridClipboard.h"

#include "Clipbrd.h"
#include "Published.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr const char* kVersion = "1.0.0.1";
constexpr const char* kRangeErrorText = "Invalid Column/Row specification";

std::size_t EntryIndex(int col, int row, int stride)
{
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(stride) + static_cast<std::size_t>(col);
}

// Half as much again, so a store filled a column or a row at a time is reallocated only a
// logarithmic number of times.
int GrownCapacity(int current, int needed)
{
    const std::int64_t grown = std::int64_t{current} + current / 2;
    return static_cast<int>(std::clamp<std::int64_t>(grown, needed, std::numeric_limits<int>::max()));
}

// Grows one store to at least columns x rows: its width and height become exactly what is asked
// (never less than before); the block behind them grows only when they outrun it. Entries keep
// their column and row, new entries are null, and a failure leaves everything as it was.
template <typename Entry, typename Capacity>
void GrowStore(Entry*& block, int& width, int& height, Capacity& capacity, int columns, int rows)
{
    if (columns <= width && rows <= height)
        return;
    const int newWidth = std::max(width, columns);
    const int newHeight = std::max(height, rows);
    if (newWidth <= capacity.Columns && newHeight <= capacity.Rows) {
        // Entries beyond the width and height are kept null, so the room is ready as it is.
        width = newWidth;
        height = newHeight;
        return;
    }

    Capacity grown = capacity;
    if (newWidth > capacity.Columns)
        grown.Columns = capacity.Columns == 0 ? newWidth : GrownCapacity(capacity.Columns, newWidth);
    if (newHeight > capacity.Rows)
        grown.Rows = capacity.Rows == 0 ? newHeight : GrownCapacity(capacity.Rows, newHeight);

    std::size_t entries = 0;
    std::size_t bytes = 0;
    if (__builtin_mul_overflow(static_cast<std::size_t>(grown.Columns), static_cast<std::size_t>(grown.Rows), &entries) ||
        __builtin_mul_overflow(entries, sizeof(Entry), &bytes))
        throw EOutOfMemory();
    auto* grownBlock = static_cast<Entry*>(std::calloc(std::max<std::size_t>(entries, 1), sizeof(Entry)));
    if (grownBlock == nullptr)
        throw EOutOfMemory();

    for (int row = 0; row < height; ++row)
        std::memcpy(grownBlock + EntryIndex(0, row, grown.Columns), block + EntryIndex(0, row, capacity.Columns),
                    static_cast<std::size_t>(width) * sizeof(Entry));
    std::free(block);
    block = grownBlock;
    width = newWidth;
    height = newHeight;
    capacity = grown;
}

}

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

VEvEvozevUduv::~VEvEvozevUduv()
{
    std::free(CellDefinitions);
    std::free(CellData);
    CellDefinitions = nullptr;
    CellDefinitionsWidth = 0;
    CellDefinitionsHeight = 0;
}

AnsiString VEvEvozevUduv::GetVersion() const
{
    return kVersion;
}

void VEvEvozevUduv::CheckCell(int ACol, int ARow) const
{
    // Negative coordinates are refused too: they would index outside the stores.
    if (ACol < 0 || ARow < 0 || ACol >= ColCount() || ARow >= RowCount())
        throw ERangeError(kRangeErrorText);
}

void VEvEvozevUduv::SetCellData(int ACol, int ARow, void* Data)
{
    CheckCell(ACol, ARow);
    ExtendCellDataArray(ACol + 1, ARow + 1);
    CellData[EntryIndex(ACol, ARow, CellDataCapacity.Columns)] = Data;
}

void* VEvEvozevUduv::GetCellData(int ACol, int ARow) const
{
    CheckCell(ACol, ARow);
    if (ACol >= CellDataWidth || ARow >= CellDataHeight)
        return nullptr;
    return CellData[EntryIndex(ACol, ARow, CellDataCapacity.Columns)];
}

void VEvEvozevUduv::AssignCellDefinition(int ACol, int ARow, TVXGridCellDefinition* Definition)
{
    CheckCell(ACol, ARow);
    if (Definition != nullptr)
        references_.ReserveOneMore();
    ExtendCellDrawingOptions(ACol + 1, ARow + 1);

    TVXGridCellDefinition*& entry = CellDefinitions[EntryIndex(ACol, ARow, CellDefinitionsCapacity.Columns)];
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
    if (ACol >= CellDefinitionsWidth || ARow >= CellDefinitionsHeight)
        return nullptr;
    return CellDefinitions[EntryIndex(ACol, ARow, CellDefinitionsCapacity.Columns)];
}

int VEvEvozevUduv::CellDefinitionReferences(const TVXGridCellDefinition* Definition) const
{
    const std::int64_t count =
        Definition != nullptr
            ? references_.Count(Definition)
            : std::int64_t{CellDefinitionsWidth} * CellDefinitionsHeight - definedEntries_;
    return static_cast<int>(std::min<std::int64_t>(count, std::numeric_limits<int>::max()));
}

void VEvEvozevUduv::UnlinkCellDefinition(const TVXGridCellDefinition* Definition)
{
    std::int64_t remaining = Definition != nullptr ? references_.Count(Definition) : 0;
    if (remaining == 0)
        return;
    definedEntries_ -= remaining;

    const int stride = CellDefinitionsCapacity.Columns;
    const TDefinitionReferences::Place place = references_.KnownPlace(Definition);
    if (remaining == 1 && place.Known()) {
        CellDefinitions[EntryIndex(place.Col, place.Row, stride)] = nullptr;
    } else {
        for (int row = 0; row < CellDefinitionsHeight && remaining > 0; ++row) {
            TVXGridCellDefinition** entries = CellDefinitions + EntryIndex(0, row, stride);
            for (int col = 0; col < CellDefinitionsWidth && remaining > 0; ++col) {
                if (entries[col] == Definition) {
                    entries[col] = nullptr;
                    --remaining;
                }
            }
        }
    }
    references_.Forget(Definition);
}

void VEvEvozevUduv::ExtendCellDrawingOptions(int Columns, int Rows)
{
    GrowStore(CellDefinitions, CellDefinitionsWidth, CellDefinitionsHeight, CellDefinitionsCapacity, Columns, Rows);
}

void VEvEvozevUduv::ExtendCellDataArray(int Columns, int Rows)
{
    GrowStore(CellData, CellDataWidth, CellDataHeight, CellDataCapacity, Columns, Rows);
}

bool VEvEvozevUduv::IsOnScreen(int ACol, int ARow) const
{
    // Both upper bounds are inclusive, so the column or row that shows only in part at the right or
    // bottom edge is painted too.
    const std::int64_t leftCol = LeftCol();
    const std::int64_t topRow = TopRow();
    const bool columnShows = ACol < FixedCols() || (leftCol <= ACol && ACol <= leftCol + VisibleColCount());
    const bool rowShows = ARow < FixedRows() || (topRow <= ARow && ARow <= topRow + VisibleRowCount());
    return columnShows && rowShows;
}

void VEvEvozevUduv::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState)
{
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
    MoveStoreEntries(true, FromIndex, ToIndex);
    TStringGrid::ColumnMoved(FromIndex, ToIndex);
}

void VEvEvozevUduv::RowMoved(int FromIndex, int ToIndex)
{
    MoveStoreEntries(false, FromIndex, ToIndex);
    TStringGrid::RowMoved(FromIndex, ToIndex);
}

void VEvEvozevUduv::MoveStoreEntries(bool columns, int from, int to)
{
    const int low = std::min(from, to);
    const int high = std::max(from, to);
    // Grown before anything moves, so that running out of memory moves nothing.
    if (low < (columns ? CellDefinitionsWidth : CellDefinitionsHeight))
        columns ? ExtendCellDrawingOptions(high + 1, 0) : ExtendCellDrawingOptions(0, high + 1);
    if (low < (columns ? CellDataWidth : CellDataHeight))
        columns ? ExtendCellDataArray(high + 1, 0) : ExtendCellDataArray(0, high + 1);

    // The index each one between goes to: the moved one to `to`, the others one step toward `from`.
    const auto moved = [&](int index) { return index == from ? to : from < to ? index - 1 : index + 1; };
    const auto rotate = [&](auto* block, int width, int height, int stride, auto&& relocated) {
        if (low >= (columns ? width : height))
            return;
        if (columns) {
            for (int row = 0; row < height; ++row) {
                auto* first = block + EntryIndex(low, row, stride);
                auto* last = block + EntryIndex(high, row, stride) + 1;
                for (int col = low; col <= high; ++col)
                    relocated(first[col - low], col, row, moved(col), row);
                from < to ? std::rotate(first, first + 1, last) : std::rotate(first, last - 1, last);
            }
        } else {
            for (int row = low; row <= high; ++row) {
                for (int col = 0; col < width; ++col)
                    relocated(block[EntryIndex(col, row, stride)], col, row, col, moved(row));
            }
            auto* first = block + EntryIndex(0, low, stride);
            auto* last = block + EntryIndex(0, high + 1, stride);
            const std::ptrdiff_t rowSize = stride;
            from < to ? std::rotate(first, first + rowSize, last) : std::rotate(first, last - rowSize, last);
        }
    };
    rotate(CellDefinitions, CellDefinitionsWidth, CellDefinitionsHeight, CellDefinitionsCapacity.Columns,
           [this](const TVXGridCellDefinition* definition, int fromCol, int fromRow, int toCol, int toRow) {
               if (definition != nullptr)
                   references_.Moved(definition, fromCol, fromRow, toCol, toRow);
           });
    rotate(CellData, CellDataWidth, CellDataHeight, CellDataCapacity.Columns, [](void*, int, int, int, int) {});
}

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
        extent.cx = std::max(extent.cx, size.cx);
        extent.cy = std::max(extent.cy, size.cy);
    }
    const std::int64_t width = std::int64_t{extent.cx} + std::max(definition->LeftAlignSpacing, 0) +
                               std::max(definition->RightAlignSpacing, 0);
    constexpr int kVerticalMargin = 4;
    return TSize{static_cast<int>(std::min<std::int64_t>(width, std::numeric_limits<int>::max())),
                 static_cast<int>(std::min<std::int64_t>(std::int64_t{extent.cy} + kVerticalMargin, std::numeric_limits<int>::max()))};
}

bool VEvEvozevUduv::CellEnabled(int ACol, int ARow) const
{
    if (ACol < 0 || ARow < 0 || ACol >= ColCount() || ARow >= RowCount())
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
    Vxgridclipboard::TCopiedRows rows;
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
    PasteText(Clipboard()->AsText().view());
}

void VEvEvozevUduv::PasteText(std::string_view Text)
{
    if (Text.empty())
        return;
    HideEditor();
    const int startCol = Col();
    const int startRow = Row();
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
    if (ACol < FixedCols() || ARow < FixedRows() || !CellEnabled(ACol, ARow))
        return;
    // Each cell invalidates itself alone, so the paste repaints exactly what it wrote.
    SetCells(ACol, ARow, AnsiString(Text));
}

void VEvEvozevUduv::KeyDown(unsigned short& Key, TShiftState Shift)
{
    const bool ctrlOnly = Shift == TShiftState{ssCtrl};
    if (ctrlOnly && Key == 'C') {
        Key = 0;
        CopyToClipboard();
        return;
    }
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
