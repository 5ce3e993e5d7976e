#pragma once

/// @file
/// Controls: bounds in their parent's client area, visibility, colour, font, cursor, focus, pointer
/// and key input, and a canvas for those that draw themselves.
///
/// A control works without a window, so its logic runs in tests with no display. Its window (a
/// TWidgetHandle, see Handles.h) is made on demand: when the control is shown, or given a parent
/// that already has its window. From then on each setting the control stores goes to the window
/// at once.

#include "Classes.h"
#include "Graphics.h"
#include "Types.h"

#include <cstdint>
#include <memory>
#include <vector>

enum TShiftStates { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = Set<TShiftStates, ssShift, ssDouble>;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

/// Virtual key codes of the keys that controls react to.
constexpr unsigned short VK_BACK = 0x08;
constexpr unsigned short VK_TAB = 0x09;
constexpr unsigned short VK_RETURN = 0x0D;
constexpr unsigned short VK_ESCAPE = 0x1B;
constexpr unsigned short VK_SPACE = 0x20;
constexpr unsigned short VK_PRIOR = 0x21;
constexpr unsigned short VK_NEXT = 0x22;
constexpr unsigned short VK_END = 0x23;
constexpr unsigned short VK_HOME = 0x24;
constexpr unsigned short VK_LEFT = 0x25;
constexpr unsigned short VK_UP = 0x26;
constexpr unsigned short VK_RIGHT = 0x27;
constexpr unsigned short VK_DOWN = 0x28;
constexpr unsigned short VK_F2 = 0x71;

/// Cursor shapes, by the library's numbers.
using TCursor = int;
constexpr TCursor crDefault = 0;
constexpr TCursor crNone = -1;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crSizeNESW = -6;
constexpr TCursor crSizeNS = -7;
constexpr TCursor crSizeNWSE = -8;
constexpr TCursor crSizeWE = -9;
constexpr TCursor crUpArrow = -10;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crDrag = -12;
constexpr TCursor crNoDrop = -13;
constexpr TCursor crHSplit = -14;
constexpr TCursor crVSplit = -15;
constexpr TCursor crMultiDrag = -16;
constexpr TCursor crNo = -18;
constexpr TCursor crAppStart = -19;
constexpr TCursor crHelp = -20;
constexpr TCursor crHandPoint = -21;
constexpr TCursor crSizeAll = -22;

/// Pointer messages, as the windowing layer sends them to a control's Dispatch.
constexpr unsigned WM_MOUSEMOVE = 0x0200;
constexpr unsigned WM_LBUTTONDOWN = 0x0201;
constexpr unsigned WM_LBUTTONUP = 0x0202;
constexpr unsigned WM_LBUTTONDBLCLK = 0x0203;
constexpr unsigned WM_RBUTTONDOWN = 0x0204;
constexpr unsigned WM_RBUTTONUP = 0x0205;
constexpr unsigned WM_RBUTTONDBLCLK = 0x0206;
constexpr unsigned WM_MBUTTONDOWN = 0x0207;
constexpr unsigned WM_MBUTTONUP = 0x0208;
constexpr unsigned WM_MBUTTONDBLCLK = 0x0209;

/// The key and button flags of a pointer message.
constexpr unsigned MK_LBUTTON = 0x0001;
constexpr unsigned MK_RBUTTON = 0x0002;
constexpr unsigned MK_SHIFT = 0x0004;
constexpr unsigned MK_CONTROL = 0x0008;
constexpr unsigned MK_MBUTTON = 0x0010;

/// A pointer message: the position is in the client coordinates of the control it is sent to,
/// negative or beyond its size while that control holds the capture.
struct TWMMouse {
    unsigned Msg = 0;
    unsigned Keys = 0;  ///< MK_ flags
    std::int16_t XPos = 0;
    std::int16_t YPos = 0;
    long Result = 0;
};

/// The shift state that the key and button flags of a pointer message stand for.
TShiftState KeysToShiftState(unsigned short Keys);

/// How a control sits in its parent: placed where it was put, or docked to an edge or the rest.
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

class TWinControl;
class TWidgetHandle;  ///< The window behind a control; see Handles.h.

using TMouseEvent = Closure<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = Closure<void(TObject* Sender, TShiftState Shift, int X, int Y)>;

/// While a window holds the capture, every pointer message goes to its control, wherever the
/// pointer is, and so does every key press, whichever control has the focus (so that Escape can
/// end a drag). One window at a time holds it; SetCapture takes it from another.
void SetCapture(TWidgetHandle* Window);
/// Always succeeds, also when no window held the capture.
bool ReleaseCapture();
TWidgetHandle* GetCapture();

class TControl;

/// How a control presents itself to assistive technology, beyond what its kind of window says:
/// a pane the user arranges, a group of controls, or a line that only separates.
/// arButton: the control acts when clicked, or pressed by a reader.
enum TAccessibleRole { arUnspecified, arPane, arGrouping, arSeparator, arButton };

struct TAccessibleDescription {
    TAccessibleRole Role = arUnspecified;  ///< arUnspecified: as its kind of window has it
    AnsiString Name;                       ///< empty: as its kind of window has it
    const TControl* LabelledBy = nullptr;  ///< the label that names it, if any
    bool Movable = false;                  ///< the user can move it
    bool Sizeable = false;                 ///< the user can resize it
    AnsiString Description;                ///< what it says besides its name, if anything
};

class TControl : public TComponent {
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    /// What assistive technology is told the control is. The base names it by AccessibleName and
    /// adds nothing else to its window's own description.
    virtual TAccessibleDescription AccessibleDescription() const;
    /// Lets go of the control this one names for the user, as a label does of its FocusControl
    /// when that control goes away. The base names none.
    virtual void UnlinkFocusControl() {}
    /// The name a screen reader gives the control, over what its caption or label says; empty,
    /// as it is by default, leaves the naming to them.
    const AnsiString& AccessibleName() const { return accessibleName_; }
    void SetAccessibleName(const AnsiString& Value);

