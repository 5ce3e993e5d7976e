/*
 * Appends each drawing or measuring call to one list, in call order, and touches no real surface.
 * Measurements are computed from the text and font alone and held within int, so a test gets the
 * same numbers on every machine. Reading the draws back filters the measurements out of that list.
 */
#include "RecordingDevice.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// Counts the bytes that do not have the UTF-8 continuation form 10xxxxxx: the two bytes C3 A9
// count as one.
long long CodePoints(std::string_view text)
{
    long long count = 0;
    for (char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u)
            ++count;
    }
    return count;
}

int AbsoluteHeight(const TFontData& font)
{
    // Widened first, since the absolute value of the smallest int does not fit in an int.
    const long long height = std::llabs(static_cast<long long>(font.Height));
    return static_cast<int>(std::min<long long>(height, std::numeric_limits<int>::max()));
}

}

void TRecordingDevice::FillRect(const TRect& rect, const TBrushData& brush)
{
    TRecordedCall call;
    call.Kind = TRecordedCall::Kind::FillRect;
    call.Rect = rect;
    call.Brush = brush;
    calls_.push_back(std::move(call));
}

void TRecordingDevice::TextRect(const TRect& clip, int x, int y, std::string_view text, const TFontData& font,
                                const TBrushData& brush)
{
    TRecordedCall call;
    call.Kind = TRecordedCall::Kind::TextRect;
    call.Rect = clip;
    call.X = x;
    call.Y = y;
    call.Text = std::string(text);
    call.Font = font;
    call.Brush = brush;
    calls_.push_back(std::move(call));
}

TSize TRecordingDevice::TextExtent(std::string_view text, const TFontData& font)
{
    TRecordedCall call;
    call.Kind = TRecordedCall::Kind::TextExtent;
    call.Text = std::string(text);
    call.Font = font;
    calls_.push_back(std::move(call));
    const long long width = CodePoints(text) * CharacterWidth(font);
    return TSize{static_cast<int>(std::min<long long>(width, std::numeric_limits<int>::max())), LineHeight(font)};
}

void TRecordingDevice::DrawFocusRect(const TRect& rect)
{
    TRecordedCall call;
    call.Kind = TRecordedCall::Kind::FocusRect;
    call.Rect = rect;
    calls_.push_back(std::move(call));
}

std::vector<TRecordedCall> TRecordingDevice::DrawCalls() const
{
    std::vector<TRecordedCall> draws;
    for (const TRecordedCall& call : calls_) {
        if (call.Kind != TRecordedCall::Kind::TextExtent)
            draws.push_back(call);
    }
    return draws;
}

int TRecordingDevice::CharacterWidth(const TFontData& font)
{
    const int height = AbsoluteHeight(font);
    // Rounds half the height up without adding to it first: height 11 gives 5 + 1 = 6, or 7 in
    // bold.
    return height / 2 + height % 2 + (font.Style.Contains(fsBold) ? 1 : 0);
}

int TRecordingDevice::LineHeight(const TFontData& font)
{
    const int height = AbsoluteHeight(font);
    // Tested before adding, so heights near the int limit cannot overflow.
    return height > std::numeric_limits<int>::max() - 2 ? std::numeric_limits<int>::max() : height + 2;
}

TRect TRecordingDevice::ClipRect() const
{
    return clipped_ ? clip_ : TCanvasDevice::ClipRect();
}
