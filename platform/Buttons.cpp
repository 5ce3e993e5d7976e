/*
 * Keeps the button's caption, picture and layout settings, and asks for a repaint when a setter
 * changes one of them. The window handle is created with a pointer to the button.
 */
#include "Buttons.h"

#include "Handles.h"
#include "WindowSystem.h"

#include <algorithm>

TBitBtn::TBitBtn(TComponent* AOwner) : TWinControl(AOwner), glyph_(std::make_unique<TBitmap>())
{
    // Edits made directly through Glyph() also reach GlyphChanged and repaint the button.
    glyph_->OnChange = TNotifyEvent(this, &TBitBtn::GlyphChanged);
    SetBounds(0, 0, 75, 25);
    SetTabStop(true);
}

TBitBtn::~TBitBtn()
{
    // The window paints from this object's glyph and caption, which go before the base class
    // would take the window away.
    DestroyHandle();
}

void TBitBtn::SetCaption(const AnsiString& Value)
{
    caption_ = Value;
    if (HandleAllocated())
        Handle()->ApplyCaption();
    Invalidate();
}

void TBitBtn::SetGlyph(const TBitmap* Value)
{
    // No Invalidate is needed here, because the bitmap's own change notification triggers it.
    if (Value)
        glyph_->Assign(Value);
    else
        glyph_->SetSize(0, 0);
}

void TBitBtn::SetLayout(TButtonLayout Value)
{
    layout_ = Value;
    Invalidate();
}

void TBitBtn::SetNumGlyphs(int Value)
{
    numGlyphs_ = std::clamp(Value, 1, 4);
    Invalidate();
}

void TBitBtn::SetSpacing(int Value)
{
    spacing_ = Value;
    Invalidate();
}

void TBitBtn::SetMargin(int Value)
{
    margin_ = Value;
    Invalidate();
}

void TBitBtn::GlyphChanged(TObject*)
{
    Invalidate();
}

void TBitBtn::Click()
{
    TWinControl::Click();
    // Read after the base class's click, so a handler can still set the result; 0 leaves the form
    // open.
    if (modalResult_ == 0)
        return;
    if (TWinControl* parent = Parent())
        parent->EndModalWith(modalResult_);
}

std::unique_ptr<TWidgetHandle> TBitBtn::CreateHandle()
{
    return WindowSystem().NewBitBtnHandle(this);
}
