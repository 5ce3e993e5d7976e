#pragma once

/// @file
/// A panel that the user moves and resizes by dragging it with the left button: a press in a band
/// along an enabled edge resizes, a press elsewhere moves. Settings choose the edges and the
/// directions, the width of the bands, the smallest size a resize makes and limits for the panel's
/// position and extent; eight events tell the application how a drag goes.
///
/// The minimum size and the limits act only on the user's dragging: code that places or sizes the
/// panel is never corrected, and no setting is checked when it is assigned.

#include "ExtCtrls.h"

/// What a press has started: nothing, a move or a resize.
constexpr int vxdsIdle = 0;
constexpr int vxdsMoving = 1;
constexpr int vxdsResizing = 2;

/// The edge or corner that a resize follows, numbered clockwise from the top-left corner.
constexpr int vxrzNone = -1;
constexpr int vxrzTopLeft = 0;
constexpr int vxrzTop = 1;
constexpr int vxrzTopRight = 2;
constexpr int vxrzRight = 3;
constexpr int vxrzBottomRight = 4;
constexpr int vxrzBottom = 5;
constexpr int vxrzBottomLeft = 6;
constexpr int vxrzLeft = 7;

class TVxPanel : public TPanel {
public:
    explicit TVxPanel(TComponent* AOwner);
    ~TVxPanel() override;

    /// The left button's press and release and every pointer move are the panel's own; every
    /// other message takes the inherited path.
    void Dispatch(void* Message) override;

    /// Width in pixels of the edge bands: x < M is the left band, x > Width - M the right one, and
    /// the same for y. 0 or less leaves no band inside the panel.
    int vxSensitivityMargin() const { return FvxSensitivityMargin; }
    void Set_vxSensitivityMargin(int Value) { FvxSensitivityMargin = Value; }
    /// The smallest size a resize produces.
    int vxMinimumHeight() const { return FvxMinimumHeight; }
    void Set_vxMinimumHeight(int Value) { FvxMinimumHeight = Value; }
    int vxMinimumWidth() const { return FvxMinimumWidth; }
    void Set_vxMinimumWidth(int Value) { FvxMinimumWidth = Value; }
    /// In the parent's client coordinates: the smallest Left, the largest Left + Width, the
    /// smallest Top and the largest Top + Height that a drag produces. Exactly -1 is no limit.
    int vxLimitLeft() const { return FvxLimitLeft; }
    void Set_vxLimitLeft(int Value) { FvxLimitLeft = Value; }
    int vxLimitRight() const { return FvxLimitRight; }
    void Set_vxLimitRight(int Value) { FvxLimitRight = Value; }
    int vxLimitTop() const { return FvxLimitTop; }
    void Set_vxLimitTop(int Value) { FvxLimitTop = Value; }
    int vxLimitBottom() const { return FvxLimitBottom; }
    void Set_vxLimitBottom(int Value) { FvxLimitBottom = Value; }

    /// Which edges may be dragged.
    bool vxResizeDown() const { return FvxResizeDown; }
    void Set_vxResizeDown(bool Value) { FvxResizeDown = Value; }
    bool vxResizeRight() const { return FvxResizeRight; }
    void Set_vxResizeRight(bool Value) { FvxResizeRight = Value; }
    bool vxResizeUp() const { return FvxResizeUp; }
    void Set_vxResizeUp(bool Value) { FvxResizeUp = Value; }
    bool vxResizeLeft() const { return FvxResizeLeft; }
    void Set_vxResizeLeft(bool Value) { FvxResizeLeft = Value; }
    /// Sets the four move directions to Value, then itself. A press starts a move only while it is
    /// true, and a move follows the pointer only while it is true.
    bool vxAllowMove() const { return FvxAllowMove; }
    void Set_vxAllowMove(bool Value);
    /// Sets the four edges to Value, then itself; nothing else reads it.
    bool vxAllowResize() const { return FvxAllowResize; }
    void Set_vxAllowResize(bool Value);
    /// The directions in which a move follows the pointer.
    bool vxMoveDown() const { return FvxMoveDown; }
    void Set_vxMoveDown(bool Value) { FvxMoveDown = Value; }
    bool vxMoveLeft() const { return FvxMoveLeft; }
    void Set_vxMoveLeft(bool Value) { FvxMoveLeft = Value; }
    bool vxMoveRight() const { return FvxMoveRight; }
    void Set_vxMoveRight(bool Value) { FvxMoveRight = Value; }
    bool vxMoveUp() const { return FvxMoveUp; }
    void Set_vxMoveUp(bool Value) { FvxMoveUp = Value; }

    /// Each with the panel as sender, called only when assigned.
    TNotifyEvent vxBeforeMove;     ///< a press started a move
    TNotifyEvent vxBeforeResize;   ///< a press started a resize
    TNotifyEvent vxAfterMove;      ///< the release ended a move
    TNotifyEvent vxAfterResize;    ///< the release ended a resize
    TNotifyEvent vxWhileMoving;    ///< each pointer move while moving
    TNotifyEvent vxWhileResizing;  ///< each pointer move while resizing
    TNotifyEvent vxLimitMoving;    ///< a limit corrected a move step, before the correction
    TNotifyEvent vxLimitResizing;  ///< a limit corrected a resize step, before the bounds change

    /// The drag's state, to look at: one of the vxds constants.
    int DragState() const { return FDragState; }
    /// The edge or corner a resize follows: one of the vxrz constants, numbered clockwise from
    /// the top-left corner, or vxrzNone.
    int ResizeZone() const { return FResizeZone; }
    /// Where the pointer was grabbed, in the panel's client coordinates; -1 before any press.
    int AnchorX() const { return FAnchorX; }
    int AnchorY() const { return FAnchorY; }

protected:
    void WMLButtonDown(TWMMouse& Message);
    void WMLButtonUp(TWMMouse& Message);
    void WMMouseMove(TWMMouse& Message);

private:
    void TrackIdle(int x, int y);
    void TrackMove(int x, int y);
    void TrackResize(int x, int y);
    /// The limits read by reference, so that a limit handler's change applies at once.
    int MoveAxis(int position, int delta, int extent, const int& nearLimit, const int& farLimit,
                 int (TControl::*currentExtent)() const);
    void LimitResizeAxis(int& position, int& extent, int& anchor, int pointer, int extentBefore,
                         const int& nearLimit, const int& farLimit, const int& minimum);

    int FAnchorX = -1;
    int FAnchorY = -1;
    int FDragState = vxdsIdle;
    int FResizeZone = vxrzNone;

    int FvxSensitivityMargin = 10;
    int FvxMinimumWidth = 20;
    int FvxMinimumHeight = 20;
    int FvxLimitLeft = -1;
    int FvxLimitRight = -1;
    int FvxLimitTop = -1;
    int FvxLimitBottom = -1;
    bool FvxResizeUp = true;
    bool FvxResizeDown = true;
    bool FvxResizeLeft = true;
    bool FvxResizeRight = true;
    bool FvxAllowMove = true;
    bool FvxAllowResize = true;
    bool FvxMoveUp = true;
    bool FvxMoveDown = true;
    bool FvxMoveLeft = true;
    bool FvxMoveRight = true;
};

namespace Vxpanel {

/// Puts TVxPanel on the palette page "ViZedo", for a design environment.
void Register();

}
