#pragma once

/// @file
/// A panel that the user moves and resizes by dragging it with the left button: a press in a band
/// along an enabled edge resizes, a press elsewhere moves. Settings choose the edges and the
/// directions, the width of the bands, the smallest size a resize makes and limits for the panel's
/// position and extent; eight events tell the application how a drag goes.
///
/// The minimum size and the limits act only on the user's dragging: code that places or sizes the
/// panel is never corrected, and no setting is checked when it is assigned.
///
/// Five settings of our own, each off by default so that a panel that does not set them behaves
/// exactly as before: vxKeyboard (the arrow keys move and resize it), vxCancelOnEscape, vxSnap,
/// vxMaximumWidth and vxMaximumHeight.

#include "ExtCtrls.h"

#include <memory>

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

    /// The keys of vxKeyboard and vxCancelOnEscape; a key the panel uses is set to 0, any other is
    /// left as it came and goes on to the inherited handling.
    void KeyDown(unsigned short& Key, TShiftState Shift) override;
    /// Width in pixels of the edge bands: x < M is the left band, x > Width - M the right one, and
    /// the same for y. 0 or less leaves no band inside the panel.
    int vxSensitivityMargin() const { return FvxSensitivityMargin; }
    void Set_vxSensitivityMargin(int Value) { FvxSensitivityMargin = Value; }
    /// The smallest size a resize produces.
    int vxMinimumHeight() const { return FvxMinimumHeight; }
    void Set_vxMinimumHeight(int Value) { FvxMinimumHeight = Value; }
    int vxMinimumWidth() const { return FvxMinimumWidth; }
    void Set_vxMinimumWidth(int Value) { FvxMinimumWidth = Value; }
    /// The largest size a resize produces; 0 or less is none, the default. Corrected where the
    /// minimum is and as it is: the origin is not adjusted, so a left or top edge dragged on past
    /// the maximum pulls the panel along as past the minimum it pushes it. Where the maximum is
    /// below the minimum, the minimum wins.
    int vxMaximumHeight() const { return FvxMaximumHeight; }
    void Set_vxMaximumHeight(int Value) { FvxMaximumHeight = Value; }
    int vxMaximumWidth() const { return FvxMaximumWidth; }
    void Set_vxMaximumWidth(int Value) { FvxMaximumWidth = Value; }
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

    /// Off by default, and then the panel takes no focus. On, it takes the focus from a click or
    /// Tab (set TabStop too for its place in the tab order), shows a focus rectangle while it has
    /// it, and each arrow key is a drag of 1 pixel, 10 with Ctrl: a move, or with Shift a drag of
    /// the right edge (Right, Left) or the bottom edge (Down, Up). That drag is exactly the
    /// pointer's by as many pixels: the same directions, edges, sizes, snapping and limits, the same
    /// events in the same order, the same rule for what handlers change, and DragState() says its
    /// kind while it lasts. It raises no pointer event (OnMouseDown, OnClick ...) and leaves the
    /// capture, the cursor, ResizeZone() and the anchors as they were. An arrow whose drag cannot
    /// start (moving or that edge off, a pointer's drag going on, Alt held) is left alone. With
    /// vxSnap on, the step grows to the next multiple of vxSnap. A handler's error ends the key's
    /// drag at once, without its after event.
    bool vxKeyboard() const { return FvxKeyboard; }
    void Set_vxKeyboard(bool Value);
    /// Off by default. On, Escape during the pointer's drag sets the bounds back to those of the
    /// press, ends the drag (the cursor crDefault, the panel's capture released), then raises
    /// vxAfterMove or vxAfterResize with DragCancelled() true; no limit event or correction runs.
    /// The panel hears Escape under the capture even without the focus: the platform sends key
    /// presses to the control that holds the capture. Escape with no drag going on is left alone.
    bool vxCancelOnEscape() const { return FvxCancelOnEscape; }
    void Set_vxCancelOnEscape(bool Value) { FvxCancelOnEscape = Value; }
    /// 0 or less, the default, is off. Otherwise what a drag produces is rounded to the nearest
    /// multiple of it (halves upwards) before the minimum, the maximum and the limits, which so
    /// still hold exactly: a move rounds Left and Top, a resize what its edge changes (Left or Top
    /// for the left or top edge, Width or Height for the right or bottom one). Rounding never goes
    /// against the pointer's step, and loses none of the distance the pointer has gone.
    int vxSnap() const { return FvxSnap; }
    void Set_vxSnap(int Value) { FvxSnap = Value; }

    /// Each with the panel as sender, called only when assigned.
    TNotifyEvent vxBeforeMove;     ///< a press started a move
    TNotifyEvent vxBeforeResize;   ///< a press started a resize
    TNotifyEvent vxAfterMove;      ///< the release ended a move
    TNotifyEvent vxAfterResize;    ///< the release ended a resize
    TNotifyEvent vxWhileMoving;    ///< each pointer move while moving
    TNotifyEvent vxWhileResizing;  ///< each pointer move while resizing
    TNotifyEvent vxLimitMoving;    ///< a limit corrected a move step, before the correction
    TNotifyEvent vxLimitResizing;  ///< a limit corrected a resize step, before the bounds change

    /// A pane named by its caption, movable and sizeable as its settings allow; its window tells
    /// assistive technology its place and size, and each change of them.
    TAccessibleDescription AccessibleDescription() const override;

    /// The drag's state, to look at: one of the vxds constants.
    int DragState() const { return FDragState; }
    /// The edge or corner a resize follows: one of the vxrz constants, numbered clockwise from
    /// the top-left corner, or vxrzNone.
    int ResizeZone() const { return FResizeZone; }
    /// Where the pointer was grabbed, in the panel's client coordinates; -1 before any press.
    int AnchorX() const { return FAnchorX; }
    int AnchorY() const { return FAnchorY; }
    /// True from an Escape that cancelled a drag (see vxCancelOnEscape), so during the after event
    /// it raises, until the next drag starts.
    bool DragCancelled() const { return FDragCancelled; }