    TWinControl* Parent() const { return parent_; }
    virtual void SetParent(TWinControl* AParent);

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int Left);
    void SetTop(int Top);
    void SetWidth(int Width);
    void SetHeight(int Height);
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);

    /// The area inside borders and scroll bars, from (0, 0).
    virtual int ClientWidth() const;
    virtual int ClientHeight() const;
    TRect ClientRect() const { return TRect{0, 0, ClientWidth(), ClientHeight()}; }

    /// A docked control is placed by its parent: edges in the order top, bottom, left, right, each
    /// taking the space the earlier ones left, then the client control taking the rest.
    TAlign Align() const { return align_; }
    void SetAlign(TAlign Value);

    bool Visible() const { return visible_; }
    void SetVisible(bool Value);
    void Show();
    void Hide() { SetVisible(false); }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool Value);

    TColor Color() const { return color_; }
    virtual void SetColor(TColor Value);
    /// Owned; SetFont copies the given font into it. Any change to the font gives the control a
    /// font of its own (ParentFont false).
    TFont* Font() const { return font_.get(); }
    void SetFont(const TFont* Value);
    /// Whether the control shows its parent's font, following each change of it.
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool Value);
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor Value);

    /// Asks for a repaint of the whole control; without a window there is nothing to do.
    virtual void Invalidate();

    /// Puts the control above its siblings where they overlap: it becomes the last of its parent's
    /// Controls, the order in which their windows are stacked, and its window is raised at once.
    /// The tab order stays as it was.
    void BringToFront();

    /// Pointer messages take the library's path here: each button's press, double click and
    /// release and every move become MouseDown (with ssDouble for a double click, which also
    /// raises DblClick), MouseUp and MouseMove. Other messages go to the base.
    void Dispatch(void* Message) override;

    /// Pointer input, in client coordinates. The base raises OnMouseDown, OnMouseMove and
    /// OnMouseUp; a left press and a release over the control make a click.
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseMove(TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

    /// What a click does; the base raises OnClick.
    virtual void Click();
    TNotifyEvent OnClick;
    /// The base raises OnDblClick.
    virtual void DblClick();
    TNotifyEvent OnDblClick;

    /// The control's window, made now if it has none yet; a control with a parent gets its window
    /// inside the parent's. Raises Exception when there is no application to make windows in.
    TWidgetHandle* Handle();
    bool HandleAllocated() const { return handle_ != nullptr; }

    /// Called by the windowing layer when the user resized or moved the window, so the control's
    /// bounds follow without being pushed back to the window.
    void BoundsChangedByWindow(int ALeft, int ATop, int AWidth, int AHeight);

protected:
    /// Makes the window for this kind of control; the base makes a plain one.
    virtual std::unique_ptr<TWidgetHandle> CreateHandle();
    /// Called after the bounds changed, so a control can lay out what depends on its size.
    virtual void Resize() {}
    void DestroyHandle();

private:
    void FontChanged(TObject* Sender);
    void FollowParentFont();
    /// False when nothing changed.
    bool StoreBounds(int ALeft, int ATop, int AWidth, int AHeight);

    TWinControl* parent_ = nullptr;
    TAlign align_ = alNone;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    TColor color_ = clWindow;
    std::unique_ptr<TFont> font_;
    bool parentFont_ = true;
    bool followingParentFont_ = false;  ///< The font changes because the parent's did.
    TCursor cursor_ = crDefault;
    AnsiString accessibleName_;
    bool pressed_ = false;  ///< The left button went down over the control and is not up yet.
    std::unique_ptr<TWidgetHandle> handle_;

    friend class TWinControl;
};

