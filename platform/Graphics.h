#pragma once

/// @file
/// Colours, fonts, brushes, pens, the canvas that draws with them through a device, and bitmaps.

#include "Classes.h"
#include "Types.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

/// A colour: red in the low byte, then green, then blue. Values with the top bit set name a system
/// colour, resolved from the user's settings when drawn.
enum TColor : std::int32_t {};

constexpr TColor clBlack = TColor(0x000000);
constexpr TColor clMaroon = TColor(0x000080);
constexpr TColor clGreen = TColor(0x008000);
constexpr TColor clOlive = TColor(0x008080);
constexpr TColor clNavy = TColor(0x800000);
constexpr TColor clPurple = TColor(0x800080);
constexpr TColor clTeal = TColor(0x808000);
constexpr TColor clGray = TColor(0x808080);
constexpr TColor clSilver = TColor(0xC0C0C0);
constexpr TColor clRed = TColor(0x0000FF);
constexpr TColor clLime = TColor(0x00FF00);
constexpr TColor clYellow = TColor(0x00FFFF);
constexpr TColor clBlue = TColor(0xFF0000);
constexpr TColor clFuchsia = TColor(0xFF00FF);
constexpr TColor clAqua = TColor(0xFFFF00);
constexpr TColor clWhite = TColor(0xFFFFFF);
constexpr TColor clMoneyGreen = TColor(0xC0DCC0);
constexpr TColor clSkyBlue = TColor(0xF0CAA6);
constexpr TColor clCream = TColor(0xF0FBFF);
constexpr TColor clMedGray = TColor(0xA4A0A0);
constexpr TColor clNone = TColor(0x1FFFFFFF);
constexpr TColor clDefault = TColor(0x20000000);

constexpr TColor SystemColor(int index)
{
    return TColor(static_cast<std::int32_t>(0x80000000u | static_cast<std::uint32_t>(index)));
}

constexpr TColor clScrollBar = SystemColor(0);
constexpr TColor clBackground = SystemColor(1);
constexpr TColor clActiveCaption = SystemColor(2);
constexpr TColor clInactiveCaption = SystemColor(3);
constexpr TColor clMenu = SystemColor(4);
constexpr TColor clWindow = SystemColor(5);
constexpr TColor clWindowFrame = SystemColor(6);
constexpr TColor clMenuText = SystemColor(7);
constexpr TColor clWindowText = SystemColor(8);
constexpr TColor clCaptionText = SystemColor(9);
constexpr TColor clActiveBorder = SystemColor(10);
constexpr TColor clInactiveBorder = SystemColor(11);
constexpr TColor clAppWorkSpace = SystemColor(12);
constexpr TColor clHighlight = SystemColor(13);
constexpr TColor clHighlightText = SystemColor(14);
constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clBtnShadow = SystemColor(16);
constexpr TColor clGrayText = SystemColor(17);
constexpr TColor clBtnText = SystemColor(18);
constexpr TColor clInactiveCaptionText = SystemColor(19);
constexpr TColor clBtnHighlight = SystemColor(20);
constexpr TColor cl3DDkShadow = SystemColor(21);
constexpr TColor cl3DLight = SystemColor(22);
constexpr TColor clInfoText = SystemColor(23);
constexpr TColor clInfoBk = SystemColor(24);
constexpr TColor clHotLight = SystemColor(26);
constexpr TColor clGradientActiveCaption = SystemColor(27);
constexpr TColor clGradientInactiveCaption = SystemColor(28);
constexpr TColor clMenuHighlight = SystemColor(29);
constexpr TColor clMenuBar = SystemColor(30);

constexpr bool IsSystemColor(TColor color)
{
    return (static_cast<std::uint32_t>(color) & 0x80000000u) != 0;
}

/// The colour as red, green and blue; a system colour becomes the user's setting for it.
TColor ColorToRGB(TColor color);