protected:
    /// The panel takes the focus as vxKeyboard says, whatever TabStop says.
    bool TakesFocus() const override { return FvxKeyboard; }

    void WMLButtonDown(TWMMouse& Message);
    void WMLButtonUp(TWMMouse& Message);
    void WMMouseMove(TWMMouse& Message);

private:
    /// Whether some direction of a move, or some edge of a resize, is allowed.
    bool CanMove() const;
    bool CanResize() const;
    /// The drag of one arrow key: a move by (dx, dy), or a resize of the right edge by dx or the
    /// bottom edge by dy. False when it could not start.
    bool KeyDrag(bool resize, int dx, int dy);
    /// Puts the panel back where the press found it and ends the drag.
    void CancelDrag();
    /// value rounded to a multiple of vxSnap, or from where it was if that went against the step.
    int Snapped(int value, int from) const;
    void TrackIdle(int x, int y);
    void TrackMove(int x, int y);
    void TrackResize(int x, int y);
    /// The limits read by reference, so that a limit handler's change applies at once.
    int MoveAxis(int position, int delta, int extent, const int& nearLimit, const int& farLimit,
                 int (TControl::*currentExtent)() const);
    void LimitResizeAxis(int& position, int& extent, int& anchor, int pointer, int extentBefore,
                         const int& nearLimit, const int& farLimit, const int& minimum);
    /// One axis of a resize step: the near edge (-1) or the far edge (1) dragged by delta, or
    /// neither (0); then the maximum and the minimum.
    void ResizeAxis(int edge, int delta, int pointer, int& position, int& extent, int& anchor, int maximum,
                    int minimum) const;

    int FAnchorX = -1;
    int FAnchorY = -1;
    int FDragState = vxdsIdle;
    int FResizeZone = vxrzNone;
    bool FKeyDragging = false;
    bool FDragCancelled = false;
    /// The bounds and the anchors at the press that started the pointer's drag.
    int FPressLeft = 0;
    int FPressTop = 0;
    int FPressWidth = 0;
    int FPressHeight = 0;
    int FPressAnchorX = -1;
    int FPressAnchorY = -1;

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
    bool FvxKeyboard = false;
    bool FvxCancelOnEscape = false;
    int FvxSnap = 0;
    int FvxMaximumWidth = 0;
    int FvxMaximumHeight = 0;
};

namespace Vxpanel {

/// Puts TVxPanel on the palette page "ViZedo", for a design environment.
void Register();
/// Makes TVxPanel known to the form reader, with its published settings and events.
void RegisterPublished();

}
