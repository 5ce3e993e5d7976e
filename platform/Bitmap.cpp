// TBitmap: its pixels, and loading them from a picture compiled into the program.

#include "Graphics.h"

#include "Resources.h"
#include "WindowSystem.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFFu;

// Both factors are widened before multiplying, so the product is not formed in int. Pixel and
// SetPixel also use it as the start of a row, passing Y and width_.
std::size_t PixelCount(int width, int height)
{
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

}

TBitmap::~TBitmap() = default;

// Copies size and pixels from another bitmap and notifies once; assigning a bitmap to itself does
// nothing. A null or non-bitmap source ends in the base class, which throws EConvertError.
void TBitmap::Assign(const TPersistent* Source)
{
    if (const auto* bitmap = dynamic_cast<const TBitmap*>(Source)) {
        if (bitmap == this)
            return;
        width_ = bitmap->width_;
        height_ = bitmap->height_;
        pixels_ = bitmap->pixels_;
        Changed();
        return;
    }
    TPersistent::Assign(Source);
}

void TBitmap::SetSize(int Width, int Height)
{
    Width = std::max(Width, 0);
    Height = std::max(Height, 0);
    if (Width == width_ && Height == height_)
        return;
    // A new width moves the start of each row, so the overlap is copied row by row into a fresh
    // white buffer. Going from 2x2 to 3x1 keeps the first two pixels of row 0 and adds one white
    // one. width_ must hold the old value until the copying is done.
    std::vector<std::uint32_t> pixels(PixelCount(Width, Height), kOpaqueWhite);
    const int keptWidth = std::min(Width, width_);
    const int keptHeight = std::min(Height, height_);
    for (int y = 0; y < keptHeight; ++y) {
        const auto from = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
        std::copy(from, from + keptWidth, pixels.begin() + static_cast<std::ptrdiff_t>(y) * Width);
    }
    width_ = Width;
    height_ = Height;
    pixels_ = std::move(pixels);
    Changed();
}

std::uint32_t TBitmap::Pixel(int X, int Y) const
{
    if (X < 0 || Y < 0 || X >= width_ || Y >= height_)
        return 0;
    // With width_ 10, the pixel at X 3, Y 2 is at index 2 * 10 + 3 = 23.
    return pixels_[PixelCount(Y, width_) + static_cast<std::size_t>(X)];
}

void TBitmap::SetPixel(int X, int Y, std::uint32_t Value)
{
    if (X < 0 || Y < 0 || X >= width_ || Y >= height_)
        return;
    std::uint32_t& pixel = pixels_[PixelCount(Y, width_) + static_cast<std::size_t>(X)];
    if (pixel == Value)
        return;
    pixel = Value;
    Changed();
}

void TBitmap::LoadFromResourceName(const AnsiString& Name)
{
    const std::string data = LoadResourceData(Name);
    std::optional<TDecodedPicture> picture = WindowSystem().DecodePicture(data);
    // Checked before any member is changed, so a picture that fails to decode leaves the bitmap as
    // it was.
    if (!picture)
        throw EInvalidGraphic("Bitmap image is not valid");
    width_ = picture->Width;
    height_ = picture->Height;
    pixels_ = std::move(picture->Pixels);
    Changed();
}

void TBitmap::Changed()
{
    if (OnChange)
        OnChange(this);
}
