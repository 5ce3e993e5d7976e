#include "VxPanel.h"

#include "Published.h"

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

void TVxPanel::WMLButtonDown(TWMMouse& Message)
{
    const int x = Message.XPos;
    const int y = Message.YPos;
    // A press during a drag only reports itself.
    if (FDragState == vxdsIdle) {
        FAnchorX = x;
        FAnchorY = y;
        SetCapture(Handle());
        const int margin = FvxSensitivityMargin;
        const bool resize = (x < margin && FvxResizeLeft) || (x > Width() - margin && FvxResizeRight) ||
                            (y < margin && FvxResizeUp) || (y > Height() - margin && FvxResizeDown);
        if (resize) {
            // The zone and its cursor are those the last idle pointer move set.
            FDragState = vxdsResizing;
            if (vxBeforeResize)
                vxBeforeResize(this);
        } else if (FvxAllowMove && (FvxMoveUp || FvxMoveDown || FvxMoveLeft || FvxMoveRight)) {
            FDragState = vxdsMoving;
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

int TVxPanel::MoveAxis(int position, int delta, int extent, const int& nearLimit, const int& farLimit,
                       int (TControl::*currentExtent)() const)
{
    // A limit's event comes before its correction, which reads the limit, and the extent, after it.
    int moved = position + delta;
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
    if (FvxAllowMove) {
        // The anchors stay: after an unlimited step the grabbed point is under the pointer again.
        const int width = Width();
        const int height = Height();
        if ((FvxMoveLeft || FvxMoveRight) && ((x > FAnchorX && FvxMoveRight) || (x < FAnchorX && FvxMoveLeft)))
            SetLeft(MoveAxis(Left(), x - FAnchorX, width, FvxLimitLeft, FvxLimitRight, &TControl::Width));
        if ((FvxMoveDown || FvxMoveUp) && ((y > FAnchorY && FvxMoveDown) || (y < FAnchorY && FvxMoveUp)))
            SetTop(MoveAxis(Top(), y - FAnchorY, height, FvxLimitTop, FvxLimitBottom, &TControl::Height));
    }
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

void TVxPanel::TrackResize(int x, int y)
{
    const int left = Left();
    const int top = Top();
    const int width = Width();
    const int height = Height();
    const int dx = x - FAnchorX;
    const int dy = y - FAnchorY;
    int newLeft = left;
    int newTop = top;
    int newWidth = width;
    int newHeight = height;
    int anchorX = FAnchorX;
    int anchorY = FAnchorY;

    // A dragged left or top edge takes the origin along, so the pointer keeps its client
    // coordinate there; a dragged right or bottom edge leaves the origin, and the anchor follows.
    switch (FResizeZone) {
    case vxrzTopLeft:
        newLeft = left + dx;
        newTop = top + dy;
        newWidth = width - dx;
        newHeight = height - dy;
        break;
    case vxrzTop:
        newTop = top + dy;
        newHeight = height - dy;
        break;
    case vxrzTopRight:
        newTop = top + dy;
        newWidth = width + dx;
        newHeight = height - dy;
        anchorX = x;
        break;
    case vxrzRight:
        newWidth = width + dx;
        anchorX = x;
        break;
    case vxrzBottomRight:
        newWidth = width + dx;
        newHeight = height + dy;
        anchorX = x;
        anchorY = y;
        break;
    case vxrzBottom:
        newHeight = height + dy;
        anchorY = y;
        break;
    case vxrzBottomLeft:
        newLeft = left + dx;
        newWidth = width - dx;
        newHeight = height + dy;
        anchorY = y;
        break;
    case vxrzLeft:
        newLeft = left + dx;
        newWidth = width - dx;
        break;
    default:
        break;
    }

    // The origin is not adjusted: a left or top edge dragged on past the minimum pushes the panel.
    if (newWidth < FvxMinimumWidth)
        newWidth = FvxMinimumWidth;
    if (newHeight < FvxMinimumHeight)
        newHeight = FvxMinimumHeight;

    // Corrections first, left, right, top, bottom, each with what the one before left; the bounds
    // change only after all four, so a limit handler still sees the panel as it was.
    LimitResizeAxis(newLeft, newWidth, anchorX, x, width, FvxLimitLeft, FvxLimitRight, FvxMinimumWidth);
    LimitResizeAxis(newTop, newHeight, anchorY, y, height, FvxLimitTop, FvxLimitBottom, FvxMinimumHeight);

    SetLeft(newLeft);
    SetWidth(newWidth);
    SetTop(newTop);
    SetHeight(newHeight);
    FAnchorX = anchorX;
    FAnchorY = anchorY;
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

// Known to the form reader wherever the panel is linked in; the panel's own settings and events
// come on top of a panel's, each with the default its constructor gives it.
const bool kStreamable = (RegisterPublishedClass(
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
                              }),
                          true);

}

void Register()
{
    RegisterComponents("ViZedo", {VX_CLASSID(TVxPanel)});
}

}
