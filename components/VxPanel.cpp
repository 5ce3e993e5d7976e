#include "VxPanel.h"

#include "Handles.h"
#include "Published.h"

#include <cstddef>
#include <iterator>

namespace {

// Rounds toward minus infinity, where the language's division rounds toward zero.
long long FloorDivide(long long a, long long b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}

TVxPanel::TVxPanel(TComponent* AOwner) : TPanel(AOwner) {}

TVxPanel::~TVxPanel() = default;

void TVxPanel::Set_vxAllowMove(bool Value)
{
    FvxMoveDown = Value;
    FvxMoveLeft = Value;
    FvxMoveRight = Value;
    FvxMoveUp = Value;
    FvxAllowMove = Value;
}

void TVxPanel::Set_vxAllowResize(bool Value)
{
    FvxResizeDown = Value;
    FvxResizeLeft = Value;
    FvxResizeRight = Value;
    FvxResizeUp = Value;
    FvxAllowResize = Value;
}

void TVxPanel::Set_vxKeyboard(bool Value)
{
    if (Value == FvxKeyboard)
        return;
    FvxKeyboard = Value;
    if (!Value && Focused())
        KillFocus();
    if (HandleAllocated())
        Handle()->ApplyTakesFocus(Value);
    Invalidate();
}

void TVxPanel::Dispatch(void* Message)
{
    // The library's own handling of these three does not run: the panel raises the standard
    // pointer events itself.
    switch (*static_cast<const unsigned*>(Message)) {
    case WM_MOUSEMOVE:
        WMMouseMove(*static_cast<TWMMouse*>(Message));
        return;
    case WM_LBUTTONDOWN:
        WMLButtonDown(*static_cast<TWMMouse*>(Message));
        return;
    case WM_LBUTTONUP:
        WMLButtonUp(*static_cast<TWMMouse*>(Message));
        return;
    default:
        TPanel::Dispatch(Message);
    }
}

TAccessibleDescription TVxPanel::AccessibleDescription() const
{
    TAccessibleDescription description = TPanel::AccessibleDescription();
    description.Role = arPane;
    description.Movable = CanMove();
    description.Sizeable = CanResize();
    if (!FSnapDescription.IsEmpty())
        description.Description = "Snapped: " + FSnapDescription;
    return description;
}

bool TVxPanel::CanMove() const
{
    return FvxAllowMove && (FvxMoveUp || FvxMoveDown || FvxMoveLeft || FvxMoveRight);
}

bool TVxPanel::CanResize() const
{
    return FvxAllowResize && (FvxResizeUp || FvxResizeDown || FvxResizeLeft || FvxResizeRight);
}

void TVxPanel::WMLButtonDown(TWMMouse& Message)
{
    const int x = Message.XPos;
    const int y = Message.YPos;
    // A press during a drag only reports itself.
    if (FDragState == vxdsIdle) {
        FAnchorX = x;
        FAnchorY = y;
        FPressAnchorX = x;
        FPressAnchorY = y;
        FPressLeft = Left();
        FPressTop = Top();
        FPressWidth = Width();
        FPressHeight = Height();
        FGripX = Left() + x;
        FGripY = Top() + y;
        SetCapture(Handle());
        const int margin = FvxSensitivityMargin;
        const bool resize = (x < margin && FvxResizeLeft) || (x > Width() - margin && FvxResizeRight) ||
                            (y < margin && FvxResizeUp) || (y > Height() - margin && FvxResizeDown);
        if (resize) {
            // The zone and its cursor are those the last idle pointer move set.
            FDragState = vxdsResizing;
            FDragCancelled = false;
            if (vxBeforeResize)
                vxBeforeResize(this);
        } else if (CanMove()) {
            FDragState = vxdsMoving;
            FDragCancelled = false;
            SetCursor(crDrag);
            if (vxBeforeMove)
                vxBeforeMove(this);
        }
    }
    if (OnMouseDown)
        OnMouseDown(this, mbLeft, KeysToShiftState(static_cast<unsigned short>(Message.Keys)), x, y);
    if (OnClick)
        OnClick(this);
}

void TVxPanel::WMLButtonUp(TWMMouse& Message)
{
    HideGuides();
    if (FDragState == vxdsMoving) {
        if (vxAfterMove)
            vxAfterMove(this);
    } else if (FDragState == vxdsResizing) {
        if (vxAfterResize)
            vxAfterResize(this);
    }
    FDragState = vxdsIdle;
    SetCursor(crDefault);
    ReleaseCapture();
    if (OnMouseUp)
        OnMouseUp(this, mbLeft, KeysToShiftState(static_cast<unsigned short>(Message.Keys)), Message.XPos,
                  Message.YPos);
}

void TVxPanel::WMMouseMove(TWMMouse& Message)
{
    const int x = Message.XPos;
    const int y = Message.YPos;
    switch (FDragState) {
    case vxdsIdle:
        TrackIdle(x, y);
        break;
    case vxdsMoving:
        TrackMove(x, y);
        break;
    case vxdsResizing:
        TrackResize(x, y);
        break;
    default:
        break;
    }
    if (OnMouseMove)
        OnMouseMove(this, KeysToShiftState(static_cast<unsigned short>(Message.Keys)), x, y);
}

void TVxPanel::KeyDown(unsigned short& Key, TShiftState Shift)
{
    if (Key == VK_ESCAPE && FvxCancelOnEscape && FDragState != vxdsIdle && !FKeyDragging) {
        Key = 0;
        CancelDrag();
        return;
    }
    const bool arrow = Key == VK_LEFT || Key == VK_RIGHT || Key == VK_UP || Key == VK_DOWN;
    if (arrow && FvxKeyboard && FDragState == vxdsIdle && !Shift.Contains(ssAlt)) {
        const int step = Shift.Contains(ssCtrl) ? 10 : 1;
        const int dx = Key == VK_RIGHT ? step : Key == VK_LEFT ? -step : 0;
        const int dy = Key == VK_DOWN ? step : Key == VK_UP ? -step : 0;
        if (KeyDrag(Shift.Contains(ssShift), dx, dy)) {
            Key = 0;
            return;
        }
    }
    TPanel::KeyDown(Key, Shift);
}

namespace {

// The multiple of snap at least step away from value, in the step's direction.
int NextMultiple(int value, int step, int snap)
{
    const long long target = static_cast<long long>(value) + step;
    if (step > 0)
        return static_cast<int>(-FloorDivide(-target, snap) * snap);
    if (step < 0)
        return static_cast<int>(FloorDivide(target, snap) * snap);
    return value;
}

}

bool TVxPanel::KeyDrag(bool resize, int dx, int dy)
{
    if (resize) {
        if ((dx != 0 && !FvxResizeRight) || (dy != 0 && !FvxResizeDown))
            return false;
    } else if (!CanMove()) {
        return false;
    }
    // With snapping on, the step reaches the next multiple, which the drag's rounding then keeps.
    if (FvxSnap > 0) {
        if (resize) {
            dx = NextMultiple(Width(), dx, FvxSnap) - Width();
            dy = NextMultiple(Height(), dy, FvxSnap) - Height();
        } else {
            dx = NextMultiple(Left(), dx, FvxSnap) - Left();
            dy = NextMultiple(Top(), dy, FvxSnap) - Top();
        }
    }

    // The pointer's own state, which a key's drag borrows: back as it was once the drag ends, so
    // that the next press finds the zone the last idle pointer move set.
    const int zone = FResizeZone;
    const int anchorX = FAnchorX;
    const int anchorY = FAnchorY;
    const auto end = [&] {
        HideGuides();
        FDragState = vxdsIdle;
        FKeyDragging = false;
        FResizeZone = zone;
        FAnchorX = anchorX;
        FAnchorY = anchorY;
    };
    // Grabbed in the middle for a move; on the edge's line, halfway along it, for a resize.
    FAnchorX = resize && dx != 0 ? Width() - 1 : Width() / 2;
    FAnchorY = resize && dy != 0 ? Height() - 1 : Height() / 2;
    // The ratio and the centre lines a resize keeps are those the key found.
    FPressLeft = Left();
    FPressTop = Top();
    FPressWidth = Width();
    FPressHeight = Height();
    FGripX = Left() + FAnchorX;
    FGripY = Top() + FAnchorY;
    FKeyDragging = true;
    FDragCancelled = false;
    try {
        if (resize) {
            FResizeZone = dx != 0 ? vxrzRight : vxrzBottom;
            FDragState = vxdsResizing;
            if (vxBeforeResize)
                vxBeforeResize(this);
            TrackResize(FAnchorX + dx, FAnchorY + dy);
            if (vxAfterResize)
                vxAfterResize(this);
        } else {
            FDragState = vxdsMoving;
            if (vxBeforeMove)
                vxBeforeMove(this);
            TrackMove(FAnchorX + dx, FAnchorY + dy);
            if (vxAfterMove)
                vxAfterMove(this);
        }
    } catch (...) {
        end();
        throw;
    }
    end();
    return true;
}

void TVxPanel::CancelDrag()
{
    const int state = FDragState;
    HideGuides();
    FDragState = vxdsIdle;
    FDragCancelled = true;
    FAnchorX = FPressAnchorX;
    FAnchorY = FPressAnchorY;
    SetBounds(FPressLeft, FPressTop, FPressWidth, FPressHeight);
    SetCursor(crDefault);
    if (HandleAllocated() && GetCapture() == Handle())
        ReleaseCapture();
    if (state == vxdsMoving) {
        if (vxAfterMove)
            vxAfterMove(this);
    } else if (vxAfterResize) {
        vxAfterResize(this);
    }
}

int TVxPanel::Snapped(int value, int from) const
{
    if (FvxSnap <= 0)
        return value;
    const long long snap = FvxSnap;
    const long long half = static_cast<long long>(value) + snap / 2;
    long long rounded = FloorDivide(half, snap) * snap;
    if ((value > from && rounded < from) || (value < from && rounded > from))
        rounded = from;
    return static_cast<int>(rounded);
}

namespace {

struct TZoneLook {
    TCursor Cursor;
    int Zone;
};

constexpr TZoneLook kNone{crDefault, vxrzNone};

// A corner: both of its edges, one of them, or neither.
TZoneLook Corner(bool horizontalEdge, bool verticalEdge, TZoneLook both, TZoneLook horizontalOnly,
                 TZoneLook verticalOnly)
{
    if (horizontalEdge && verticalEdge)
        return both;
    if (horizontalEdge)
        return horizontalOnly;
    if (verticalEdge)
        return verticalOnly;
    return kNone;
}

}

void TVxPanel::TrackIdle(int x, int y)
{
    const int margin = FvxSensitivityMargin;
    const bool top = y < margin;
    const bool bottom = !top && y > Height() - margin;
    const TZoneLook leftEdge{crSizeWE, vxrzLeft};
    const TZoneLook rightEdge{crSizeWE, vxrzRight};
    const TZoneLook topEdge{crSizeNS, vxrzTop};
    const TZoneLook bottomEdge{crSizeNS, vxrzBottom};
    TZoneLook look = kNone;
    // The left column before the right one and the top row before the bottom one, so that bands
    // overlapping on a small panel count as left and top.
    if (x < margin) {
        if (top)
            look = Corner(FvxResizeLeft, FvxResizeUp, {crSizeNWSE, vxrzTopLeft}, leftEdge, topEdge);
        else if (bottom)
            look = Corner(FvxResizeLeft, FvxResizeDown, {crSizeNESW, vxrzBottomLeft}, leftEdge, bottomEdge);
        else
            look = FvxResizeLeft ? leftEdge : kNone;
    } else if (x > Width() - margin) {
        if (top)
            look = Corner(FvxResizeRight, FvxResizeUp, {crSizeNESW, vxrzTopRight}, rightEdge, topEdge);
        else if (bottom)
            look = Corner(FvxResizeRight, FvxResizeDown, {crSizeNWSE, vxrzBottomRight}, rightEdge, bottomEdge);
        else
            look = FvxResizeRight ? rightEdge : kNone;
    } else if (top) {
        look = FvxResizeUp ? topEdge : kNone;
    } else if (bottom) {
        look = FvxResizeDown ? bottomEdge : kNone;
    }
    // Set on every idle move, so a cursor the application gave the panel lasts until the next.
    SetCursor(look.Cursor);
    FResizeZone = look.Zone;
}

int TVxPanel::MoveAxis(bool horizontal, int position, int delta, int extent, const int& nearLimit, const int& farLimit,
                       int (TControl::*currentExtent)() const)
{
    // A limit's event comes before its correction, which reads the limit, and the extent, after it.
    int moved = SnapMove(horizontal, position + delta, position, extent);
    if (nearLimit != -1 && moved < nearLimit) {
        if (vxLimitMoving)
            vxLimitMoving(this);
        moved = nearLimit;
    }
    if (farLimit != -1 && moved + extent > farLimit) {
        if (vxLimitMoving)
            vxLimitMoving(this);
        moved = farLimit - (this->*currentExtent)();
        if (moved <= 0)
            moved = position;
    }
    return moved;
}

void TVxPanel::TrackMove(int x, int y)
{
    FSnaps.clear();
    if (FvxAllowMove) {
        // The anchors stay: after an unlimited step the grabbed point is under the pointer again.
        const int width = Width();
        const int height = Height();
        if ((FvxMoveLeft || FvxMoveRight) && ((x > FAnchorX && FvxMoveRight) || (x < FAnchorX && FvxMoveLeft)))
            SetLeft(MoveAxis(true, Left(), x - FAnchorX, width, FvxLimitLeft, FvxLimitRight, &TControl::Width));
        if ((FvxMoveDown || FvxMoveUp) && ((y > FAnchorY && FvxMoveDown) || (y < FAnchorY && FvxMoveUp)))
            SetTop(MoveAxis(false, Top(), y - FAnchorY, height, FvxLimitTop, FvxLimitBottom, &TControl::Height));
    }
    ShowGuides();
    if (vxWhileMoving)
        vxWhileMoving(this);
}

void TVxPanel::LimitResizeAxis(int& position, int& extent, int& anchor, int pointer, int extentBefore,
                               const int& nearLimit, const int& farLimit, const int& minimum)
{
    // The near limit drops the step's change of extent; the far limit stops the far edge, or puts
    // the panel at its minimum against it where that does not fit before it.
    if (nearLimit != -1 && position < nearLimit) {
        position = nearLimit;
        extent = extentBefore;
        anchor = pointer;
        if (vxLimitResizing)
            vxLimitResizing(this);
    }
    if (farLimit != -1 && position + extent > farLimit) {
        if (position + minimum < farLimit) {
            extent = farLimit - position;
        } else {
            position = farLimit - minimum;
            extent = minimum;
        }
        if (vxLimitResizing)
            vxLimitResizing(this);
    }
}

void TVxPanel::ResizeAxis(bool horizontal, int edge, int delta, int pointer, int& position, int& extent, int& anchor,
                          int maximum, int minimum)
{
    // A dragged near edge takes the origin along, so the pointer keeps its client coordinate
    // there; a dragged far edge leaves the origin, and the anchor follows, less what rounding
    // kept from the extent, so that the pointer's grip stays where it took hold.
    if (edge < 0) {
        const int far = position + extent;
        position = SnapNearEdge(horizontal, position + delta, position, far);
        extent = far - position;
    } else if (edge > 0) {
        const int wanted = extent + delta;
        extent = SnapFarExtent(horizontal, position, wanted, extent);
        anchor = pointer - (wanted - extent);
    }
    // The origin is not adjusted: a near edge dragged on past the minimum pushes the panel, and
    // past the maximum pulls it.
    if (maximum > 0 && extent > maximum)
        extent = maximum;
    if (extent < minimum)
        extent = minimum;
}

namespace {

// For each zone, clockwise from the top-left corner as the vxrz constants count: -1 drags the near
// edge of that axis (left, top), 1 the far one, 0 neither.
struct TZoneEdges {
    int Horizontal = 0;
    int Vertical = 0;
};
constexpr TZoneEdges kZoneEdges[] = {
    {-1, -1},  // vxrzTopLeft
    {0, -1},   // vxrzTop
    {1, -1},   // vxrzTopRight
    {1, 0},    // vxrzRight
    {1, 1},    // vxrzBottomRight
    {0, 1},    // vxrzBottom
    {-1, 1},   // vxrzBottomLeft
    {-1, 0},   // vxrzLeft
};

}

void TVxPanel::TrackResize(int x, int y)
{
    const int left = Left();
    const int top = Top();
    const int width = Width();
    const int height = Height();
    int newLeft = left;
    int newTop = top;
    int newWidth = width;
    int newHeight = height;
    int anchorX = FAnchorX;
    int anchorY = FAnchorY;

    // The edges the zone drags on each axis: the near one (left, top), the far one or neither.
    const TZoneEdges edges = FResizeZone >= 0 && FResizeZone < static_cast<int>(std::size(kZoneEdges))
                                 ? kZoneEdges[static_cast<std::size_t>(FResizeZone)]
                                 : TZoneEdges{};
    const int horizontal = edges.Horizontal;
    const int vertical = edges.Vertical;
    FSnaps.clear();
    const bool keepAspect = FvxKeepAspectRatio && FPressWidth > 0 && FPressHeight > 0 && (horizontal != 0 || vertical != 0);
    if (keepAspect) {
        KeepAspect(horizontal, vertical, x, y, newLeft, newTop, newWidth, newHeight);
    } else {
        ResizeAxis(true, horizontal, x - FAnchorX, x, newLeft, newWidth, anchorX, FvxMaximumWidth, FvxMinimumWidth);
        ResizeAxis(false, vertical, y - FAnchorY, y, newTop, newHeight, anchorY, FvxMaximumHeight, FvxMinimumHeight);
    }

    // Corrections first, left, right, top, bottom, each with what the one before left; the bounds
    // change only after all four, so a limit handler still sees the panel as it was.
    LimitResizeAxis(newLeft, newWidth, anchorX, x, width, FvxLimitLeft, FvxLimitRight, FvxMinimumWidth);
    LimitResizeAxis(newTop, newHeight, anchorY, y, height, FvxLimitTop, FvxLimitBottom, FvxMinimumHeight);

    if (keepAspect)
        KeepRatioInside(horizontal, vertical, newLeft, newTop, newWidth, newHeight);

    SetBounds(newLeft, newTop, newWidth, newHeight);
    FAnchorX = anchorX;
    FAnchorY = anchorY;
    ShowGuides();
    if (vxWhileResizing)
        vxWhileResizing(this);
}

namespace Vxpanel {

namespace {

using namespace Published;

TPropertyInfo Setting(const char* name, int (TVxPanel::*get)() const, void (TVxPanel::*set)(int), int fallback)
{
    return Integer<TVxPanel>(name, get, set, fallback);
}

TPropertyInfo Flag(const char* name, bool (TVxPanel::*get)() const, void (TVxPanel::*set)(bool))
{
    return Boolean<TVxPanel>(name, get, set, true);
}

// A direction or an edge, written after the switch that sets it with the others. Reading the switch
// off clears them all, so while it is off each is written even at its default: else one turned
// back on would come back off from a layout.
TPropertyInfo SwitchedFlag(const char* name, bool (TVxPanel::*get)() const, void (TVxPanel::*set)(bool),
                           bool (TVxPanel::*switchedOn)() const)
{
    TPropertyInfo flag = Flag(name, get, set);
    flag.Write = [get, switchedOn](const TPersistent& instance) -> std::optional<TFormValue> {
        const auto& panel = static_cast<const TVxPanel&>(instance);
        const bool value = (panel.*get)();
        if (value && (panel.*switchedOn)())
            return std::nullopt;
        return BooleanOf(value);
    };
    return flag;
}

}

// The panel's own settings and events come on top of a panel's, each with the default its
// constructor gives it. Those of our own (maximum sizes, snapping, keys) are off by default and so
// absent from a layout that does not use them.
void RegisterPublished()
{
    RegisterPublishedClass(
        "TVxPanel", "TPanel", [](TComponent* owner) -> TComponent* { return new TVxPanel(owner); },
        {
            Setting("vxSensitivityMargin", &TVxPanel::vxSensitivityMargin,
                    &TVxPanel::Set_vxSensitivityMargin, 10),
            Setting("vxMinimumHeight", &TVxPanel::vxMinimumHeight, &TVxPanel::Set_vxMinimumHeight, 20),
            Setting("vxMinimumWidth", &TVxPanel::vxMinimumWidth, &TVxPanel::Set_vxMinimumWidth, 20),
            Setting("vxLimitLeft", &TVxPanel::vxLimitLeft, &TVxPanel::Set_vxLimitLeft, -1),
            Setting("vxLimitRight", &TVxPanel::vxLimitRight, &TVxPanel::Set_vxLimitRight, -1),
            Setting("vxLimitTop", &TVxPanel::vxLimitTop, &TVxPanel::Set_vxLimitTop, -1),
            Setting("vxLimitBottom", &TVxPanel::vxLimitBottom, &TVxPanel::Set_vxLimitBottom, -1),
            Setting("vxMaximumHeight", &TVxPanel::vxMaximumHeight, &TVxPanel::Set_vxMaximumHeight, 0),
            Setting("vxMaximumWidth", &TVxPanel::vxMaximumWidth, &TVxPanel::Set_vxMaximumWidth, 0),
            Setting("vxSnap", &TVxPanel::vxSnap, &TVxPanel::Set_vxSnap, 0),
            Setting("vxSnapToSiblings", &TVxPanel::vxSnapToSiblings, &TVxPanel::Set_vxSnapToSiblings, 0),
            Boolean<TVxPanel>("vxKeepAspectRatio", &TVxPanel::vxKeepAspectRatio, &TVxPanel::Set_vxKeepAspectRatio,
                              false),
            Boolean<TVxPanel>("vxKeyboard", &TVxPanel::vxKeyboard, &TVxPanel::Set_vxKeyboard, false),
            Boolean<TVxPanel>("vxCancelOnEscape", &TVxPanel::vxCancelOnEscape,
                              &TVxPanel::Set_vxCancelOnEscape, false),
            Flag("vxAllowResize", &TVxPanel::vxAllowResize, &TVxPanel::Set_vxAllowResize),
            SwitchedFlag("vxResizeDown", &TVxPanel::vxResizeDown, &TVxPanel::Set_vxResizeDown,
                         &TVxPanel::vxAllowResize),
            SwitchedFlag("vxResizeRight", &TVxPanel::vxResizeRight, &TVxPanel::Set_vxResizeRight,
                         &TVxPanel::vxAllowResize),
            SwitchedFlag("vxResizeUp", &TVxPanel::vxResizeUp, &TVxPanel::Set_vxResizeUp,
                         &TVxPanel::vxAllowResize),
            SwitchedFlag("vxResizeLeft", &TVxPanel::vxResizeLeft, &TVxPanel::Set_vxResizeLeft,
                         &TVxPanel::vxAllowResize),
            Flag("vxAllowMove", &TVxPanel::vxAllowMove, &TVxPanel::Set_vxAllowMove),
            SwitchedFlag("vxMoveDown", &TVxPanel::vxMoveDown, &TVxPanel::Set_vxMoveDown,
                         &TVxPanel::vxAllowMove),
            SwitchedFlag("vxMoveLeft", &TVxPanel::vxMoveLeft, &TVxPanel::Set_vxMoveLeft,
                         &TVxPanel::vxAllowMove),
            SwitchedFlag("vxMoveRight", &TVxPanel::vxMoveRight, &TVxPanel::Set_vxMoveRight,
                         &TVxPanel::vxAllowMove),
            SwitchedFlag("vxMoveUp", &TVxPanel::vxMoveUp, &TVxPanel::Set_vxMoveUp,
                         &TVxPanel::vxAllowMove),
            EventProperty<TVxPanel, TNotifyEvent>("vxBeforeMove", &TVxPanel::vxBeforeMove),
            EventProperty<TVxPanel, TNotifyEvent>("vxBeforeResize", &TVxPanel::vxBeforeResize),
            EventProperty<TVxPanel, TNotifyEvent>("vxAfterMove", &TVxPanel::vxAfterMove),
            EventProperty<TVxPanel, TNotifyEvent>("vxAfterResize", &TVxPanel::vxAfterResize),
            EventProperty<TVxPanel, TNotifyEvent>("vxWhileMoving", &TVxPanel::vxWhileMoving),
            EventProperty<TVxPanel, TNotifyEvent>("vxWhileResizing", &TVxPanel::vxWhileResizing),
            EventProperty<TVxPanel, TNotifyEvent>("vxLimitMoving", &TVxPanel::vxLimitMoving),
            EventProperty<TVxPanel, TNotifyEvent>("vxLimitResizing", &TVxPanel::vxLimitResizing),
        });
}

void Register()
{
    RegisterComponents("ViZedo", {VX_CLASSID(TVxPanel)});
}

}