/// Where system colours come from once a windowing layer knows the user's palette: given a system
/// colour's index, it sets the red, green and blue value and answers true, or answers false to
/// leave the colour to the classic scheme.
using TSystemColorResolver = bool (*)(int index, TColor& rgb);
void SetSystemColorResolver(TSystemColorResolver resolver);

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = Set<TFontStyle, fsBold, fsStrikeOut>;

enum TFontPitch : std::uint8_t { fpDefault, fpVariable, fpFixed };
using TFontCharset = std::uint8_t;
constexpr TFontCharset ANSI_CHARSET = 0;
constexpr TFontCharset DEFAULT_CHARSET = 1;

/// Screen resolution that font sizes in points are converted at.
constexpr int ScreenPixelsPerInch = 96;

/// A font's attributes as a plain value, as a device needs them to draw.
struct TFontData {
    const AnsiString* Name = nullptr;  ///< Interned: equal names share one string.
    int Height = 0;                    ///< Negative: character height in pixels; see TFont::Height.
    TColor Color = clWindowText;
    TFontStyles Style;
    TFontCharset Charset = DEFAULT_CHARSET;
    TFontPitch Pitch = fpDefault;

    friend bool operator==(const TFontData&, const TFontData&) = default;
};

/// A font. It starts with the library's defaults: "MS Sans Serif", 8 points, clWindowText, no
/// style, the default character set and pitch. The object is small on purpose: grids hold four of
/// them per formatted cell.
class TFont : public TPersistent {
public:
    TFont();
    ~TFont() override;

    TFont(const TFont&) = delete;
    TFont& operator=(const TFont&) = delete;

    /// Copies every attribute of another TFont; OnChange fires once.
    void Assign(const TPersistent* Source) override;
    /// The same for a source known to be a font, as a grid's painter copies one per cell.
    void Assign(const TFont* Source);

    const AnsiString& Name() const { return *data_.Name; }
    void SetName(const AnsiString& Name);
    /// Size in points; Height in pixels, negative for the character height without leading.
    /// Each is derived from the other at ScreenPixelsPerInch; a size whose height int cannot hold
    /// (beyond about 1.6e9 points either way) gets the nearest height that it can.
    int Size() const;
    void SetSize(int Size);
    int Height() const { return data_.Height; }
    void SetHeight(int Height);
    TColor Color() const { return data_.Color; }
    void SetColor(TColor Color);
    TFontStyles Style() const { return data_.Style; }
    void SetStyle(TFontStyles Style);
    TFontCharset Charset() const { return data_.Charset; }
    void SetCharset(TFontCharset Charset);
    TFontPitch Pitch() const { return data_.Pitch; }
    void SetPitch(TFontPitch Pitch);

    const TFontData& Data() const { return data_; }

    TNotifyEvent OnChange() const;
    void SetOnChange(TNotifyEvent Handler);

private:
    void Changed();

    TFontData data_;
    std::unique_ptr<TNotifyEvent> onChange_;  ///< Kept out of line: most fonts never have a handler.
};

enum TBrushStyle : std::uint8_t { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

struct TBrushData {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
    friend bool operator==(const TBrushData&, const TBrushData&) = default;
};

class TBrush : public TPersistent {
public:
    void Assign(const TPersistent* Source) override;

    TColor Color() const { return data_.Color; }
    /// A clear brush given a colour becomes solid, so the colour shows.
    void SetColor(TColor Color);
    TBrushStyle Style() const { return data_.Style; }
    void SetStyle(TBrushStyle Style);

    const TBrushData& Data() const { return data_; }

private:
    TBrushData data_;
};

enum TPenStyle : std::uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

struct TPenData {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;
    friend bool operator==(const TPenData&, const TPenData&) = default;
};

class TPen : public TPersistent {
public:
    void Assign(const TPersistent* Source) override;

    TColor Color() const { return data_.Color; }
    void SetColor(TColor Color) { data_.Color = Color; }
    int Width() const { return data_.Width; }
    void SetWidth(int Width) { data_.Width = Width < 1 ? 1 : Width; }
    TPenStyle Style() const { return data_.Style; }
    void SetStyle(TPenStyle Style) { data_.Style = Style; }

