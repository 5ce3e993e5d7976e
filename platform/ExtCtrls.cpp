/*
 * Paints panels and etched lines from filled one-pixel strips. A rectangle travels by reference
 * through the bevel steps, each leaving it as the area still free inside, so a panel draws outer
 * bevel, inner bevel, fill, caption and focus rectangle in that order. Setters store their value
 * and invalidate, and the next Paint reads the stored fields.
 */
#include "ExtCtrls.h"

#include <algorithm>

void Frame3D(TCanvas& canvas, TRect& rect, TColor topLeft, TColor bottomRight, int width)
{
    // Each pass draws one ring and moves rect in by a pixel, so a 10 by 10 rect with width 2 ends
    // as 2, 2, 8, 8. A rect used up early ends the loop.
    for (int step = 0; step < width && !rect.IsEmpty(); ++step) {
        canvas.Brush()->SetColor(topLeft);
        canvas.FillRect(TRect{rect.Left, rect.Top, rect.Right, rect.Top + 1});
        canvas.FillRect(TRect{rect.Left, rect.Top, rect.Left + 1, rect.Bottom});
        // Drawn second, so this colour takes the two corners the edges share, top right and bottom
        // left.
        canvas.Brush()->SetColor(bottomRight);
        canvas.FillRect(TRect{rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom});
        canvas.FillRect(TRect{rect.Right - 1, rect.Top, rect.Right, rect.Bottom});
        rect = TRect{rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1};
    }
}

namespace {

void Bevel(TCanvas& canvas, TRect& rect, TBevelCut cut, int width)
{
    switch (cut) {
    case bvRaised:
        Frame3D(canvas, rect, clBtnHighlight, clBtnShadow, width);
        break;
    case bvLowered:
        Frame3D(canvas, rect, clBtnShadow, clBtnHighlight, width);
        break;
    case bvSpace:
        rect = TRect{rect.Left + width, rect.Top + width, rect.Right - width, rect.Bottom - width};
        break;
    case bvNone:
        break;
    }
}

}

TPanel::TPanel(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetBounds(0, 0, 185, 41);
    SetColor(clBtnFace);
}

void TPanel::SetCaption(const AnsiString& Value)
{
    caption_ = Value;
    Invalidate();
}

void TPanel::SetBevelOuter(TBevelCut Value)
{
    bevelOuter_ = Value;
    Invalidate();
}

void TPanel::SetBevelInner(TBevelCut Value)
{
    bevelInner_ = Value;
    Invalidate();
}

void TPanel::SetBevelWidth(int Value)
{
    // Zero or less is stored as 1; a bevel is switched off with bvNone, not by its width.
    bevelWidth_ = std::max(Value, 1);
    Invalidate();
}

void TPanel::SetAlignment(TAlignment Value)
{
    alignment_ = Value;
    Invalidate();
}

TAccessibleDescription TPanel::AccessibleDescription() const
{
    TAccessibleDescription description = TCustomControl::AccessibleDescription();
    // Both conditions must hold: a tab stop with no OnClick handler is still a grouping.
    description.Role = TabStop() && OnClick ? arButton : arGrouping;
    if (description.Name.IsEmpty())
        description.Name = caption_;
    return description;
}

void TPanel::Paint()
{
    TCanvas& canvas = *Canvas();
    TRect rect = ClientRect();
    Bevel(canvas, rect, bevelOuter_, bevelWidth_);
    Bevel(canvas, rect, bevelInner_, bevelWidth_);
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(rect);
    if (!caption_.IsEmpty()) {
        // The font must be set before TextExtent, which measures with the canvas's current font.
        canvas.Font()->Assign(Font());
        canvas.Brush()->SetStyle(bsClear);
        const TSize extent = canvas.TextExtent(caption_);
        // A default 185 by 41 panel leaves 1, 1, 184, 40 here; a caption 60 wide and 13 high then
        // starts at x = 1 + 123 / 2 = 62 and y = 1 + 26 / 2 = 14.
        int x = rect.Left + (rect.Width() - extent.cx) / 2;
        if (alignment_ == taLeftJustify)
            x = rect.Left;
        else if (alignment_ == taRightJustify)
            x = rect.Right - extent.cx;
        const int y = rect.Top + (rect.Height() - extent.cy) / 2;
        canvas.TextRect(rect, x, y, caption_);
    }
    PaintFocus(canvas);
}

