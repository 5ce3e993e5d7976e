#pragma once

/// @file
/// Panels and frames.

#include "Controls.h"

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

/// A raised area that holds other controls, with an outer and an inner bevel and a caption in
/// its middle.
class TPanel : public TCustomControl {
public:
    explicit TPanel(TComponent* AOwner);

    const AnsiString& Caption() const { return caption_; }
    void SetCaption(const AnsiString& Value);
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut Value);
    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut Value);
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int Value);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment Value);

    /// A group of controls, named by its caption; a tab stop that acts on a click is a button.
    TAccessibleDescription AccessibleDescription() const override;
    /// The bevels, the fill and the caption, and while a panel that takes the focus has it, a
    /// dotted focus rectangle one pixel inside its bevels.
    void Paint() override;
    /// A tab stop answers Space and Enter as a click, so that the keyboard reaches what a click
    /// does; any other key goes on to the inherited handling.
    void KeyDown(unsigned short& Key, TShiftState Shift) override;

private:
    void PaintFocus(TCanvas& canvas);

    AnsiString caption_;
    TBevelCut bevelOuter_ = bvRaised;
    TBevelCut bevelInner_ = bvNone;
    int bevelWidth_ = 1;
    TAlignment alignment_ = taCenter;
};

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };

/// An etched frame or line that groups controls; it has no background of its own.
class TBevel : public TGraphicControl {
public:
    explicit TBevel(TComponent* AOwner);

    TBevelShape Shape() const { return shape_; }
    void SetShape(TBevelShape Value);
    TBevelStyle Style() const { return style_; }
    void SetStyle(TBevelStyle Value);

    /// A box or frame groups what it surrounds; a line only separates; a spacer is nothing.
    TAccessibleDescription AccessibleDescription() const override;
    void Paint() override;

private:
    TBevelShape shape_ = bsBox;
    TBevelStyle style_ = bsLowered;
};

/// Draws the edges of rect, width pixels deep: top and left in topLeft, bottom and right in
/// bottomRight; rect shrinks by the width.
void Frame3D(TCanvas& canvas, TRect& rect, TColor topLeft, TColor bottomRight, int width);
