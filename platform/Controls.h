#pragma once

// Controls: bounds in their parent's client area, focus, and a canvas for those that draw
// themselves.

#include "Classes.h"
#include "Graphics.h"
#include "Types.h"

#include <memory>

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
