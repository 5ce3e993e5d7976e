#pragma once

/// @file
/// A canvas device for tests: it records every call with the state it was made in and measures
/// text with fixed metrics, so drawing can be checked exactly without a screen.
///
/// Metrics, for a font of height H (TFont::Height, sign ignored):
///   - every character (UTF-8 code point) is (|H| + 1) / 2 pixels wide, one more when bold;
///   - every text, the empty one included, is |H| + 2 pixels high.
/// The default 8-point font (H = -11) thus gives 6 pixels a character and 13 pixels a line.

#include "Graphics.h"

#include <string>
#include <vector>

struct TRecordedCall {
    enum class Kind { FillRect, TextRect, TextExtent, FocusRect };

    Kind Kind = Kind::FillRect;
    TRect Rect;       ///< FillRect, FocusRect: the rectangle; TextRect: the clip rectangle.
    int X = 0;        ///< TextRect only.
    int Y = 0;        ///< TextRect only.
    std::string Text; ///< TextRect and TextExtent.
    TFontData Font;   ///< TextRect and TextExtent.
    TBrushData Brush; ///< FillRect and TextRect.
};

class TRecordingDevice : public TCanvasDevice {
public:
    void FillRect(const TRect& rect, const TBrushData& brush) override;
    void TextRect(const TRect& clip, int x, int y, std::string_view text, const TFontData& font,
                  const TBrushData& brush) override;
    TSize TextExtent(std::string_view text, const TFontData& font) override;
    void DrawFocusRect(const TRect& rect) override;
    /// Unclipped until a test sets a clip rectangle, as a repaint of part of a window would.
    TRect ClipRect() const override;
    void SetClipRect(const TRect& rect) { clip_ = rect; clipped_ = true; }

    const std::vector<TRecordedCall>& Calls() const { return calls_; }
    /// The calls that put something on the surface, leaving out measurements.
    std::vector<TRecordedCall> DrawCalls() const;
    void Clear() { calls_.clear(); }

    static int CharacterWidth(const TFontData& font);
    static int LineHeight(const TFontData& font);

private:
    std::vector<TRecordedCall> calls_;
    TRect clip_;
    bool clipped_ = false;
};