    const TPenData& Data() const { return data_; }

private:
    TPenData data_;
};

/// Where a canvas's drawing goes: a window, an image, or a recorder in tests. Every call carries the
/// state it is drawn with; the device keeps none of the canvas's.
class TCanvasDevice {
public:
    virtual ~TCanvasDevice();

    virtual void FillRect(const TRect& rect, const TBrushData& brush) = 0;
    /// Text with its top left corner at (x, y), clipped to clip; its background is filled with the
    /// brush unless the brush is clear.
    virtual void TextRect(const TRect& clip, int x, int y, std::string_view text, const TFontData& font,
                          const TBrushData& brush) = 0;
    virtual TSize TextExtent(std::string_view text, const TFontData& font) = 0;
    /// The dotted rectangle that marks the focused item.
    virtual void DrawFocusRect(const TRect& rect) = 0;
    /// The part of the surface that drawing can change now: during a repaint, the area being
    /// repainted. The base answers the whole plane, as a device that clips nothing.
    virtual TRect ClipRect() const;
    /// Whether drawing in the rectangle can change anything: a repaint of a few scattered areas has
    /// one clip rectangle around them all, and only what meets one of them shows. The base asks
    /// ClipRect.
    virtual bool RectVisible(const TRect& rect) const;
};

class TCanvas : public TPersistent {
public:
    TCanvas();
    explicit TCanvas(TCanvasDevice* device);
    ~TCanvas() override;

    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TBrush* Brush() const { return brush_.get(); }
    TFont* Font() const { return font_.get(); }
    TPen* Pen() const { return pen_.get(); }

    /// The device is borrowed; without one the canvas draws nothing and measures every text as
    /// empty.
    TCanvasDevice* Device() const { return device_; }
    void SetDevice(TCanvasDevice* device) { device_ = device; }

    /// Where drawing shows; a control that paints itself skips what lies wholly outside. Without a
    /// device, nothing shows: the rectangle is empty.
    TRect ClipRect() const;
    /// Whether anything drawn in the rectangle shows; without a device, nothing does.
    bool RectVisible(const TRect& Rect) const;

    void FillRect(const TRect& Rect);
    void DrawFocusRect(const TRect& Rect);
    void TextRect(const TRect& Rect, int X, int Y, const AnsiString& Text);
    TSize TextExtent(const AnsiString& Text);
    int TextWidth(const AnsiString& Text);
    int TextHeight(const AnsiString& Text);

private:
    std::unique_ptr<TBrush> brush_;
    std::unique_ptr<TFont> font_;
    std::unique_ptr<TPen> pen_;
    TCanvasDevice* device_ = nullptr;
};

/// Raised when data meant to be a picture is none that can be read.
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

/// A picture held in memory, pixel by pixel. A pixel is 0xAARRGGBB: alpha in the top byte (0xFF
/// opaque), then red, green and blue; note that this is not a TColor, whose red is the low byte.
class TBitmap : public TPersistent {
public:
    TBitmap() = default;
    ~TBitmap() override;

    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    /// Copies the size and pixels of another TBitmap; anything else is refused as TPersistent does.
    void Assign(const TPersistent* Source) override;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    /// Keeps the pixels that still fit; new ones start opaque white. Negative sizes count as 0.
    void SetSize(int Width, int Height);

    /// Outside the picture Pixel answers 0 and SetPixel does nothing.
    std::uint32_t Pixel(int X, int Y) const;
    void SetPixel(int X, int Y, std::uint32_t Value);

    /// Decodes the named resource (see LoadResourceData), PNG or any other format the windowing
    /// layer reads. A missing resource raises EResNotFound and data that is no picture
    /// EInvalidGraphic; either way the bitmap keeps what it had.
    void LoadFromResourceName(const AnsiString& Name);

    /// Raised after every change of size or pixels.
    TNotifyEvent OnChange;

private:
    void Changed();

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;  ///< Row by row from the top.
};
