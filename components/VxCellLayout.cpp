/*
 * Turns a cell's definition, draw state and text into what a painter needs: a look, alignment
 * codes and a text position. The functions share no state; the codes that EffectiveCodes settles
 * are meant for the two position functions, which treat unknown codes as left and middle.
 */
#include "VxCellLayout.h"

#include "SysUtils.h"

#include <cstdint>
#include <limits>

namespace Vxcelllayout {

namespace {

// 32-bit two's complement arithmetic: sums that leave the range wrap instead of being undefined.
int Wrap(std::int64_t value)
{
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

constexpr int kRight = 1;
constexpr int kCentre = 2;
constexpr int kTop = 0;
constexpr int kBottom = 2;
constexpr int kUseGeneral = -1;

}

TCellLook ChooseLook(const TVXGridCellDefinition& definition, TGridDrawState state)
{
    // Sets are compared whole, so a fixed cell that is also selected matches none of these and
    // gets the default look.
    if (state == TGridDrawState{gdSelected, gdFocused})
        return {definition.FocusedBrushStyle, definition.FocusedColor, definition.FocusedText};
    if (state == TGridDrawState{gdSelected})
        return {definition.SelectedBrushStyle, definition.SelectedColor, definition.SelectedText};
    if (state == TGridDrawState{gdFixed})
        return {definition.FixedBrushStyle, definition.FixedColor, definition.FixedText};
    return {definition.DefaultBrushStyle, definition.DefaultColor, definition.DefaultText};
}

TAlignmentCodes EffectiveCodes(const TVXGridCellDefinition& definition, bool isNumber)
{
    TAlignmentCodes codes = isNumber ? TAlignmentCodes{definition.AlignNumber, definition.AlignVNumber}
                                     : TAlignmentCodes{definition.AlignText, definition.AlignVText};
    // If Align is itself -1, the code stays -1 and HorizontalPosition places the text as left.
    if (codes.Horizontal == kUseGeneral)
        codes.Horizontal = definition.Align;
    if (codes.Vertical == kUseGeneral)
        codes.Vertical = definition.VAlign;
    return codes;
}

bool ReadsAsNumber(const AnsiString& text)
{
    // NaN as the fallback keeps every ordinary number, 0 included, distinct from a failed
    // conversion.
    return !IsNan(StrToFloatDef(text, std::numeric_limits<double>::quiet_NaN()));
}

int HorizontalPosition(int code, const TRect& rect, int textWidth, int leftSpacing, int rightSpacing)
{
    const std::int64_t left = rect.Left;
    const std::int64_t right = rect.Right;
    if (code == kRight)
        return Wrap(Wrap(right - textWidth) - std::int64_t{rightSpacing});
    if (code == kCentre) {
        const int x = Wrap(left + Wrap(Wrap(right - left) - std::int64_t{textWidth}) / 2);
        // Centred text that is too wide ends at the right edge instead: from 10 to 50 with width
        // 60, x comes to 0, left of 10, so -10 is returned.
        return x < rect.Left ? Wrap(right - textWidth) : x;
    }
    // Text exactly as wide as the cell fails this test and starts at the left edge without
    // spacing.
    if (textWidth < Wrap(right - left))
        return Wrap(left + leftSpacing);
    return Wrap(right - textWidth);
}

int VerticalPosition(int code, const TRect& rect, int textHeight)
{
    const std::int64_t top = rect.Top;
    const std::int64_t bottom = rect.Bottom;
    if (code == kTop)
        return Wrap(top + 1);
    if (code == kBottom)
        return Wrap(Wrap(bottom - textHeight) - 1);
    // Taller text is not clamped: from 10 to 20 with height 25, -15 / 2 gives -7, so y is 3.
    return Wrap(top + Wrap(Wrap(bottom - top) - std::int64_t{textHeight}) / 2);
}

}