void TPanel::PaintFocus(TCanvas& canvas)
{
    if (!TakesFocus() || !Focused())
        return;
    // bvSpace counts as a bevel here because it takes room too. With both bevels set and a width
    // of 2, this gives 4 and the rectangle starts 5 pixels in.
    const int bevels = (bevelOuter_ == bvNone ? 0 : bevelWidth_) + (bevelInner_ == bvNone ? 0 : bevelWidth_);
    const TRect rect = ClientRect();
    const int inset = bevels + 1;
    canvas.DrawFocusRect(TRect{rect.Left + inset, rect.Top + inset, rect.Right - inset, rect.Bottom - inset});
}

void TPanel::KeyDown(unsigned short& Key, TShiftState Shift)
{
    if (TabStop() && (Key == VK_SPACE || Key == VK_RETURN) && Shift.Empty()) {
        // A zero key tells the caller that the key has been used up.
        Key = 0;
        Click();
        return;
    }
    TCustomControl::KeyDown(Key, Shift);
}

TBevel::TBevel(TComponent* AOwner) : TGraphicControl(AOwner)
{
    SetBounds(0, 0, 50, 50);
}

void TBevel::SetShape(TBevelShape Value)
{
    shape_ = Value;
    Invalidate();
}

void TBevel::SetStyle(TBevelStyle Value)
{
    style_ = Value;
    Invalidate();
}

TAccessibleDescription TBevel::AccessibleDescription() const
{
    TAccessibleDescription description = TGraphicControl::AccessibleDescription();
    switch (shape_) {
    case bsBox:
    case bsFrame:
        description.Role = arGrouping;
        break;
    case bsTopLine:
    case bsBottomLine:
    case bsLeftLine:
    case bsRightLine:
        description.Role = arSeparator;
        break;
    case bsSpacer:
        break;
    }
    return description;
}

void TBevel::Paint()
{
    TCanvas& canvas = *Canvas();
    // Raised swaps the two colours, so the drawing below serves both styles.
    const TColor dark = style_ == bsLowered ? clBtnShadow : clBtnHighlight;
    const TColor light = style_ == bsLowered ? clBtnHighlight : clBtnShadow;
    const int width = Width();
    const int height = Height();
    switch (shape_) {
    case bsBox: {
        TRect rect = ClientRect();
        Frame3D(canvas, rect, dark, light, 1);
        break;
    }
    case bsFrame: {
        // Two outlines one pixel apart make the line look cut into the surface, or standing on it.
        TRect outer{1, 1, width, height};
        // The light outline goes first, and the dark one, one pixel up and left, covers it where
        // they cross.
        Frame3D(canvas, outer, light, light, 1);
        TRect inner{0, 0, width - 1, height - 1};
        Frame3D(canvas, inner, dark, dark, 1);
        break;
    }
    case bsTopLine:
        canvas.Brush()->SetColor(dark);
        canvas.FillRect(TRect{0, 0, width, 1});
        canvas.Brush()->SetColor(light);
        canvas.FillRect(TRect{0, 1, width, 2});
        break;
    case bsBottomLine:
        canvas.Brush()->SetColor(dark);
        // At height 50 the dark row is 48 and the light row 49, the last inside the control.
        canvas.FillRect(TRect{0, height - 2, width, height - 1});
        canvas.Brush()->SetColor(light);
        canvas.FillRect(TRect{0, height - 1, width, height});
        break;
    case bsLeftLine:
        canvas.Brush()->SetColor(dark);
        canvas.FillRect(TRect{0, 0, 1, height});
        canvas.Brush()->SetColor(light);
        canvas.FillRect(TRect{1, 0, 2, height});
        break;
    case bsRightLine:
        canvas.Brush()->SetColor(dark);
        canvas.FillRect(TRect{width - 2, 0, width - 1, height});
        canvas.Brush()->SetColor(light);
        canvas.FillRect(TRect{width - 1, 0, width, height});
        break;
    case bsSpacer:
        break;
    }
}
