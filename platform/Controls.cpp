/*
 * Holds the state and behaviour that controls share: setters store a value and pass it on if there
 * is a window, and Handle makes that window on demand. Pointer messages enter at Dispatch, become
 * MouseDown, MouseMove or MouseUp, and end in the assigned events. A bounds change runs through
 * StoreBounds, the window, Resize and the parent's Realign, which places docked children through
 * SetBounds again. Parent and child refer to each other by plain pointers, so SetParent and the
 * destructors must keep both ends in step.
 */
#include "Controls.h"

#include "Handles.h"
#include "WindowSystem.h"

#include <algorithm>
#include <limits>

namespace {

// The window that holds the pointer capture; a window going away gives it up.
TWidgetHandle* captured = nullptr;

}

void SetCapture(TWidgetHandle* Window)
{
    if (captured == Window)
        return;
    // The former holder lets go of the pointer before the new window grabs it.
    ReleaseCapture();
    captured = Window;
    if (captured)
        captured->GrabPointer();
}

bool ReleaseCapture()
{
    if (captured)
        captured->ReleasePointer();
    captured = nullptr;
    return true;
}

TWidgetHandle* GetCapture()
{
    return captured;
}

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), font_(std::make_unique<TFont>())
{
    font_->SetOnChange(TNotifyEvent(this, &TControl::FontChanged));
}

TControl::~TControl()
{
    // SetParent destroys the window only when there was a parent to leave, so DestroyHandle
    // follows for a control without one.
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
        auto& tabList = parent_->tabList_;
        tabList.erase(std::remove(tabList.begin(), tabList.end(), this), tabList.end());
        // A window belongs to its parent's; a new parent needs a new one.
        DestroyHandle();
    }
    TWinControl* previous = parent_;
    parent_ = AParent;
    // Run once the control is out of the old parent's list, so the remaining docked children close
    // the gap.
    if (previous && align_ != alNone)
        previous->Realign();
    if (parent_) {
        parent_->controls_.push_back(this);
        if (parentFont_)
            FollowParentFont();
        if (auto* windowed = dynamic_cast<TWinControl*>(this)) {
            parent_->tabList_.push_back(windowed);
            // A tab order asked for before there was a parent takes effect now; without one the
            // control stays last.
            if (windowed->pendingTabOrder_ >= 0)
                windowed->PlaceInTabOrder(windowed->pendingTabOrder_);
        }
        if (parent_->HandleAllocated())
            Handle();
        if (align_ != alNone)
            parent_->Realign(this);
    }
}

void TControl::SetAlign(TAlign Value)
{
    if (Value == align_)
        return;
    align_ = Value;
    // Needed for alNone too: the neighbours take the space given up, while the control keeps its
    // last docked bounds.
    if (parent_)
        parent_->Realign(this);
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
    // Unchanged bounds end here, so placing a docked child where it already is causes no further
    // layout.
    if (!StoreBounds(ALeft, ATop, AWidth, AHeight))
        return;
    if (handle_)
        handle_->ApplyBounds();
    Resize();
    // A docked control that changed its size moves its neighbours.
    if (align_ != alNone && parent_)
        parent_->Realign(this);
}

void TControl::BoundsChangedByWindow(int ALeft, int ATop, int AWidth, int AHeight)
{
    if (StoreBounds(ALeft, ATop, AWidth, AHeight))
        Resize();
}

bool TControl::StoreBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    // Sizes are clamped before the comparison, so a width of -3 on a control already 0 wide counts
    // as no change.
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
    if (Value == visible_) {
        if (handle_)
            handle_->ApplyVisible();
        return;
    }
    visible_ = Value;
    if (handle_)
        handle_->ApplyVisible();
    // Realign skips hidden controls, so hiding a docked one frees its space and showing it takes
    // the space back.
    if (align_ != alNone && parent_)
        parent_->Realign();
}

