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
#include "VxPanelSnap.h"

#include <memory>
#include <optional>
#include <vector>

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
    /// 0 or less, the default, is off. Otherwise a tolerance in pixels: while a drag (the pointer's
    /// or a key's) moves the panel, its left or right edge or its centre line, and its top or bottom
    /// edge or its middle, that comes within the tolerance of an edge or centre line of a visible
    /// sibling, or of the parent's client area, jumps onto it; a resize's dragged edge does the
    /// same, and its width or height takes a sibling's within the tolerance. The nearest wins. It
    /// comes before the minimum, the maximum and the limits, which so still hold exactly, and where
    /// vxSnap is on too, the neighbour wins within the tolerance and vxSnap's rounding otherwise.
    /// The pointer keeps its grip: pulled further than the tolerance the panel leaves the line; a
    /// key's step snaps only onward, never back. While a snap holds, guide lines in the highlight
    /// colour run across the parent along each aligned line, and mark both sizes beside an equal
    /// one; they go when the drag ends.
    int vxSnapToSiblings() const { return FvxSnapToSiblings; }
    void Set_vxSnapToSiblings(int Value) { FvxSnapToSiblings = Value; }
    /// Off by default. On, a resize keeps the width-to-height ratio the panel had when the drag
    /// began: in a corner zone the side the pointer moved further on leads, in an edge zone the
    /// dragged side, and the other follows, around its centre line in an edge zone. The minimum and
    /// maximum sizes and the limits hold; the ratio gives way only where they cannot all be met.
    bool vxKeepAspectRatio() const { return FvxKeepAspectRatio; }
    void Set_vxKeepAspectRatio(bool Value) { FvxKeepAspectRatio = Value; }
    /// What the drag's last step snapped onto, in words ("left edge to 'Free' right edge"), joined
    /// by "; " where it snapped on both axes; empty while nothing holds.
    const AnsiString& SnapDescription() const { return FSnapDescription; }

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
    /// assistive technology its place and size, and each change of them. While a snap to a
    /// neighbour holds, it is described by what it snapped to ("Snapped: left edge to ...").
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
    /// A key's step, which snaps only onward; nothing for the pointer's.
    std::optional<Vxpanelsnap::TStep> KeyStep(int from, int wanted) const;
    Vxpanelsnap::TAxis SnapCandidates(bool horizontal) const;
    /// A move's Left (Top) wanted at wanted: onto a neighbour's line within vxSnapToSiblings, or
    /// rounded by vxSnap.
    int SnapMove(bool horizontal, int wanted, int from, int extent);
    /// A resize's near edge wanted at wanted, with the far one staying at far.
    int SnapNearEdge(bool horizontal, int wanted, int from, int far);
    /// A resize's extent wanted at wanted, its near edge staying at position.
    int SnapFarExtent(bool horizontal, int position, int wanted, int from);
    /// Of a resize's two kinds of snap, the one nearer to what was wanted, noted as the step's.
    std::optional<int> TakeNearer(const std::optional<Vxpanelsnap::TSnap>& edge,
                                  const std::optional<Vxpanelsnap::TSnap>& size, int wanted);
    /// Shows a guide for each snap of the step that still holds after the corrections.
    void ShowGuides();
    void HideGuides();
    void SetSnapDescription(const AnsiString& Value);
    /// A resize step with vxKeepAspectRatio: the leading side as a resize from the press, the
    /// other from the ratio.
    void KeepAspect(int horizontal, int vertical, int x, int y, int& left, int& top, int& width, int& height);
    /// After the limits: where they cut one side, the other gives way too, so that the ratio
    /// holds inside them, down to the minimum sizes.
    void KeepRatioInside(int horizontal, int vertical, int& left, int& top, int& width, int& height) const;
    void TrackIdle(int x, int y);
    void TrackMove(int x, int y);
    void TrackResize(int x, int y);
    /// The limits read by reference, so that a limit handler's change applies at once.
    int MoveAxis(bool horizontal, int position, int delta, int extent, const int& nearLimit, const int& farLimit,
                 int (TControl::*currentExtent)() const);
    void LimitResizeAxis(int& position, int& extent, int& anchor, int pointer, int extentBefore,
                         const int& nearLimit, const int& farLimit, const int& minimum);
    /// One axis of a resize step: the near edge (-1) or the far edge (1) dragged by delta, or
    /// neither (0); then the maximum and the minimum.
    void ResizeAxis(bool horizontal, int edge, int delta, int pointer, int& position, int& extent, int& anchor,
                    int maximum, int minimum);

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
    /// Where the pointer, or a key's drag, took hold, in the parent's client coordinates.
    int FGripX = 0;
    int FGripY = 0;
    int FvxSnapToSiblings = 0;
    bool FvxKeepAspectRatio = false;
    std::vector<Vxpanelsnap::TMatch> FSnaps;
    std::vector<std::unique_ptr<TControl>> FGuides;
    AnsiString FSnapDescription;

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
