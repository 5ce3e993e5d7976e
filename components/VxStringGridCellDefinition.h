#pragma once

/// @file
/// How one grid cell looks: where its text goes, depending on whether the text reads as a number;
/// colour, brush style and font for each draw state (default, selected, fixed, focused); the gaps
/// kept at the left and right edges; and whether the cell may become the current cell.
///
/// A plain record: callers read and write the members directly. It belongs to the code that made
/// it; a grid only borrows it, and one definition may serve any number of cells.
///
/// Alignment codes: horizontal 0 left, 1 right, 2 centre; vertical 0 top, 1 middle, 2 bottom; any
/// other value counts as left or middle. In AlignNumber, AlignVNumber, AlignText and AlignVText, -1
/// means "use Align" (or VAlign); the fallback is taken once, when the cell is painted.

#include "Graphics.h"
#include "System.h"

class TVXGridCellDefinition : public TObject {
public:
    TVXGridCellDefinition();
    ~TVXGridCellDefinition() override;

    TVXGridCellDefinition(const TVXGridCellDefinition&) = delete;
    TVXGridCellDefinition& operator=(const TVXGridCellDefinition&) = delete;

    int Align;
    int VAlign;
    TColor DefaultColor;
    TColor SelectedColor;
    TColor FixedColor;
    TColor FocusedColor;
    TBrushStyle DefaultBrushStyle;
    TBrushStyle SelectedBrushStyle;
    TBrushStyle FixedBrushStyle;
    TBrushStyle FocusedBrushStyle;
    /// Owned: change them in place (TFont::Assign), never replace or free them.
    TFont* DefaultText = nullptr;
    TFont* SelectedText = nullptr;
    TFont* FixedText = nullptr;
    TFont* FocusedText = nullptr;
    /// Any non-zero value stops the cell from becoming the current cell.
    int Disable;
    int AlignNumber;
    int AlignVNumber;
    int AlignText;
    int AlignVText;
    /// Pixels kept between right-aligned text and the right edge, and between the left edge and
    /// left-aligned text; used as stored, negative values included.
    int RightAlignSpacing;
    int LeftAlignSpacing;

private:
    void DestroyFonts();
};