class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* Controls(int Index) const;

    /// With a window, whether it has the keyboard focus; without one, whether SetFocus was called
    /// since the last KillFocus.
    virtual bool Focused() const;
    virtual void SetFocus();
    virtual void KillFocus();
    /// Called when the control gained or lost the keyboard focus; the base repaints all of it.
    virtual void FocusChanged();

    /// A key press; a control that handles the key sets Key to 0.
    virtual void KeyDown(unsigned short& Key, TShiftState Shift);

    /// Ends the modal loop of the window the control is in with Result, as a button with a modal
    /// result does when it is clicked: a window sets its ModalResult, every other control asks its
    /// parent.
    virtual void EndModalWith(int Result);

    /// Adds the name of the first label that names the control, and that label, to the base's.
    TAccessibleDescription AccessibleDescription() const override;
    /// The labels whose FocusControl the control is, in the order they were tied to it.
    const std::vector<TControl*>& Labels() const { return labels_; }
    /// Ties a label that names the control, or unties it; a label does, as its FocusControl changes.
    void AddLabel(TControl* Label);
    void RemoveLabel(TControl* Label);

    /// Places the docked children again. Of two docked to the same edge at the same place, the one
    /// just changed goes nearer the edge, as the user who moved it there expects.
    void Realign(const TControl* changed = nullptr);

    /// The control's place among its parent's windowed controls as Tab visits them; a value past
    /// the end puts it last. Set before the control has a parent, it applies once it has one.
    int TabOrder() const;
    void SetTabOrder(int Value);
    /// Puts the windowed controls inside, at every depth, in the tab orders they were given, as
    /// once a whole layout is read: a value given before its siblings existed holds then.
    void FixupTabList();
    /// Whether Tab stops at the control.
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool Value);
    /// Visible and enabled, with every parent too.
    bool CanFocus() const;
    /// Every windowed control inside, in the order Tab visits them: each in its parent's tab order,
    /// followed by those inside it.
    std::vector<TWinControl*> TabOrderList() const;
    /// The first control of TabOrderList that Tab stops at and that can take the focus, or null.
    TWinControl* FirstFocusable() const;

protected:
    void Resize() override;
    /// Called when TabStop changed.
    virtual void TabStopChanged() {}

private:
    void PlaceInTabOrder(int position);

    std::vector<TControl*> controls_;
    std::vector<TWinControl*> tabList_;
    // Kept by the labels as they are tied and untied; each side lets go of the other as it goes.
    std::vector<TControl*> labels_;
    int pendingTabOrder_ = -1;
    bool tabStop_ = false;
    bool focused_ = false;
    bool aligning_ = false;

    friend class TControl;
};

/// A control that draws itself but takes no focus and holds no other controls, such as a frame.
class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* AOwner);
    ~TGraphicControl() override;

    TCanvas* Canvas() const { return canvas_.get(); }

    virtual void Paint() {}

protected:
    std::unique_ptr<TWidgetHandle> CreateHandle() override;

private:
    std::unique_ptr<TCanvas> canvas_;
};

class TCustomControl : public TWinControl {
public:
    explicit TCustomControl(TComponent* AOwner);
    ~TCustomControl() override;

    /// Draws wherever the control is painted: into its window during a repaint, straight onto the
    /// window outside one, and onto whatever device a test gives it.
    TCanvas* Canvas() const { return canvas_.get(); }

    virtual void Paint() {}

protected:
    std::unique_ptr<TWidgetHandle> CreateHandle() override;
    /// Whether a click or Tab gives the window the focus: as the library's custom controls, only
    /// a tab stop's does.
    virtual bool TakesFocus() const { return TabStop(); }
    void TabStopChanged() override;

private:
    std::unique_ptr<TCanvas> canvas_;
};