void TControl::Show()
{
    SetVisible(true);
    Handle();
    // SetVisible could reach only a window that already existed; this call covers one that Handle
    // has just made.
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

void TControl::SetParentFont(bool Value)
{
    parentFont_ = Value;
    if (parentFont_ && parent_)
        FollowParentFont();
}

void TControl::FollowParentFont()
{
    // Tells FontChanged that the coming change is the parent's, or it would clear parentFont_ and
    // end the following. The flag is also reset when Assign raises, since a later change of the
    // control's own font would otherwise pass for the parent's.
    followingParentFont_ = true;
    try {
        font_->Assign(parent_->Font());
    } catch (...) {
        followingParentFont_ = false;
        throw;
    }
    followingParentFont_ = false;
}

void TControl::FontChanged(TObject*)
{
    if (!followingParentFont_)
        parentFont_ = false;
    if (handle_)
        handle_->ApplyFont();
    Invalidate();
    if (auto* windowed = dynamic_cast<TWinControl*>(this)) {
        // Each child's Assign brings it to its own FontChanged, so the change travels down the
        // tree and stops at controls with a font of their own.
        for (TControl* child : windowed->controls_) {
            if (child->parentFont_)
                child->FollowParentFont();
        }
    }
}

void TControl::SetCursor(TCursor Value)
{
    cursor_ = Value;
    if (handle_)
        handle_->ApplyCursor();
}

TAccessibleDescription TControl::AccessibleDescription() const
{
    TAccessibleDescription description;
    description.Name = accessibleName_;
    return description;
}

void TControl::SetAccessibleName(const AnsiString& Value)
{
    accessibleName_ = Value;
    if (handle_)
        handle_->ApplyAccessibleName();
}

void TControl::Invalidate()
{
    if (handle_)
        handle_->Invalidate();
}

void TControl::BringToFront()
{
    if (parent_) {
        // Without windows the new place in the list is all that is recorded; Handle later makes
        // the children's windows in this order.
        auto& siblings = parent_->controls_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        siblings.push_back(this);
    }
    if (handle_)
        handle_->Raise();
}

// For example, 0x0005 is MK_LBUTTON with MK_SHIFT and gives ssLeft and ssShift. The flags have no
// bit for Alt, so ssAlt is not set here, and ssDouble is added by Dispatch.
TShiftState KeysToShiftState(unsigned short Keys)
{
    TShiftState shift;
    if (Keys & MK_SHIFT)
        shift << ssShift;
    if (Keys & MK_CONTROL)
        shift << ssCtrl;
    if (Keys & MK_LBUTTON)
        shift << ssLeft;
    if (Keys & MK_RBUTTON)
        shift << ssRight;
    if (Keys & MK_MBUTTON)
        shift << ssMiddle;
    return shift;
}

void TControl::Dispatch(void* Message)
{
    // Every record starts with its code; only a pointer message is read as one.
    const unsigned code = *static_cast<const unsigned*>(Message);
    // The ten pointer codes run without a gap from 0x0200 to 0x0209 and each has a case below, so
    // only those records are read as TWMMouse.
    if (code < WM_MOUSEMOVE || code > WM_MBUTTONDBLCLK) {
        TComponent::Dispatch(Message);
        return;
    }
    const auto& mouse = *static_cast<const TWMMouse*>(Message);
    const TShiftState shift = KeysToShiftState(static_cast<unsigned short>(mouse.Keys));
    const int x = mouse.XPos;
    const int y = mouse.YPos;
    switch (code) {
    case WM_MOUSEMOVE:
        MouseMove(shift, x, y);
        return;
    case WM_LBUTTONDOWN:
        MouseDown(mbLeft, shift, x, y);
        return;
    case WM_RBUTTONDOWN:
        MouseDown(mbRight, shift, x, y);
        return;
    case WM_MBUTTONDOWN:
        MouseDown(mbMiddle, shift, x, y);
        return;
    case WM_LBUTTONDBLCLK:
        // DblClick comes before the second press. That press sets pressed_ again, so the release
        // after it makes another Click.
        DblClick();
        MouseDown(mbLeft, shift + (TShiftState() << ssDouble), x, y);
        return;
    case WM_RBUTTONDBLCLK:
        MouseDown(mbRight, shift + (TShiftState() << ssDouble), x, y);
        return;
    case WM_MBUTTONDBLCLK:
        MouseDown(mbMiddle, shift + (TShiftState() << ssDouble), x, y);
        return;
    case WM_LBUTTONUP:
        MouseUp(mbLeft, shift, x, y);
        return;
    case WM_RBUTTONUP:
        MouseUp(mbRight, shift, x, y);
        return;
    case WM_MBUTTONUP:
        MouseUp(mbMiddle, shift, x, y);
        return;
    }
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    // MouseUp makes a click only if this was set, so an override that does not call the base gets
    // no Click.
    if (Button == mbLeft)
        pressed_ = true;
    if (OnMouseDown)
        OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y)
{
    if (OnMouseMove)
        OnMouseMove(this, Shift, X, Y);
}

// A click needs a left press here and a release inside the client area: in one of 80 by 25, a
// release at (79, 24) counts and one at (80, 24) does not. Click runs before OnMouseUp.
void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    // Released elsewhere, the press was taken back.
    const bool click = Button == mbLeft && pressed_ && X >= 0 && Y >= 0 && X < ClientWidth() && Y < ClientHeight();
    // Cleared after click is worked out, and before the handlers run, so they find the press
    // already finished.
    if (Button == mbLeft)
        pressed_ = false;
    if (click)
        Click();
    if (OnMouseUp)
        OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::DblClick()
{
    if (OnDblClick)
        OnDblClick(this);
}

void TControl::Click()
{
    if (OnClick)
        OnClick(this);
}

TWidgetHandle* TControl::Handle()
{
    if (!handle_) {
        // Stored before the children's turn, so that they find their parent's window in place. If
        // CreateHandle raises, handle_ stays empty and a later call tries again.
        handle_ = CreateHandle();
        handle_->ApplyAll();
        if (auto* windowed = dynamic_cast<TWinControl*>(this)) {
            for (TControl* child : windowed->controls_)
                child->Handle();
            // A label made its window before this one had any.
            for (TControl* label : windowed->labels_)
                if (label->HandleAllocated())
                    label->Handle()->ApplyFocusControl();
        }
    }
    return handle_.get();
}

std::unique_ptr<TWidgetHandle> TControl::CreateHandle()
{
    return WindowSystem().NewControlHandle(this);
}

// Destroys the children's windows before the control's own. The cast finds the children only while
// the object is still a TWinControl, which it no longer is once ~TControl runs.
void TControl::DestroyHandle()
{
    if (auto* windowed = dynamic_cast<TWinControl*>(this)) {
        for (TControl* child : windowed->controls_)
            child->DestroyHandle();
    }
    // The capture must end while the window still exists: ReleaseCapture calls into it, and
    // captured would otherwise point to a destroyed window.
    if (handle_ && captured == handle_.get())
        ReleaseCapture();
    handle_.reset();
}

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl()
{
    // Untied first, so that a label letting go finds nothing left to take itself out of.
    const std::vector<TControl*> labels = std::move(labels_);
    labels_.clear();
    for (TControl* label : labels)
        label->UnlinkFocusControl();
    // Must happen here, as ~TControl can no longer reach the children's windows.
    DestroyHandle();
    // Children outlive this point only as owned components; they must not reach back into a
    // parent that is going away.
    for (TControl* child : controls_)
        child->parent_ = nullptr;
    controls_.clear();
    tabList_.clear();
}

void TWinControl::AddLabel(TControl* Label)
{
    labels_.push_back(Label);
}

void TWinControl::RemoveLabel(TControl* Label)
{
    labels_.erase(std::remove(labels_.begin(), labels_.end(), Label), labels_.end());
}

TAccessibleDescription TWinControl::AccessibleDescription() const
{
    TAccessibleDescription description = TControl::AccessibleDescription();
    if (!labels_.empty()) {
        // The first label tied is reported even when an accessible name takes the place of its
        // text.
        description.LabelledBy = labels_.front();
        if (description.Name.IsEmpty())
            description.Name = labels_.front()->AccessibleDescription().Name;
    }
    return description;
}

int TWinControl::TabOrder() const
{
    // Without a parent this is the requested place, or -1 if none was requested; with one it is
    // the actual index, which may be lower than the request.
    if (!Parent())
        return pendingTabOrder_ < 0 ? -1 : pendingTabOrder_;
    const auto& order = Parent()->tabList_;
    return static_cast<int>(std::find(order.begin(), order.end(), this) - order.begin());
}

void TWinControl::SetTabOrder(int Value)
{
    // The request is kept after placing, because FixupTabList sorts by it later.
    pendingTabOrder_ = std::max(Value, 0);
    if (Parent())
        PlaceInTabOrder(pendingTabOrder_);
}

void TWinControl::PlaceInTabOrder(int position)
{
    auto& order = Parent()->tabList_;
    // Taken out first, so the position counts among the other controls. In a list of three, a
    // request for 5 finds two others left and is cut to 2, the last place.
    order.erase(std::remove(order.begin(), order.end(), this), order.end());
    const auto at = static_cast<std::size_t>(std::min<long long>(position, static_cast<long long>(order.size())));
    order.insert(order.begin() + static_cast<std::ptrdiff_t>(at), this);
}

void TWinControl::FixupTabList()
{
    const auto wanted = [](const TWinControl* control) {
        // Controls with no requested order sort after those with one. Requests of 2, 0, none and 1
        // come out as 0, 1, 2, none, and the stable sort leaves equal ones in their present order.
        return control->pendingTabOrder_ >= 0 ? control->pendingTabOrder_ : std::numeric_limits<int>::max();
    };
    std::stable_sort(tabList_.begin(), tabList_.end(),
                     [&](const TWinControl* a, const TWinControl* b) { return wanted(a) < wanted(b); });
    for (TWinControl* child : tabList_)
        child->FixupTabList();
}

bool TWinControl::CanFocus() const
{
    for (const TControl* control = this; control; control = control->Parent()) {
        if (!control->Visible() || !control->Enabled())
            return false;
    }
    return true;
}

std::vector<TWinControl*> TWinControl::TabOrderList() const
{
    std::vector<TWinControl*> list;
    for (TWinControl* child : tabList_) {
        // Hidden, disabled and non-stop controls are listed too; FirstFocusable does the
        // filtering.
        list.push_back(child);
        const auto inside = child->TabOrderList();
        list.insert(list.end(), inside.begin(), inside.end());
    }
    return list;
}

TWinControl* TWinControl::FirstFocusable() const
{
    for (TWinControl* control : TabOrderList()) {
        if (control->TabStop() && control->CanFocus())
            return control;
    }
    return nullptr;
}

TControl* TWinControl::Controls(int Index) const
{
    if (Index < 0 || Index >= ControlCount())
        throw ERangeError("List index out of bounds (" + AnsiString(std::to_string(Index)) + ")");
    return controls_[static_cast<std::size_t>(Index)];
}

bool TWinControl::Focused() const
{
    // The stored flag answers only while there is no window; after that the window's own focus
    // state decides.
    return handle_ ? handle_->HasFocus() : focused_;
}

void TWinControl::SetFocus()
{
    focused_ = true;
    if (handle_)
        handle_->SetFocus();
    FocusChanged();
}

void TWinControl::KillFocus()
{
    focused_ = false;
    if (handle_)
        handle_->KillFocus();
    FocusChanged();
}

void TWinControl::SetTabStop(bool Value)
{
    if (Value == tabStop_)
        return;
    tabStop_ = Value;
    TabStopChanged();
}

void TWinControl::EndModalWith(int Result)
{
    // Passed up parent by parent until an override handles it; if none does, the request ends at
    // the topmost control without effect.
    if (TWinControl* parent = Parent())
        parent->EndModalWith(Result);
}

void TWinControl::FocusChanged()
{
    Invalidate();
}

void TWinControl::KeyDown(unsigned short&, TShiftState) {}

void TWinControl::Resize()
{
    // A new size moves the docked children, whose own Resize does the same for theirs, so nested
    // layouts follow from the outside in.
    Realign();
}

// Gives each docked child a strip of the remaining space and shrinks that space by it. In a client
// area of 200 by 100, an alTop child 20 high gets the full width, an alLeft child 50 wide then
// gets (0, 20) at 50 by 80, and an alClient child gets (50, 20) at 150 by 80.
void TWinControl::Realign(const TControl* changed)
{
    // Each SetBounds below that changes a child asks this parent to realign again; the flag turns
    // those nested calls into nothing.
    if (aligning_)
        return;
    aligning_ = true;
    TRect space = ClientRect();
    for (const TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
        // Sorting a separate list leaves controls_, the stacking order, untouched.
        std::vector<TControl*> docked;
        for (TControl* child : controls_) {
            if (child->Align() == align && child->Visible())
                docked.push_back(child);
        }
        // Nearest the edge first: the order the user sees them in.
        const auto edgeDistance = [align](const TControl* control) -> long long {
            // Smaller means nearer the edge, so the far edges of bottom and right controls are
            // negated: bottom edges at 80 and 100 give -80 and -100, and the second is placed
            // first. The sums are made in 64 bits so they cannot overflow.
            switch (align) {
            case alTop:
                return control->Top();
            case alBottom:
                return -(control->Top() + static_cast<long long>(control->Height()));
            case alLeft:
                return control->Left();
            case alRight:
                return -(control->Left() + static_cast<long long>(control->Width()));
            default:
                return 0;
            }
        };
        std::stable_sort(docked.begin(), docked.end(), [&](const TControl* a, const TControl* b) {
            const long long first = edgeDistance(a);
            const long long second = edgeDistance(b);
            // The changed control wins only a tie. Testing b as well keeps a control from sorting
            // before itself, which std::stable_sort does not allow.
            return first < second || (first == second && a == changed && b != changed);
        });
        for (TControl* child : docked) {
            const int width = std::max(space.Width(), 0);
            const int height = std::max(space.Height(), 0);
            switch (align) {
            case alTop:
                child->SetBounds(space.Left, space.Top, width, child->Height());
                // A child higher than the space left uses it up, and the limit keeps the rest from
                // turning negative: 150 in a space of 100 leaves a height of 0.
                space.Top = std::min(space.Top + child->Height(), space.Bottom);
                break;
            case alBottom:
                child->SetBounds(space.Left, space.Bottom - child->Height(), width, child->Height());
                space.Bottom = std::max(space.Bottom - child->Height(), space.Top);
                break;
            case alLeft:
                child->SetBounds(space.Left, space.Top, child->Width(), height);
                space.Left = std::min(space.Left + child->Width(), space.Right);
                break;
            case alRight:
                child->SetBounds(space.Right - child->Width(), space.Top, child->Width(), height);
                space.Right = std::max(space.Right - child->Width(), space.Left);
                break;
            default:
                // The space is not reduced here, so several alClient children all get the same
                // rectangle and overlap.
                child->SetBounds(space.Left, space.Top, width, height);
                break;
            }
        }
    }
    aligning_ = false;
}

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner), canvas_(std::make_unique<TCanvas>()) {}

TGraphicControl::~TGraphicControl()
{
    // The window was given the canvas and a callback into this object, so it has to go before
    // canvas_ does.
    DestroyHandle();
}

std::unique_ptr<TWidgetHandle> TGraphicControl::CreateHandle()
{
    return WindowSystem().NewPaintedHandle(this, Canvas(), [this] { Paint(); }, false);
}

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner), canvas_(std::make_unique<TCanvas>()) {}

TCustomControl::~TCustomControl()
{
    // As for TGraphicControl, the window must not outlive the canvas it was given.
    DestroyHandle();
}

std::unique_ptr<TWidgetHandle> TCustomControl::CreateHandle()
{
    // The window learns here whether it takes the focus; later changes reach it through
    // TabStopChanged.
    return WindowSystem().NewPaintedHandle(this, Canvas(), [this] { Paint(); }, TakesFocus());
}

void TCustomControl::TabStopChanged()
{
    // Without a window there is nothing to tell, as CreateHandle asks TakesFocus itself.
    if (HandleAllocated())
        Handle()->ApplyTakesFocus(TakesFocus());
}
