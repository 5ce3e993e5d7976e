#pragma once

// A canvas device that paints with a QPainter onto any paint device: an image in tests, a widget
// in its paint event. It lives in the platform's private qt/ folder: nothing outside platform/
// sees Qt through it.
//
// Fonts. A TFontData becomes a QFont once per distinct set of attributes (name, height, style,
// character set, pitch; never the colour, which is only the pen):
//   - a name of the class library's that has a stand-in face ("MS Sans Serif", "Courier New", ...;
//     see FontFaces.h) is drawn in that metric-compatible face, the same on every machine that
//     has it;
//   - any other name, or a stand-in the machine lacks, is the font's own name, so an installed
//     font is used as it is;
//   - a family the machine lacks is substituted by fontconfig within a class chosen from the
//     name: the well-known monospaced Windows names ("Courier New", "Consolas", ...) and fpFixed
//     give a monospaced font, the serif ones ("Times New Roman", ...) a serif one, and every other
//     name, "MS Sans Serif" and "Tahoma" among them, a sans-serif one;
//   - a negative height is the em size in pixels; zero is the default 8 points (11 pixels); a
//     positive height is the cell height, ascent plus descent, so the em size is scaled by the
//     font's own ratio of cell height to em size; sizes are clamped to 1 to MaxPixelSize;
//   - the character set is not used: Qt picks glyphs by script from the Unicode text.
//
// Speed. Grids paint thousands of cells a frame, so the device keeps, in members and never in
// statics (several canvases may exist at once):
//   - the resolved fonts, at most FontCacheLimit, all dropped when full;
//   - per font and text, the width, the shaped glyphs and their ink box, from one layout of the
//     text (shaping is most of the cost of a new text), in a cache of at most TextCacheLimit texts
//     (TextCache.h) that reuses what was drawn least lately; a text in one run of the font's own
//     glyphs is kept as two flat arrays and drawn through one glyph run per font, so drawing it
//     allocates nothing;
//   - the pen colour and font last set on the painter, so they are set only when they change;
//   - the last solid fill, held back until the next call: a solid fill that covers it replaces
//     it (a cell filled by the grid and then by its own look is filled once), and a text
//     background inside it in the same colour is not filled again.
// Text is clipped only when its ink crosses the clip rectangle. Hatches and the focus rectangle's
// dots start at their rectangle's corner, not the surface's, so they move with what they fill.
//
// The device assumes it alone sets the painter's pen and font between its calls; code that changes
// them in between must call SetPainter again. A held-back fill reaches the painter at the next
// drawing call, at SetPainter, at Flush and when the device is destroyed: call Flush before using
// the painter directly or ending it. A clip the painter's owner set is respected. Like every
// painting object, the device belongs to the GUI thread.

#include "Graphics.h"
#include "qt/TextCache.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QRgb>
#include <QGlyphRun>
#include <QRawFont>
#include <QRect>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

class QPainter;

// The colour as Qt paints it; a system colour becomes the user's setting for it.
QColor ToQColor(TColor color);
// The same as the painter's pixel value, for the device's own calls, which need no QColor.
QRgb ToQRgb(TColor color);

class TQtCanvasDevice : public TCanvasDevice {
public:
    static constexpr std::size_t FontCacheLimit = 256;
    static constexpr std::size_t TextCacheLimit = 4096;
    static constexpr int MaxPixelSize = 4096;

    // The painter is borrowed; without one, or with an inactive one, nothing is drawn, though text
    // is still measured.
    explicit TQtCanvasDevice(QPainter* painter = nullptr);
    ~TQtCanvasDevice() override;

    TQtCanvasDevice(const TQtCanvasDevice&) = delete;
    TQtCanvasDevice& operator=(const TQtCanvasDevice&) = delete;

    QPainter* Painter() const { return painter_; }
    // Also forgets which pen and font the painter was last given; a held-back fill goes to the
    // painter it was meant for first.
    void SetPainter(QPainter* painter);
    // Paints the fill held back, if any.
    void Flush();

    // The Qt font the device draws and measures the font in, for the widgets that must agree
    // with it.
    QFont QtFont(const TFontData& font);

    void FillRect(const TRect& rect, const TBrushData& brush) override;
    void TextRect(const TRect& clip, int x, int y, std::string_view text, const TFontData& font,
                  const TBrushData& brush) override;
    TSize TextExtent(std::string_view text, const TFontData& font) override;
    void DrawFocusRect(const TRect& rect) override;

    // The texts kept, and the heap they take.
    std::size_t CachedTexts() const { return texts_.Size(); }
    std::size_t TextCacheBytes() const { return texts_.Bytes(); }

private:
    struct TFontKey {
        const AnsiString* Name = nullptr;
        int Height = 0;
        TFontStyles Style;
        TFontCharset Charset = DEFAULT_CHARSET;
        TFontPitch Pitch = fpDefault;
        friend bool operator==(const TFontKey&, const TFontKey&) = default;
    };
    struct TFontKeyHash {
        std::size_t operator()(const TFontKey& key) const noexcept;
    };
    struct TResolvedFont {
        TResolvedFont(const QFont& font, std::uint64_t serial);
        QFont Font;
        QFontMetrics Metrics;
        // Kept apart, as every cell asks for them and the metrics take the font engine's lock on
        // each question.
        int Height;
        int Ascent;
        // Never reused, so a text cached for a dropped font cannot be taken for a new one's.
        std::uint64_t Serial;
        // The font's own glyphs, and the run that draws a text of them alone from its entry's
        // arrays.
        QRawFont Raw;
        QGlyphRun Run;
    };

    TResolvedFont& Resolve(const TFontData& font);
    const TTextCache::TEntry& Lookup(const TResolvedFont& font, std::string_view text);
    static void LayOut(const TResolvedFont& font, std::string_view text, TTextCache::TEntry& entry);
    bool CanPaint() const;
    void UsePen(QRgb color);
    void UseFont(const TResolvedFont& font);

    QPainter* painter_ = nullptr;
    bool fillHeld_ = false;
    QRect heldRect_;
    QRgb heldColor_ = 0;
    bool penKnown_ = false;
    QRgb pen_ = 0;
    std::uint64_t fontOnPainter_ = 0;  // A serial; 0 is none, as serials start at 1.

    std::unordered_map<TFontKey, TResolvedFont, TFontKeyHash> fonts_;
    std::uint64_t nextSerial_ = 1;
    // The last font resolved: consecutive calls mostly share one.
    TFontKey lastKey_;
    TResolvedFont* lastFont_ = nullptr;

    TTextCache texts_{TextCacheLimit};
    // The last text looked up: a cell's text is measured, then drawn.
    const TTextCache::TEntry* lastText_ = nullptr;
};
