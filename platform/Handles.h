#pragma once

/// @file
/// The windows behind controls, as the library's units see them: a small interface that each
/// window system implements.
///
/// A control keeps every setting itself and tells its window when one changed; the window then
/// reads the setting from the control and shows it. Nothing here names the window system, so the
/// units' logic builds, and is tested, without it. Handles come from the window system's factories
/// (see WindowSystem.h).

#include "Types.h"

#include <vector>

class TControl;

/// Limits on a top-level window's size; a fixed window has only its current size.
struct TWindowSizeLimits {
    bool Fixed = false;
    int MinWidth = 0;
    int MinHeight = 0;
    int MaxWidth = 0;  ///< 0 is no limit.
    int MaxHeight = 0;  ///< 0 is no limit.
};

/// The window of one control. It belongs to the control, which destroys it with itself or when
/// the window has to be made again, for a new parent.
class TWidgetHandle {
public:
    explicit TWidgetHandle(TControl* control) : control_(control) {}
    virtual ~TWidgetHandle() = default;

    TWidgetHandle(const TWidgetHandle&) = delete;
    TWidgetHandle& operator=(const TWidgetHandle&) = delete;

    TControl* Control() const { return control_; }

    /// The size of the area inside the window's frame and scroll bars.
    virtual TSize ClientSize() const = 0;
    /// Repaints the whole client area at the next chance.
    virtual void Invalidate() = 0;

    /// Each shows the control's setting of that name.
    virtual void ApplyBounds() = 0;
    virtual void ApplyVisible() = 0;
    virtual void ApplyEnabled() = 0;
    virtual void ApplyColor() = 0;
    virtual void ApplyFont() = 0;
    virtual void ApplyCursor() = 0;
    virtual void ApplyAccessibleName() = 0;
    /// Shows the control's AccessibleDescription().Description, which it tells of when it changed.
    virtual void ApplyAccessibleDescription() {}
    /// Shows every setting above, the visibility last, as a new window needs.
    void ApplyAll()
    {
        ApplyBounds();
        ApplyEnabled();
        ApplyColor();
        ApplyFont();
        ApplyCursor();
        ApplyAccessibleName();
        ApplyVisible();
    }
    /// Stacks the window above its siblings.
    virtual void Raise() = 0;

    /// The keyboard focus, as the window system has it.
    virtual bool HasFocus() const = 0;
    virtual void SetFocus() = 0;
    virtual void KillFocus() = 0;
    /// Whether a click or Tab gives the window the focus, for a control that changes what it
    /// asked when the window was made (see TWindowSystem::NewPaintedHandle). Taking it away also takes the focus
    /// from the window if it has it. Windows of other kinds ignore it.
    virtual void ApplyTakesFocus(bool) {}

    /// Holds the pointer and the keyboard for this window while the control has the capture,
    /// where the window system can: key presses then come to the control, whichever has the
    /// focus. The library routes the pointer's messages either way.
    virtual void GrabPointer() = 0;
    virtual void ReleasePointer() = 0;

    /// Settings that only some kinds of control have; a window of another kind ignores them.
    virtual void ApplyCaption() {}  ///< The caption, or a window's title.
    virtual void ApplyBorder() {}
    virtual void ApplyText() {}  ///< An edit's text, a memo's lines.
    virtual void ApplyChecked() {}
    virtual void ApplyItems() {}  ///< A list's items, none of them chosen.
    virtual void ApplyItemIndex() {}
    virtual void ApplyStyle() {}  ///< A list's style; a memo's reading, wrapping and scroll bars.
    /// A label's FocusControl, whose window may come before or after the label's.
    virtual void ApplyFocusControl() {}

    /// For top-level windows only; other windows ignore them.
    virtual void ApplySizeLimits(const TWindowSizeLimits&) {}
    /// The order in which Tab visits the given windows, all inside this one.
    virtual void ApplyTabOrder(const std::vector<TWidgetHandle*>&) {}
    /// While modal, the window alone takes input.
    virtual void SetModal(bool) {}
    /// Handles the window system's events until the window is hidden.
    virtual void WaitUntilHidden() {}
    /// Hides the window, ending WaitUntilHidden, while the control still counts as shown.
    virtual void EndModal() {}

private:
    TControl* control_;
};
