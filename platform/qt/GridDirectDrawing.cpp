/*
 * Keeps a list of drawing calls beside a region of the pixels they still owe the window. Each call
 * carries two rectangles: the visible area, which drives all the bookkeeping, and the caller's
 * own, which goes to the device unchanged. Replay leaves the list as it is, so the paint event
 * calls Forget afterwards.
 */
#include "qt/GridDirectDrawing.h"

#include "qt/QtCanvasDevice.h"

#include <QPainter>

#include <algorithm>
#include <utility>

void TGridDirectDrawing::FillRect(const QRect& area, const TRect& rect, const TBrushData& brush)
{
    // The widget passes an empty area before its first paint, while hidden, or for a rectangle out
    // of view.
    if (area.isEmpty())
        return;
    // A hatch or a clear brush leaves what lies beneath showing, so the calls beneath must stay.
    if (brush.Style == bsSolid)
        std::erase_if(calls_, [&](const TCall& call) { return area.contains(call.Area); });
    // The erased calls' pixels stay pending, since this area contains them.
    Note(TCall{TKind::Fill, area, rect, 0, 0, {}, {}, brush});
}

void TGridDirectDrawing::TextRect(const QRect& area, const TRect& clip, int x, int y, std::string_view text,
                                  const TFontData& font, const TBrushData& brush)
{
    if (area.isEmpty())
        return;
    Note(TCall{TKind::Text, area, clip, x, y, std::string(text), font, brush});
}

void TGridDirectDrawing::DrawFocusRect(const QRect& area, const TRect& rect)
{
    if (area.isEmpty())
        return;
    Note(TCall{TKind::Focus, area, rect, 0, 0, {}, {}, {}});
}

void TGridDirectDrawing::Note(TCall call)
{
    pending_ += call.Area;
    calls_.push_back(std::move(call));
}

void TGridDirectDrawing::Replay(TQtCanvasDevice& device, const QRegion& region) const
{
    const QRegion shown = region & pending_;
    if (shown.isEmpty())
        return;
    // A fill the device holds back belongs to the clip it was drawn in.
    device.Flush();
    // Clipping keeps a partly forgotten call off pixels no longer pending.
    device.Painter()->setClipRegion(shown);
    for (const TCall& call : calls_) {
        if (!shown.intersects(call.Area))
            continue;
        switch (call.Kind) {
        case TKind::Fill:
            device.FillRect(call.Rect, call.Brush);
            break;
        case TKind::Text:
            device.TextRect(call.Rect, call.X, call.Y, call.Text, call.Font, call.Brush);
            break;
        case TKind::Focus:
            device.DrawFocusRect(call.Rect);
            break;
        }
    }
    device.Flush();
}

void TGridDirectDrawing::Forget(const QRegion& region)
{
    if (pending_.isEmpty() || !pending_.intersects(region))
        return;
    pending_ -= region;
    if (pending_.isEmpty()) {
        calls_.clear();
        return;
    }
    // A call is kept whole while any of it is pending: with x 0 to 99 noted and 0 to 39 forgotten,
    // it replays clipped to 40 to 99.
    std::erase_if(calls_, [&](const TCall& call) { return !pending_.intersects(call.Area); });
}
