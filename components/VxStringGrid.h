#pragma once

/// @file
/// A string grid in which every cell can carry its own look (a TVXGridCellDefinition) and one
/// untyped data pointer for the application.
///
/// The grid only borrows what it is given: it never frees a definition or a data object. Whoever
/// made a definition frees it once no cell refers to it any more (CellDefinitionReferences says so),
/// or after clearing it from every cell with UnlinkCellDefinition.
///
/// Both stores are kept per stored cell, row by row, and only ever grow: changing ColCount or
/// RowCount neither clears nor shrinks them, so the entries of removed columns and rows come back
/// when the counts grow again.

#include "CellStore.h"
#include "DefinitionReferences.h"
#include "Grids.h"
#include "VxStringGridCellDefinition.h"

#include <cstdint>
#include <string_view>

class VEvEvozevUduv : public TStringGrid {
public:
    explicit VEvEvozevUduv(TComponent* AOwner);
    ~VEvEvozevUduv() override;

    AnsiString GetVersion() const;

    /// The four cell operations raise ERangeError "Invalid Column/Row specification", changing
    /// nothing, for a column or row outside the grid's current counts (negative ones included).
    void SetCellData(int ACol, int ARow, void* Data);
    void* GetCellData(int ACol, int ARow) const;
    /// Stores the definition (null removes it) and draws the cell at once in its default look; the
    /// cell shows its real state's look at the next repaint.
    void AssignCellDefinition(int ACol, int ARow, TVXGridCellDefinition* Definition);
    TVXGridCellDefinition* GetCellDefinition(int ACol, int ARow) const;

    /// Counts over the whole definition store, cells outside the current counts included; for a null
    /// pointer, the store's empty entries.
    int CellDefinitionReferences(const TVXGridCellDefinition* Definition) const;
    /// Clears the definition from every entry of the store, without repainting.
    void UnlinkCellDefinition(const TVXGridCellDefinition* Definition);

    /// Grow a store to at least the given columns and rows; neither ever shrinks. Raise EOutOfMemory,
    /// leaving the store as it was, when the memory cannot be had.
    void ExtendCellDrawingOptions(int Columns, int Rows);
    void ExtendCellDataArray(int Columns, int Rows);

    /// False for a cell whose definition is disabled.
    bool CellEnabled(int ACol, int ARow) const override;

    /// Puts the selected block on Clipboard() in two forms at once: tab-separated text, and an HTML
    /// table in which every cell keeps the look it is painted with in the default draw state (see
    /// Vxgridclipboard::HtmlTable).
    void CopyToClipboard() const;
    /// Writes the clipboard's tab-separated text into the cells from the current cell rightwards
    /// and downwards. What falls beyond the last column or row is dropped, as the counts stay as
    /// they are; disabled and fixed cells keep their texts; each cell written is repainted, and no
    /// other. An open editor is closed first, its text dropped, as the paste replaces it (one that
    /// goAlwaysShowEditor keeps open comes back with the pasted text). Unlike
    /// Ctrl+V, it does not ask for goEditing: a program that calls it has decided already.
    void PasteFromClipboard();
    /// Writes tab-separated text into the cells exactly as PasteFromClipboard writes the
    /// clipboard's, as for text dropped on the grid. Only the fields that can land are kept on the
    /// way, so the memory it takes follows the grid, however long the text.
    void PasteText(std::string_view Text);
    /// Ctrl+C copies; Ctrl+V pastes where Options has goEditing and no editor is open (an open
    /// editor pastes into itself). Every other key goes to the string grid.
    void KeyDown(unsigned short& Key, TShiftState Shift) override;

protected:
    /// Paints the whole cell from its definition, or from one in the constructed state: the look
    /// picked by the exact draw state, then the text placed by whether it reads as a number. A
    /// cell scrolled out of view is left alone.
    void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override;
    /// A cell whose definition is disabled never becomes the current cell, whatever OnSelectCell
    /// would answer; it is not asked.
    bool SelectCell(int ACol, int ARow) override;
    /// A look belongs to its cell, not to a place: each cell's definition and data move with it,
    /// and the counts of references stay as they were. A store that holds part of the moved range
    /// grows to hold all of it.
    void ColumnMoved(int FromIndex, int ToIndex) override;
    void RowMoved(int FromIndex, int ToIndex) override;
    /// The text in the widest font the cell's looks give it, with the definition's indents.
    TSize CellExtent(int ACol, int ARow) override;

private:
    bool IsOnScreen(int ACol, int ARow) const;
    /// The look of every cell without a definition: one in the constructed state, never changed.
    static const TVXGridCellDefinition& StandInDefinition();
    void MoveStoreEntries(bool columns, int from, int to);
    void WritePastedField(int ACol, int ARow, std::string_view Text);

    /// Whether the cell lies within the grid's current counts.
    bool InCounts(int ACol, int ARow) const;
    void CheckCell(int ACol, int ARow) const;

    int CellDefinitionsWidth() const { return CellDefinitions.Width(); }
    int CellDefinitionsHeight() const { return CellDefinitions.Height(); }
    int CellDataWidth() const { return CellData.Width(); }
    int CellDataHeight() const { return CellData.Height(); }

    TCellStore<TVXGridCellDefinition*> CellDefinitions;
    TCellStore<void*> CellData;
    TDefinitionReferences references_;
    std::int64_t definedEntries_ = 0;
};

namespace Vxstringgrid {
/// Puts VEvEvozevUduv on the palette page "ViZedo".
void Register();
/// Makes VEvEvozevUduv known to the form reader, with the string grid's published properties.
void RegisterPublished();
}
