#pragma once

/// @file
/// The painter's decisions, apart from the drawing: which look a draw state picks, which alignment
/// codes apply, and where the text goes. All positions use 32-bit arithmetic that wraps, as the
/// grid's coordinates are 32-bit, and divisions truncate toward zero.

#include "Grids.h"
#include "VxStringGridCellDefinition.h"

namespace Vxcelllayout {

struct TCellLook {
    TBrushStyle BrushStyle;
    TColor Color;
    const TFont* Font;
};

/// {selected, focused} picks the focused look, {selected} the selected one, {fixed} the fixed one;
/// any other set, the empty one included, the default look.
TCellLook ChooseLook(const TVXGridCellDefinition& definition, TGridDrawState state);

struct TAlignmentCodes {
    int Horizontal;
    int Vertical;
};

/// The number or text codes, each -1 replaced once by Align or VAlign.
TAlignmentCodes EffectiveCodes(const TVXGridCellDefinition& definition, bool isNumber);

/// Whether the text reads as a number in the user's notation.
bool ReadsAsNumber(const AnsiString& text);

/// x of text textWidth wide: 1 right, 2 centre, anything else left.
int HorizontalPosition(int code, const TRect& rect, int textWidth, int leftSpacing, int rightSpacing);
/// y of text textHeight high: 0 top, 2 bottom, anything else middle.
int VerticalPosition(int code, const TRect& rect, int textHeight);

}
