#include "Controls.h"

#include "qt/EventBridge.h"
#include "qt/WidgetHandle.h"

#include <algorithm>

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), font_(std::make_unique<TFont>())
{
    font_->SetOnChange(TNotifyEvent(this, &TControl::FontChanged));
}

TControl::~TControl()
{
    SetParent(nullptr);
    DestroyHandle();
}

void TControl::SetParent(TWinControl* AParent)
{
    if (AParent == parent_)
        return;
    if (parent_) {
        auto& siblings = parent_->controls_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        // A window belongs to its parent's; a new parent needs a new one.
        DestroyHandle();
    }
    parent_ = AParent;
    if (parent_) {
        parent_->controls_.push_back(this);
        if (parent_->HandleAllocated())
            Handle();
    }
}

void TControl::SetLeft(int Left)
{
    SetBounds(Left, Top(), Width(), Height());
}

void TControl::SetTop(int Top)
{
    SetBounds(Left(), Top, Width(), Height());
}

void TControl::SetWidth(int Width)
{
    SetBounds(Left(), Top(), Width, Height());
}

void TControl::SetHeight(int Height)
{
    SetBounds(Left(), Top(), Width(), Height);
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    if (!StoreBounds(ALeft, ATop, AWidth, AHeight))
        return;
    if (handle_)
        handle_->ApplyBounds();
    Resize();
}

void TControl::BoundsChangedByWindow(int ALeft, int ATop, int AWidth, int AHeight)
{
    if (StoreBounds(ALeft, ATop, AWidth, AHeight))
        Resize();
}

bool TControl::StoreBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    AWidth = std::max(AWidth, 0);
    AHeight = std::max(AHeight, 0);
    if (ALeft == left_ && ATop == top_ && AWidth == width_ && AHeight == height_)
        return false;
    left_ = ALeft;
    top_ = ATop;
    width_ = AWidth;
    height_ = AHeight;
    return true;
}

int TControl::ClientWidth() const
{
    return handle_ ? handle_->ClientSize().cx : Width();
}

int TControl::ClientHeight() const
{
    return handle_ ? handle_->ClientSize().cy : Height();
}

void TControl::SetVisible(bool Value)
{
    visible_ = Value;
    if (handle_)
        handle_->ApplyVisible();
}

void TControl::Show()
{
    SetVisible(true);
    Handle();
    handle_->ApplyVisible();
}

void TControl::SetEnabled(bool Value)
{
    enabled_ = Value;
    if (handle_)
        handle_->ApplyEnabled();
}

void TControl::SetColor(TColor Value)
{
    color_ = Value;
    if (handle_)
        handle_->ApplyColor();
    Invalidate();
}

void TControl::SetFont(const TFont* Value)
{
    font_->Assign(Value);
}

void TControl::FontChanged(TObject*)
{
    if (handle_)
        handle_->ApplyFont();
    Invalidate();
}

void TControl::SetCursor(TCursor Value)
{
    cursor_ = Value;
    if (handle_)
        handle_->ApplyCursor();
}

void TControl::Invalidate()
{
    if (handle_)
        handle_->Invalidate();
}

void TControl::MouseDown(TMouseButton, TShiftState, int, int) {}

void TControl::MouseMove(TShiftState, int, int) {}

void TControl::MouseUp(TMouseButton, TShiftState, int, int) {}

TWidgetHandle* TControl::Handle()
{
    if (!handle_) {
        Qtbridge::RequireApplication();
        handle_ = CreateHandle();
        handle_->ApplyAll();
        if (auto* windowed = dynamic_cast<TWinControl*>(this)) {
            for (TControl* child : windowed->controls_)
                child->Handle();
        }
    }
    return handle_.get();
}

std::unique_ptr<TWidgetHandle> TControl::CreateHandle()
{
    return NewControlHandle(this);
}

void TControl::DestroyHandle()
{
    if (auto* windowed = dynamic_cast<TWinControl*>(this)) {
        for (TControl* child : windowed->controls_)
            child->DestroyHandle();
    }
    handle_.reset();
}

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl()
{
    DestroyHandle();
    // Children outlive this point only as owned components; they must not reach back into a
    // parent that is going away.
    for (TControl* child : controls_)
        child->parent_ = nullptr;
    controls_.clear();
}

TControl* TWinControl::Controls(int Index) const
{
    if (Index < 0 || Index >= ControlCount())
        throw ERangeError("List index out of bounds (" + AnsiString(std::to_string(Index)) + ")");
    return controls_[static_cast<std::size_t>(Index)];
}

bool TWinControl::Focused() const
{
    if (HandleAllocated()) {
        const QWidget* widget = const_cast<TWinControl*>(this)->Handle()->Widget();
        return widget && widget->hasFocus();
    }
    return focused_;
}

void TWinControl::SetFocus()
{
    focused_ = true;
    if (HandleAllocated()) {
        if (QWidget* widget = Handle()->Widget())
            widget->setFocus(Qt::OtherFocusReason);
    }
    Invalidate();
}

void TWinControl::KillFocus()
{
    focused_ = false;
    if (HandleAllocated()) {
        if (QWidget* widget = Handle()->Widget())
            widget->clearFocus();
    }
    Invalidate();
}

void TWinControl::KeyDown(unsigned short&, TShiftState) {}

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner), canvas_(std::make_unique<TCanvas>()) {}

TCustomControl::~TCustomControl()
{
    DestroyHandle();
}

std::unique_ptr<TWidgetHandle> TCustomControl::CreateHandle()
{
    return NewCustomControlHandle(this);
}
