/*
 * Gives fonts, brushes and canvases their behaviour and turns system colours into plain ones.
 * Fonts, brushes and pens each keep their attributes in one plain data value, which Assign copies
 * whole. A canvas owns one of each and hands the font's and brush's current data to its device
 * with the drawing calls that need them, so a change shows from the next call on. Font names are
 * shared through one process-wide table, and font setters end in Changed, which tells the font's
 * listener.
 */
#include "Graphics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <mutex>
#include <set>

namespace {

// The classic desktop scheme, red in the low byte. The windowing layer may later read the real
// palette; until then these stand for the user's settings.
constexpr std::array<std::int32_t, 31> kSystemColors = {
    0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000, 0x000000, 0xB4B4B4,
    0xFCF7F4, 0xABABAB, 0xD77800, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969,
    0xE3E3E3, 0x000000, 0xE1FFFF, 0x000000, 0xCC6600, 0xEAD1B9, 0xF2E4D7, 0xFF9933, 0xF0F0F0,
};

// Equal names yield the same address, so the defaulted comparison of TFontData, which compares the
// pointers, still tells whether the names are equal.
const AnsiString* InternFontName(const AnsiString& name)
{
    // Node-based, so an interned string never moves; names are few, so none is ever released.
    static std::mutex mutex;
    static std::set<AnsiString> names;
    std::lock_guard lock(mutex);
    return &*names.insert(name).first;
}

// Rounded half away from zero, and brought into int's range: a size or height near int's limits
// converts to one that int cannot hold, and gets the nearest that it can. Worked in a double, where
// the product is exact and nothing can overflow.
int MulDivRounded(int number, int numerator, int denominator)
{
    const double exact = std::round(static_cast<double>(number) * numerator / denominator);
    // Clamped while still a double, because casting a double outside int's range is undefined
    // behaviour.
    return static_cast<int>(std::clamp(exact, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

TSystemColorResolver systemColorResolver = nullptr;

}

void SetSystemColorResolver(TSystemColorResolver resolver)
{
    systemColorResolver = resolver;
}

TColor ColorToRGB(TColor color)
{
    if (!IsSystemColor(color))
        return color;
    // Only the low byte picks the colour: clBtnFace is 0x8000000F, so its index is 15 and the
    // table gives 0xF0F0F0.
    const int index = static_cast<int>(static_cast<std::uint32_t>(color) & 0xFFu);
    TColor resolved = clBlack;
    // A resolver that answers false has whatever it wrote to resolved ignored, and the table
    // decides; an index past the table's last, 30, gives black.
    if (systemColorResolver && systemColorResolver(index, resolved))
        return resolved;
    return static_cast<std::size_t>(index) < kSystemColors.size() ? TColor(kSystemColors[static_cast<std::size_t>(index)])
                                                                   : clBlack;
}

TFont::TFont()
{
    // Interned once, on the first font made; later fonts copy the pointer without taking the lock.
    static const AnsiString* const defaultName = InternFontName("MS Sans Serif");
    data_.Name = defaultName;
    // 8 * -96 / 72 is -10.67, rounded to -11; Size turns that back into 8.25 and so answers 8.
    data_.Height = MulDivRounded(8, -ScreenPixelsPerInch, 72);
}

TFont::~TFont() = default;

void TFont::Assign(const TPersistent* Source)
{
    // The cast gives null for a null source as well as for another type, so both go on to the base
    // class.
    if (const auto* font = dynamic_cast<const TFont*>(Source)) {
        Assign(font);
        return;
    }
    TPersistent::Assign(Source);
}

void TFont::Assign(const TFont* Source)
{
    if (Source == nullptr) {
        TPersistent::Assign(Source);
        return;
    }
    // Copies the name's pointer without a lookup, as interned strings are never released. The
    // handler is not part of data_, so this font keeps its own.
    data_ = Source->data_;
    Changed();
}

void TFont::SetName(const AnsiString& Name)
{
    // An unchanged name skips the lock and lookup, but OnChange is still raised.
    if (*data_.Name != Name)
        data_.Name = InternFontName(Name);
    Changed();
}

int TFont::Size() const
{
    // The sign goes into the factor, where negating cannot overflow.
    return MulDivRounded(data_.Height, -72, ScreenPixelsPerInch);
}

void TFont::SetSize(int Size)
{
    SetHeight(MulDivRounded(Size, -ScreenPixelsPerInch, 72));
}

void TFont::SetHeight(int Height)
{
    data_.Height = Height;
    Changed();
}

void TFont::SetColor(TColor Color)
{
    data_.Color = Color;
    Changed();
}

void TFont::SetStyle(TFontStyles Style)
{
    data_.Style = Style;
    Changed();
}

void TFont::SetCharset(TFontCharset Charset)
{
    data_.Charset = Charset;
    Changed();
}

void TFont::SetPitch(TFontPitch Pitch)
{
    data_.Pitch = Pitch;
    Changed();
}

TNotifyEvent TFont::OnChange() const
{
    return onChange_ ? *onChange_ : TNotifyEvent();
}

void TFont::SetOnChange(TNotifyEvent Handler)
{
    // An empty handler frees the allocation, so a font without a listener holds just a null
    // pointer.
    if (Handler)
        onChange_ = std::make_unique<TNotifyEvent>(std::move(Handler));
    else
        onChange_.reset();
}

void TFont::Changed()
{
    if (onChange_ && *onChange_)
        (*onChange_)(this);
}

void TBrush::Assign(const TPersistent* Source)
{
    if (const auto* brush = dynamic_cast<const TBrush*>(Source)) {
        data_ = brush->data_;
        return;
    }
    TPersistent::Assign(Source);
}

void TBrush::SetColor(TColor Color)
{
    // Other styles are kept. To end with a clear brush of a given colour, set the colour first and
    // the style after it.
    data_.Color = Color;
    if (data_.Style == bsClear)
        data_.Style = bsSolid;
}

void TBrush::SetStyle(TBrushStyle Style)
{
    data_.Style = Style;
}

void TPen::Assign(const TPersistent* Source)
{
    if (const auto* pen = dynamic_cast<const TPen*>(Source)) {
        // The width needs no check here: it starts at 1 and SetWidth keeps it from going lower.
        data_ = pen->data_;
        return;
    }
    TPersistent::Assign(Source);
}

TCanvasDevice::~TCanvasDevice() = default;

TRect TCanvasDevice::ClipRect() const
{
    constexpr int low = std::numeric_limits<int>::min();
    constexpr int high = std::numeric_limits<int>::max();
    return TRect{low, low, high, high};
}

bool TCanvasDevice::RectVisible(const TRect& rect) const
{
    const TRect clip = ClipRect();
    // The comparisons are strict, so rectangles that only share an edge do not meet. An empty
    // rectangle inside the clip, say Left and Right both 5 within 0 to 10, would pass all four,
    // hence the last test.
    return rect.Left < clip.Right && rect.Right > clip.Left && rect.Top < clip.Bottom && rect.Bottom > clip.Top &&
           !rect.IsEmpty();
}

TRect TCanvas::ClipRect() const
{
    return device_ ? device_->ClipRect() : TRect{};
}

bool TCanvas::RectVisible(const TRect& Rect) const
{
    return device_ && device_->RectVisible(Rect);
}

TCanvas::TCanvas() : TCanvas(nullptr) {}

TCanvas::TCanvas(TCanvasDevice* device)
    : brush_(std::make_unique<TBrush>()), font_(std::make_unique<TFont>()), pen_(std::make_unique<TPen>()),
      device_(device)
{
}

TCanvas::~TCanvas() = default;

void TCanvas::FillRect(const TRect& Rect)
{
    if (device_)
        device_->FillRect(Rect, brush_->Data());
}

void TCanvas::DrawFocusRect(const TRect& Rect)
{
    if (device_)
        device_->DrawFocusRect(Rect);
}

void TCanvas::TextRect(const TRect& Rect, int X, int Y, const AnsiString& Text)
{
    if (device_)
        device_->TextRect(Rect, X, Y, Text.view(), font_->Data(), brush_->Data());
}

TSize TCanvas::TextExtent(const AnsiString& Text)
{
    return device_ ? device_->TextExtent(Text.view(), font_->Data()) : TSize{};
}

int TCanvas::TextWidth(const AnsiString& Text)
{
    return TextExtent(Text).cx;
}

int TCanvas::TextHeight(const AnsiString& Text)
{
    return TextExtent(Text).cy;
}
