#pragma once

// Controls: bounds in their parent's client area, focus, and a canvas for those that draw
// themselves.

#include "Classes.h"
#include "Graphics.h"
#include "Types.h"

#include <memory>

enum TShiftStates { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = Set<TShiftStates, ssShift, ssDouble>;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// Virtual key codes of the keys that controls react to.
constexpr unsigned short VK_BACK = 0x08;
constexpr unsigned short VK_TAB = 0x09;
constexpr unsigned short VK_RETURN = 0x0D;
constexpr unsigned short VK_ESCAPE = 0x1B;
constexpr unsigned short VK_PRIOR = 0x21;
constexpr unsigned short VK_NEXT = 0x22;
constexpr unsigned short VK_END = 0x23;
constexpr unsigned short VK_HOME = 0x24;
constexpr unsigned short VK_LEFT = 0x25;
constexpr unsigned short VK_UP = 0x26;
constexpr unsigned short VK_RIGHT = 0x27;
constexpr unsigned short VK_DOWN = 0x28;
constexpr unsigned short VK_F2 = 0x71;

class TControl : public TComponent {
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int Left);
    void SetTop(int Top);
    void SetWidth(int Width);
    void SetHeight(int Height);
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);

    virtual int ClientWidth() const { return Width(); }
    virtual int ClientHeight() const { return Height(); }
    TRect ClientRect() const { return TRect{0, 0, ClientWidth(), ClientHeight()}; }

    // Asks for a repaint of the whole control; a control that is not on screen has nothing to do.
    virtual void Invalidate() {}

    // Pointer input, in client coordinates, as the windowing layer delivers it.
    virtual void MouseDown(TMouseButton, TShiftState, int, int) {}
    virtual void MouseMove(TShiftState, int, int) {}
    virtual void MouseUp(TMouseButton, TShiftState, int, int) {}

protected:
    // Called after the bounds changed, so a control can lay out what depends on its size.
    virtual void Resize() {}

private:
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
};

class TWinControl : public TControl {
public:
    using TControl::TControl;

    virtual bool Focused() const { return focused_; }
    virtual void SetFocus() { focused_ = true; }
    // Stands for another control taking the focus, until controls live in windows.
    virtual void KillFocus() { focused_ = false; }

    // A key press; a control that handles the key sets Key to 0.
    virtual void KeyDown(unsigned short& Key, TShiftState Shift) { (void)Key, (void)Shift; }

private:
    bool focused_ = false;
};

class TCustomControl : public TWinControl {
public:
    explicit TCustomControl(TComponent* AOwner);
    ~TCustomControl() override;

    TCanvas* Canvas() const { return canvas_.get(); }

    virtual void Paint() {}

private:
    std::unique_ptr<TCanvas> canvas_;
};
