#include "Controls.h"

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {}

TControl::~TControl() = default;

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
    AWidth = AWidth < 0 ? 0 : AWidth;
    AHeight = AHeight < 0 ? 0 : AHeight;
    if (ALeft == left_ && ATop == top_ && AWidth == width_ && AHeight == height_)
        return;
    left_ = ALeft;
    top_ = ATop;
    width_ = AWidth;
    height_ = AHeight;
    Resize();
}

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner), canvas_(std::make_unique<TCanvas>()) {}

TCustomControl::~TCustomControl() = default;
